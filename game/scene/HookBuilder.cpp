#include "game/scene/HookBuilder.h"

#include "game/audio/SoundController.h"
#include "game/data/GameData.h"
#include "game/hook/FollowHookPoint.h"
#include "game/hook/Hook.h"
#include "game/hook/HookCamera.h"
#include "game/hook/HookLine.h"
#include "game/hook/HookRender.h"
#include "game/hook/Player.h"
#include "game/scene/AnglerBuilder.h"
#include "game/scene/SceneArt.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

namespace {

// Scene values of the hook group, placed from the boat's water line. The camera shows 24 m
// and sits kCameraBelowWater below the boat, so the boat is near the top of the view.
constexpr float kCameraBelowWater = 5;
constexpr float kCameraZ = -10;
constexpr float kCameraSize = 12;
constexpr float kBeginOffsetY = -3;
// No framing shift for the boss fight: the shift glides 0.1 m a frame away from its target
// first and then jumps, so any shift would carry the hook (and the boss on it) past the top
// of the view for half a second; a boss hangs whole around the hook where it is.
constexpr float kDiffOffsetPosY = 0;
constexpr float kShakeSeconds = 0.25f;
constexpr float kShakeAmplitude = 0.25f;
constexpr float kHookRestAboveWater = 1; // the resting hook hangs just above the water
constexpr float kHookWidth = 0.5f;
constexpr float kHookHeight = 0.8f;
constexpr float kMaskSize = 1.4f;
constexpr float kLineWidth = 0.04f;
const engine::Color kLineColor{0.92f, 0.92f, 0.88f, 0.9f};
const engine::Color kSeaColor{0.05f, 0.3f, 0.5f};

using scene_art::EffectSprite;

/// Runs the skeletons and animators of the scene while it lives.
class AnimationHost : public engine::Component {
public:
    void Awake() override { gameObject()->scene().AddSystem(engine::FramePhase::Animation, &animation); }
    void OnDestroy() override { gameObject()->scene().RemoveSystem(&animation); }
    engine::AnimationSystem animation;
};

void BuildCamera(engine::Scene& scene, float waterY) {
    engine::GameObject* rig = scene.CreateObject("HookCamera");
    rig->transform().SetPosition({0, waterY - kCameraBelowWater, kCameraZ});

    // The camera itself is a child so that its shake does not fight the follow.
    engine::GameObject* view = scene.CreateObject("Main Camera", &rig->transform());
    view->SetTag("MainCamera");
    auto* camera = view->AddComponent<engine::Camera>();
    camera->orthographicSize = kCameraSize;
    camera->backgroundColor = kSeaColor;
    auto* shake = view->AddComponent<engine::Animator>();
    engine::AnimatorController& c = shake->EditController();
    c.AddClip("shake", kShakeSeconds)
        .Position("", {{0, {0, 0, 0}},
                       {kShakeSeconds * 0.25f, {kShakeAmplitude, -kShakeAmplitude, 0}},
                       {kShakeSeconds * 0.5f, {-kShakeAmplitude, kShakeAmplitude * 0.5f, 0}},
                       {kShakeSeconds * 0.75f, {kShakeAmplitude * 0.5f, 0, 0}},
                       {kShakeSeconds, {0, 0, 0}}});
    // Still holds the view centred, so a shake cut off between keys leaves no offset.
    c.AddClip("still", kShakeSeconds).Position("", {{0, {0, 0, 0}}});
    c.AddState("Still", "still");
    c.AddState("Shake", "shake");
    c.AddTrigger("shake");
    c.AddAnyStateTransition("Shake").When("shake").CanTransitionToSelf(true);
    c.AddTransition("Shake", "Still").ExitTime(1);

    HookCamera* follow = rig->AddComponent<HookCamera>();
    follow->aniBossShake = shake;
    follow->beginOffsetY = kBeginOffsetY;
    follow->diffOffsetPosY = kDiffOffsetPosY;

    GameData::SetScreenEdgeSource([](bool right) {
        engine::Camera* main = engine::Camera::main();
        if (!main) return right ? GameData::kDefaultHalfViewWidth : -GameData::kDefaultHalfViewWidth;
        return main->ViewportToWorldPoint({right ? 1.0f : 0.0f, 0.5f, 0}).x;
    });
}

void BuildHookObject(engine::Scene& scene, engine::Vector3 rest, engine::Vector3 rodTip) {
    engine::GameObject* hookObject = scene.CreateObject("Hook");
    hookObject->transform().SetPosition(rest);
    auto* line = hookObject->AddComponent<engine::LineRenderer>();
    line->startWidth = kLineWidth;
    line->endWidth = kLineWidth;
    line->color = kLineColor;
    line->sortingLayer = engine::SortingLayers::Hook;
    line->SetEnabled(false);
    // The line hears GoFishing before the hook takes its first step, so it starts at rest.
    hookObject->AddComponent<HookLine>();
    Hook* hook = hookObject->AddComponent<Hook>();

    engine::GameObject* mask = scene.CreateObject("HookMask", &hookObject->transform());
    auto* maskSprite = mask->AddComponent<engine::SpriteRenderer>(
        EffectSprite("frenzy_glow", kMaskSize, kMaskSize, engine::Color{1, 1, 1, 0.25f}));
    maskSprite->sortingLayer = engine::SortingLayers::Hook;
    maskSprite->sortingOrder = -1;
    mask->SetActive(false);
    hook->hookMask = mask;

    engine::GameObject* sprite = scene.CreateObject("HookSprite", &hookObject->transform());
    hook->hookNormal = EffectSprite("hook", kHookWidth, kHookHeight, engine::Color{0.75f, 0.78f, 0.82f});
    hook->hookGold = EffectSprite("hook_gold", kHookWidth, kHookHeight, engine::Color{1, 0.84f, 0.1f});
    auto* render = sprite->AddComponent<engine::SpriteRenderer>(hook->hookNormal);
    render->sortingLayer = engine::SortingLayers::Hook;
    render->SetEnabled(false);
    hook->hookRender = render;

    engine::GameObject* bubbles = scene.CreateObject("DropEffect", &hookObject->transform());
    const engine::ParticleEmitterDef trail{
        .playOnAwake = false,
        .rateOverTime = 14,
        .startLifetimeMin = 0.6f,
        .startLifetimeMax = 1.2f,
        .startSpeedMin = 1,
        .startSpeedMax = 2.5f,
        .direction = 90,
        .spread = 40,
        .shapeRadius = 0.2f,
        .startSize = 0.18f,
        .endSize = 0.3f,
        .endColor = engine::Color{1, 1, 1, 0},
        .sprite = EffectSprite("bubble", 0.2f, 0.2f, engine::Color{0.8f, 0.95f, 1, 0.7f}),
    };
    auto* emitter = bubbles->AddComponent<engine::ParticleEmitter>(trail, 48);
    emitter->sortingLayer = engine::SortingLayers::Effect;
    bubbles->SetActive(false);
    hook->dropEffect = emitter;

    // The short line from the resting hook up to the rod's tip, which it follows while the
    // angler moves; it stays above water.
    engine::GameObject* rodLine = scene.CreateObject("RodLine");
    rodLine->transform().SetPosition(rodTip);
    auto* rodRenderer = rodLine->AddComponent<engine::LineRenderer>();
    rodRenderer->startWidth = kLineWidth;
    rodRenderer->endWidth = kLineWidth;
    rodRenderer->color = kLineColor;
    rodRenderer->sortingLayer = engine::SortingLayers::Foreground;
    rodRenderer->SetPosition(0, rest);
    rodRenderer->SetPosition(1, rodTip);
    rodLine->AddComponent<FollowHookPoint>();
    rodLine->AddComponent<HookRender>();
}

} // namespace

void BuildHook(engine::Scene& scene) {
    scene.CreateObject("SoundController")->AddComponent<SoundController>();
    scene.CreateObject("AnimationHost")->AddComponent<AnimationHost>();

    Player* player = BuildAngler(scene);
    const float waterY = player->RootPos().y;
    BuildCamera(scene, waterY);
    const engine::Vector3 rodTip = player->HookPos();
    BuildHookObject(scene, {rodTip.x, waterY + kHookRestAboveWater, 0}, rodTip);
}

} // namespace game
