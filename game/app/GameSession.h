#pragma once

#include "engine/core/Scene.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace game {

/// What every platform's run of the game shares, once its shell has installed a store and a
/// host: the random source seeded, every table read and checked, the scene built; then the
/// frames; then the teardown. The desktop app (GameApp) and the web page each wrap one.
class GameSession {
public:
    /// The head of the one line that says why a start failed.
    static constexpr const char* kCannotStart = "Tidewick cannot start: ";

    ~GameSession();

    /// Seeds the random source (`seed`, or the clock), loads the tables and builds the scene.
    /// Returns false, with the reason in `error` and logged once after kCannotStart, on a data
    /// error (which names file, row and field) or any other exception.
    bool Start(std::optional<uint64_t> seed, std::string& error);
    /// Runs one frame of `realSeconds`.
    void Frame(float realSeconds);
    /// Tears the scene down and forgets every static holder. The caller uninstalls its store
    /// and host afterwards (nothing is lost: every change is already stored).
    void Stop();

    engine::Scene* scene() { return scene_.get(); }

    /// Adds to the scene after the game's own objects (the developer tools of test builds).
    std::function<void(engine::Scene&)> extraBuilder;

private:
    std::unique_ptr<engine::Scene> scene_;
    bool started_ = false;
};

} // namespace game
