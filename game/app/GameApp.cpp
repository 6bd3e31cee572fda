#include "game/app/GameApp.h"

#include "game/app/BuildInfo.h"
#include "game/bridge/DesktopHost.h"
#include "game/tools/recorder/render.h"

#include "engine/core/DevInput.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/platform/CurlHttpFetcher.h"
#include "engine/storage/SqliteStore.h"
#include "engine/ui/TextInput.h"

#include <cstdlib>
#include <filesystem>

namespace game {

GameApp::GameApp(const engine::ServiceSet& platform)
    : platform_{.imageDecoder = platform.imageDecoder,
                .pages = platform.pages,
                .audio = platform.audio,
                .renderer = platform.renderer} {}

GameApp::~GameApp() { Stop(); }

std::string GameApp::DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/tidewick";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/tidewick";
    return ".tidewick";
}

bool GameApp::Start(const CommandLine& options, std::string& error) {
    // A fresh run: no time, input or frame count left from a run before (tests start several).
    engine::Time::Reset();
    engine::Input::Reset();
    engine::TextInput::Reset();
    engine::DevInput::Reset();
    // Whatever stops the start (no data folder, no save file, a failure of the system) ends in
    // one logged line and a false return, never in an escaping exception. The session logs
    // its own failures (a data error naming file, row and field) the same way.
    bool shell = false;
    try {
        shell = StartShell(options, error);
    } catch (const std::exception& e) {
        error = e.what();
    }
    if (!shell) {
        engine::Log::Error(GameSession::kCannotStart + error);
        Stop(false);
        return false;
    }
    // A recorded or replayed run fixes its seed and talks to the host through the recording.
    std::optional<uint64_t> seed = options.seed;
    engine::ServiceSet services = platform_;
    services.store = store_.get();
    services.host = &recording_.Begin(options, *store_, *host_, seed);
    services.clock = recording_.clock();
    services.fetcher = fetcher_.get();
    services_.emplace(services);
    if (ReplayRecorder* recorder = recording_.recorder()) recorder->folder = dataDir_ + "/replays";
    if (session_.Start(seed, error)) {
        services_->ShowScene(*session_.scene());
        if (StartRecorder(options, error)) return true;
    }
    Stop(false);
    return false;
}

bool GameApp::StartShell(const CommandLine& options, std::string& error) {
    dataDir_ = options.dataDir.empty() ? DefaultDataDir() : options.dataDir;
    std::error_code ec;
    std::filesystem::create_directories(dataDir_, ec);
    if (ec) {
        error = "cannot create the data folder " + dataDir_ + ": " + ec.message();
        return false;
    }
    engine::Log::OpenFile(dataDir_ + "/tidewick.log");
    BuildInfo::Apply();
    engine::Log::Info("Tidewick " + engine::Application::info().version + " starting; data folder " +
                      dataDir_);

    if (!recording_.Prepare(options, error)) return false;
    if (recording_.replaying()) {
        // A replay plays on a copy of the recorded store: the player's save is never touched.
        store_ = recording_.ReplayStore();
    } else {
        auto sqlite = engine::SqliteStore::Open(dataDir_ + "/progress.db");
        if (!sqlite) {
            error = "cannot open the save file in " + dataDir_;
            return false;
        }
        store_ = std::move(sqlite);
    }

    CommandLine answers = options;
    if (recording_.replaying()) recording_.ReplayAttribution(answers);
    DesktopHost::Settings host;
    switch (answers.attribution) {
    case CommandLine::Attribution::Organic:
        host.attribution = AnalysisController::AFStatus::Organic;
        break;
    case CommandLine::Attribution::NonOrganic:
        host.attribution = AnalysisController::AFStatus::NonOrganic;
        break;
    case CommandLine::Attribution::Unknown:
        host.attribution = AnalysisController::AFStatus::Unknow;
        break;
    }
    host.lateAttributionSeconds = answers.attributionDelay;
    // A replay's analytics were sent when it was played.
    if (!recording_.replaying()) host.eventsFile = dataDir_ + "/analytics.jsonl";
    host_ = std::make_unique<DesktopHost>(std::move(host));

    // Made here, on the main thread, which sets libcurl up; gone with the app, which cancels
    // what is in flight and joins its thread.
    fetcher_ = std::make_unique<engine::CurlHttpFetcher>();

    return true;
}

bool GameApp::StartRecorder(const CommandLine& options, std::string& error) {
    if (options.recordFrames.empty()) return true;
    std::error_code ec;
    std::filesystem::create_directories(options.recordFrames, ec);
    if (ec) {
        error = "cannot create the folder for the pictures " + options.recordFrames + ": " + ec.message();
        engine::Log::Error(GameSession::kCannotStart + error);
        return false;
    }
    auto* recorder = session_.scene()->CreateObject("render")->AddComponent<render>();
    recorder->输出路径 = (std::filesystem::path(options.recordFrames) / "").string();
    recorder->渲染时长 = options.recordSeconds;
    recorder->帧率 = options.recordRate;
    recorder->时间流逝 = options.recordTimeScale;
    // A replayed round keeps its own timing, or it would not be the same round.
    recorder->keepGameTime = recording_.player() != nullptr;
    recorder->quitWhenDone = options.headless;
    engine::Application::SetTargetFrameRate(options.recordRate);
    engine::Log::Info("Recording " + std::to_string(options.recordSeconds) + " s of game time at " +
                      std::to_string(options.recordRate) + " pictures a second into " + recorder->输出路径);
    return true;
}

void GameApp::Frame(float realSeconds) {
    recording_.BeforeFrame(realSeconds);
    session_.Frame(realSeconds);
    recording_.AfterFrame();
}

void GameApp::Stop() { Stop(true); }

void GameApp::Stop(bool announce) {
    session_.Stop();
    // Every service goes back as it was before the start, before the services themselves go.
    services_.reset();
    fetcher_.reset();
    recording_.End();
    host_.reset();
    if (store_) {
        // "Saved" only when it is: a change the disk refused is said to be lost.
        const bool saved = store_->Flush();
        const std::size_t unsaved = store_->UnsavedCount();
        store_.reset();
        if (announce && saved) engine::Log::Info("Tidewick stopped; progress saved");
        if (announce && !saved) {
            engine::Log::Error("Tidewick stopped; the last " + std::to_string(unsaved) +
                               " changes of progress could not be saved");
        }
    }
    engine::Log::CloseFile();
}

} // namespace game
