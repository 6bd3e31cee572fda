#include "game/app/GameSession.h"

#include "game/data/GameData.h"
#include "game/data/SkillData.h"
#include "game/scene/GameScene.h"

#include "engine/core/StaticResets.h"
#include "engine/log/Log.h"
#include "engine/platform/Random.h"

namespace game {

GameSession::~GameSession() { Stop(); }

bool GameSession::Start(std::optional<uint64_t> seed, std::string& error) {
    started_ = true;
    if (seed) {
        engine::Random::Seed(*seed);
    } else {
        engine::Random::SeedFromTime();
    }
    // Any exception while starting (a data error, a failure in building the scene) ends the
    // start with one logged line: none escapes to abort the program.
    try {
        // Every table is read and checked now, so bad data stops the game before the scene exists.
        GameData::LoadAll();
        SkillData::Instance();
        scene_ = std::make_unique<engine::Scene>();
        scene_->MakeActive();
        BuildGameScene(*scene_);
        if (extraBuilder) extraBuilder(*scene_);
        return true;
    } catch (const std::exception& e) {
        error = e.what();
    } catch (...) {
        error = "an unknown failure";
    }
    engine::Log::Error(kCannotStart + error);
    return false;
}

void GameSession::Frame(float realSeconds) {
    if (scene_) scene_->Frame(realSeconds);
}

void GameSession::Stop() {
    if (!started_) return;
    scene_.reset();
    // Also after a failed start: tables read before the data error go too.
    engine::StaticResets::ResetAll();
    started_ = false;
}

} // namespace game
