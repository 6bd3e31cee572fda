#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"

#include <cstdint>
#include <string_view>

namespace engine {

/// The headless backend's renderer: draws nothing, keeps a copy of the last frame's draw
/// list (in storage reused from frame to frame) and counts what it was given, for tests.
class RecordingRenderer final : public Renderer {
public:
    void Submit(const DrawList& list) override;

    /// The list of the last frame submitted (empty before the first).
    const DrawList& last() const { return last_; }
    /// Frames submitted since made or Reset.
    int64_t submitCount() const { return submits_; }
    /// Commands over every frame submitted.
    int64_t totalCommands() const { return totalCommands_; }

    /// Commands of the last frame of kind `kind`.
    int CountKind(DrawKind kind) const;
    /// The first text command of the last frame whose text is `text`, or nullptr.
    const DrawCommand* FindText(std::string_view text) const;
    /// Forgets the last frame and the counters.
    void Reset();

private:
    DrawList last_;
    int64_t submits_ = 0;
    int64_t totalCommands_ = 0;
};

} // namespace engine
