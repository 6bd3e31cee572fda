#include "game/app/GameApp.h"

#include "game/bridge/DesktopHost.h"
#include "game/data/DataError.h"
#include "game/data/GameData.h"
#include "game/data/SkillData.h"
#include "game/scene/GameScene.h"

#include "engine/core/StaticResets.h"
#include "engine/log/Log.h"
#include "engine/platform/Random.h"
#include "engine/resources/Resources.h"
#include "engine/storage/SqliteStore.h"

#include <cstdlib>
#include <exception>
#include <filesystem>

namespace game {

GameApp::~GameApp() { Stop(); }

std::string GameApp::DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/tidewick";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/tidewick";
    return ".tidewick";
}

bool GameApp::Start(const CommandLine& options, std::string& error) {
    dataDir_ = options.dataDir.empty() ? DefaultDataDir() : options.dataDir;
    std::error_code ec;
    std::filesystem::create_directories(dataDir_, ec);
    if (ec) {
        error = "cannot create the data folder " + dataDir_ + ": " + ec.message();
        engine::Log::Error(error);
        return false;
    }
    engine::Log::OpenFile(dataDir_ + "/tidewick.log");
    engine::Log::Info("Tidewick starting; data folder " + dataDir_);

    auto sqlite = engine::SqliteStore::Open(dataDir_ + "/progress.db");
    if (!sqlite) {
        error = "cannot open the save file in " + dataDir_;
        return false;
    }
    store_ = std::move(sqlite);
    engine::Store::Install(store_.get());

    if (options.seed) {
        engine::Random::Seed(*options.seed);
    } else {
        engine::Random::SeedFromTime();
    }

    try {
        // Every table is read and checked now, so bad data stops the game before the scene exists.
        GameData::LoadAll();
        SkillData::Instance();
    } catch (const DataError& e) {
        error = e.what();
        engine::Log::Error(error);
        return false;
    }

    DesktopHost::Settings host;
    switch (options.attribution) {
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
    host.lateAttributionSeconds = options.attributionDelay;
    host.eventsFile = dataDir_ + "/analytics.jsonl";
    host_ = std::make_unique<DesktopHost>(std::move(host));
    engine::HostBridge::Install(host_.get());

    scene_ = std::make_unique<engine::Scene>();
    scene_->MakeActive();
    BuildGameScene(*scene_);
    return true;
}

void GameApp::Frame(float realSeconds) {
    if (scene_) scene_->Frame(realSeconds);
}

void GameApp::Stop() {
    if (scene_) scene_.reset();
    engine::StaticResets::ResetAll();
    if (host_) {
        if (engine::HostBridge::Current() == host_.get()) engine::HostBridge::Install(nullptr);
        host_.reset();
    }
    if (store_) {
        engine::Store::Install(nullptr);
        store_.reset();
        engine::Log::Info("Tidewick stopped; progress saved");
    }
    engine::Log::CloseFile();
}

} // namespace game
