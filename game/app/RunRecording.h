#pragma once

#include "game/app/CommandLine.h"
#include "game/tools/replay/FrameClock.h"
#include "game/tools/replay/ReplayHost.h"
#include "game/tools/replay/ReplayPlayer.h"
#include "game/tools/replay/ReplayRecorder.h"

#include "engine/platform/HostBridge.h"
#include "engine/storage/KeyValueStore.h"

#include <memory>
#include <optional>
#include <string>

namespace game {

/// Records or replays the desktop app's run: `--record-input FILE` and every run of a test
/// build record it (a test build's console saves it on demand), `--replay FILE` plays one
/// back. A recorded or replayed run's clock moves with its frames; a replay runs on a copy of
/// the recorded store, never on the player's save.
class RunRecording {
public:
    ~RunRecording();

    /// Reads the replay file, when there is one. False, with `error` saying why, for a file
    /// that cannot be played (missing, truncated, changed, from another version).
    bool Prepare(const CommandLine& options, std::string& error);
    bool replaying() const { return replay_.has_value(); }
    /// The replay's store: a memory store holding the recorded start state.
    std::unique_ptr<engine::KeyValueStore> ReplayStore() const;
    /// The replay's recorded attribution answer and delay, in place of the command line's.
    void ReplayAttribution(CommandLine& options) const;

    /// Starts recording (or replaying) once the store and the host exist: wraps `host`,
    /// makes the run's clock (clock()) and fixes the seed; a recording starts from `store`'s
    /// values. Returns the host the game should talk to (the wrapper, or `host` itself when
    /// nothing is recorded) and the seed to start with.
    engine::HostBridge& Begin(const CommandLine& options, engine::KeyValueStore& store,
                              engine::HostBridge& host, std::optional<uint64_t>& seed);
    /// The clock of a recorded or replayed run, moving with its frames; nullptr otherwise
    /// (the system clock). The app installs it with its other services.
    const engine::Clock* clock() const { return clock_.get(); }

    /// Around each frame: the recorded input in place of the live one, or the live one taken
    /// down; `realSeconds` becomes the recorded frame length when replaying.
    void BeforeFrame(float& realSeconds);
    void AfterFrame();

    /// Writes the --record-input file and lets the clock go (uninstalled by then). Returns
    /// false (logged) when the file could not be written.
    bool End();

    /// 3 when a replay differed from its recording, otherwise 0.
    int exitCode() const;
    ReplayPlayer* player() { return player_.get(); }
    ReplayRecorder* recorder() { return recorder_.get(); }

private:
    std::optional<ReplayFile> replay_;
    std::string recordPath_;
    std::unique_ptr<FrameClock> clock_;
    std::unique_ptr<ReplayHost> host_;
    std::unique_ptr<ReplayRecorder> recorder_;
    std::unique_ptr<ReplayPlayer> player_;
};

} // namespace game
