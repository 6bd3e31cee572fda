#pragma once

#include "game/app/CommandLine.h"
#include "game/app/GameSession.h"
#include "game/app/RunRecording.h"

#include "engine/platform/HostBridge.h"
#include "engine/platform/HttpFetcher.h"
#include "engine/services/Services.h"
#include "engine/storage/KeyValueStore.h"

#include <memory>
#include <optional>
#include <string>

namespace game {

/// One run of the game: the log file and the store in the data folder, the tables, the
/// scene. The caller (main, with a backend) drives the frames.
///
/// The app owns the run's services bundle: from the start to the stop it installs its own
/// store, host, clock and fetcher together with what the platform brings (renderer, audio
/// device, image decoder, page opener), and the scene as the active one.
class GameApp {
public:
    /// `platform`: the platform's renderer, audio device, image decoder and page opener (any
    /// may be nullptr; none owned, each alive until Stop). Its store, clock, host and fetcher
    /// are ignored: the app makes its own.
    explicit GameApp(const engine::ServiceSet& platform = {});
    ~GameApp();
    GameApp(const GameApp&) = delete;
    GameApp& operator=(const GameApp&) = delete;

    /// Prepares everything and builds the scene. Returns false, with the reason in `error` and
    /// logged once as "Tidewick cannot start: " + the reason, when the game cannot start (a
    /// data error naming file, row and field; no usable data folder or save file; any other
    /// failure while building).
    bool Start(const CommandLine& options, std::string& error);
    /// Runs one frame of `realSeconds`.
    void Frame(float realSeconds);
    /// Tears the scene down and closes the store (nothing is lost: every change is already stored).
    void Stop();

    engine::Scene* scene() { return session_.scene(); }
    /// Adds to the scene after the game's own objects, from the next Start (developer tools).
    void SetExtraBuilder(std::function<void(engine::Scene&)> builder) {
        session_.extraBuilder = std::move(builder);
    }
    const std::string& dataDir() const { return dataDir_; }
    /// 3 when a replay differed from its recording, otherwise 0.
    int exitCode() const { return recording_.exitCode(); }
    /// The replay being played, or the recording of this run (nullptr when neither).
    ReplayPlayer* replayPlayer() { return recording_.player(); }
    ReplayRecorder* replayRecorder() { return recording_.recorder(); }

    /// The user's data folder for the game ($XDG_DATA_HOME/tidewick or ~/.local/share/tidewick).
    static std::string DefaultDataDir();

private:
    /// The data folder, the log file, the store and the host.
    bool StartShell(const CommandLine& options, std::string& error);
    /// The frame recorder, when the options ask for one.
    bool StartRecorder(const CommandLine& options, std::string& error);
    /// Undoes whatever the start made; `announce` logs that progress is saved.
    void Stop(bool announce);

    engine::ServiceSet platform_;
    std::string dataDir_;
    std::unique_ptr<engine::KeyValueStore> store_;
    /// The computer's stand-in for the phone's native host.
    std::unique_ptr<engine::HostBridge> host_;
    /// Downloads (the phone offer's icon); owned here so no transfer outlives the app.
    std::unique_ptr<engine::HttpFetcher> fetcher_;
    RunRecording recording_;
    /// Everything above and the platform's services, installed while the game runs.
    std::optional<engine::Services> services_;
    GameSession session_;
};

} // namespace game
