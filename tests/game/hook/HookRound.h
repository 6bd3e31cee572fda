#pragma once

#include "game/audio/SoundController.h"
#include "game/core/GameStateControl.h"
#include "tests/game/NamedStateListener.h"
#include "game/core/MainControl.h"
#include "game/data/GuideData.h"
#include "game/data/ResourceManager.h"
#include "game/hook/Hook.h"
#include "game/scene/GameScene.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/testing/GameHarness.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace hooktest {

/// One transition as a listener saw it: its name, the state the machine was in, the frame
/// and the hook's world position at that moment.
struct Heard {
    std::string transition;
    game::GameState state;
    int frame;
    engine::Vector3 hook;
};

/// Records every transition of the round, in order.
class Recorder : public gametest::NamedStateListener {
public:
    std::vector<Heard> heard;
    std::function<void(const std::string&)> react;

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const Heard& h : heard) names.push_back(h.transition);
        return names;
    }
    const Heard* Find(const std::string& transition) const {
        for (const Heard& h : heard)
            if (h.transition == transition) return &h;
        return nullptr;
    }

private:
    void Hear(const std::string& what) override {
        engine::Transform* hook = game::Hook::HookTransform;
        heard.push_back({what, game::MainControl::Instance().gameState(), engine::Time::frameCount,
                         hook ? hook->position() : engine::Vector3{}});
        if (react) react(what);
    }
};

/// Sounds of a fixed length (0.3 s) named after their file, whether or not the sound files
/// have been generated; they live for the whole test run.
inline std::optional<const engine::AudioClip*> MadeClip(std::string_view path) {
    static std::map<std::string, std::unique_ptr<engine::AudioClip>, std::less<>> clips;
    auto found = clips.find(path);
    if (found == clips.end()) {
        const std::string name(path.substr(path.rfind('/') + 1));
        found = clips.emplace(std::string(path), engine::AudioClip::Make(name, 0.3f)).first;
    }
    return found->second.get();
}

/// The real scene, booted to the main screen, with the catch tutorial already seen so the
/// cast runs without a pause unless a test wants one.
class HookRound {
public:
    explicit HookRound(engine::GameHarness::Options options = {}, bool tutorialSeen = true)
        : harness(options) {
        harness.Boot(game::BuildGameScene);
        Settle(tutorialSeen);
    }

    /// Boots again (after changing stored progress).
    void Restart(bool tutorialSeen = true) {
        harness.Restart();
        Settle(tutorialSeen);
    }

    game::MainControl& control() { return game::MainControl::Instance(); }
    game::GameState state() { return control().gameState(); }
    engine::Transform& hook() { return *game::Hook::HookTransform; }

    bool StepUntilState(game::GameState wanted, float maxSeconds = 120) {
        return harness.StepUntil([&] { return state() == wanted; }, maxSeconds);
    }

    /// Starts a cast and runs it until `wanted`.
    bool CastUntil(game::GameState wanted, float maxSeconds = 120) {
        control().StartHook();
        return StepUntilState(wanted, maxSeconds);
    }

    engine::GameHarness harness;
    Recorder* recorder = nullptr;

private:
    void Settle(bool tutorialSeen) {
        game::GuideData::IsGuidedCatchFish(tutorialSeen);
        game::ResourceManager::SetLoader<const engine::AudioClip*>(MadeClip);
        game::ResourceManager::Reset();
        if (game::SoundController* sound = game::SoundController::Existing()) sound->ForgetClips();
        harness.Step(2);
        engine::GameObject* holder = harness.scene().CreateObject("TestRecorder");
        recorder = holder->AddComponent<Recorder>();
        engine::Time::timeScale = 1;
    }
};

} // namespace hooktest
