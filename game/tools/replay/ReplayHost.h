#pragma once

#include "engine/platform/HostBridge.h"

#include <functional>
#include <vector>

namespace game {

/// Stands between the game and its real host while a run is recorded or replayed. Calls go
/// to the real host either way. Recording, every callback the host sends is handed to
/// `onRecorded` as it is delivered; replaying, the host's own callbacks are dropped and the
/// recorded ones are delivered instead, each at the frame it came in.
class ReplayHost final : public engine::HostBridge {
public:
    enum class Mode { Record, Play };

    /// Wraps `inner` (not owned; it must outlive this host).
    ReplayHost(engine::HostBridge& inner, Mode mode) : inner_(inner), mode_(mode) {}

    std::optional<std::string> Call(std::string_view method,
                                    const std::vector<engine::HostArg>& args) override {
        return inner_.Call(method, args);
    }
    /// Lets the real host's time pass, then queues this frame's callbacks.
    void Tick(float realSeconds) override;

    /// Recording: sees each callback of the frame being played.
    std::function<void(const engine::HostMessage&)> onRecorded;
    /// Replaying: the callbacks to deliver at the start of the next frame.
    void SetNext(std::vector<engine::HostMessage> messages) { next_ = std::move(messages); }

    engine::HostBridge& inner() { return inner_; }

private:
    engine::HostBridge& inner_;
    Mode mode_;
    std::vector<engine::HostMessage> taken_;
    std::vector<engine::HostMessage> next_;
};

} // namespace game
