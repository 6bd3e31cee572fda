/*
 * Builds the angler's part of the scene: the boat with its skeleton, wave and upgrade bounce, the
 * gold-hook glow, the upgrade effect and the cat. BuildAngler creates the objects in code and
 * stores the ones the Player works with in its fields, so that component is the link between them.
 * Both effects start inactive and carry a timer component.
 */
#include "game/scene/AnglerBuilder.h"

#include "game/data/GameData.h"
#include "game/hook/AutoDeactivate.h"
#include "game/hook/Cat.h"
#include "game/hook/Player.h"
#include "game/hook/effectrotate.h"
#include "game/scene/SceneArt.h"
#include "game/scene/StandInSkeletons.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

#include <string>

namespace game {

namespace {

// Scene values of the angler group.
constexpr float kAnglerX = 0; // the boat's root, on the water line
// Height of the water line (the boat's root) above the zero line of the depth scale: the sea
// starts at the world origin, and the catch thrown out of the water comes down on the deck there.
constexpr float kWaterAboveZeroLine = 10;
constexpr float kHaulDelayWave = 1.0f;   // haul start to the splash and the wave
constexpr float kWaveX = 2.2f;           // the bow, right of the root
constexpr float kGoldGlowSeconds = 2.0f; // the gold-hook glow shows this long
constexpr int kGoldGlowSpin = 90;        // degrees per second of its rays
constexpr float kLevelUpSeconds = 1.2f;  // an upgrade effect copy shows this long
constexpr float kLevelUpHeight = 3.5f;   // above the boat's root
constexpr float kCatEatInterval = 10;    // seconds between the cat's meals
constexpr float kBoatBounceSeconds = 0.5f;
constexpr const char* kLevelUpTemplate = "LevelUpEffect";

using scene_art::EffectSprite;

// Serves twice: as the factory registered with the templates and, called directly, for the copy
// under the boat. It leaves the effect active and at its default place, so the caller positions
// and hides it.
engine::GameObject* MakeLevelUpEffect(engine::Transform* parent) {
    engine::GameObject* effect = engine::GameObject::Create(kLevelUpTemplate, parent);
    auto* ring = effect->AddComponent<engine::SpriteRenderer>(
        EffectSprite("ring_levelup", 2.0f, 2.0f, engine::Color{0.4f, 0.9f, 1.0f}));
    ring->sortingLayer = engine::SortingLayers::Effect;
    engine::GameObject* arrow = engine::GameObject::Create("Arrow", &effect->transform());
    auto* arrowSprite = arrow->AddComponent<engine::SpriteRenderer>(
        EffectSprite("arrow_levelup", 0.8f, 1.2f, engine::Color{0.3f, 1.0f, 0.4f}));
    arrowSprite->sortingLayer = engine::SortingLayers::Effect;
    // Ring and arrow share a layer, so the order is what puts the arrow on top.
    arrowSprite->sortingOrder = 1;
    // The timer sits on the root, so the ring and its child arrow disappear together.
    effect->AddComponent<AutoDeactivate>()->seconds = kLevelUpSeconds;
    return effect;
}

// Gives the boat a two-state animator, resting or bouncing, and hands it to the Player, which must
// therefore exist already. The "upgrade" trigger starts the bounce.
void AddBoatBounce(engine::GameObject& angler, Player& player) {
    auto* animator = angler.AddComponent<engine::Animator>();
    engine::AnimatorController& c = animator->EditController();
    // Squash, then stretch: at 0.15 s the boat is 8% wider and 8% flatter, at 0.3 s 4% narrower
    // and 5% taller. Starting and ending at scale 1 means no jump to or from the resting clip.
    c.AddClip("upgrade", kBoatBounceSeconds)
        .Scale("", {{0, {1, 1, 1}},
                    {0.15f, {1.08f, 0.92f, 1}},
                    {0.3f, {0.96f, 1.05f, 1}},
                    {kBoatBounceSeconds, {1, 1, 1}}});
    c.AddClip("still", kBoatBounceSeconds).Scale("", {{0, {1, 1, 1}}});
    c.AddState("Idle", "still");
    c.AddState("Upgrade", "upgrade");
    c.AddTrigger("upgrade");
    // Allowing the transition to itself lets a second upgrade during the bounce start it again
    // instead of being ignored.
    c.AddAnyStateTransition("Upgrade").When("upgrade").CanTransitionToSelf(true);
    // An exit time of 1 is the end of the clip, so the bounce plays its full half second before
    // the boat rests.
    c.AddTransition("Upgrade", "Idle").ExitTime(1);
    player.boatAnimator = animator;
}

} // namespace

Player* BuildAngler(engine::Scene& scene) {
    // The configured depth counts downwards while world y points up, hence the sign. A zeroLine of
    // 10 would give -10 here and put the boat's root at y = 0.
    const float zeroY = -static_cast<float>(GameData::GameConfig().zeroLine);

    engine::GameObject* angler = scene.CreateObject("Player");
    angler->transform().SetPosition({kAnglerX, zeroY + kWaterAboveZeroLine, 0});
    auto* skeleton = angler->AddComponent<engine::SkeletonAnimation>(SkeletonOrStandIn("angler"));
    skeleton->startingAnimation = Player::kIdle;
    skeleton->startingLoop = true;
    skeleton->sortingLayer = engine::SortingLayers::Foreground;
    // Comes after the starting animation, loop and layer are set, so they are in place when the
    // skeleton is set up.
    skeleton->Initialize(true);

    // As a child of the boat the wave moves and scales with it; its position is an offset from the
    // boat's root.
    engine::GameObject* waveObject = scene.CreateObject("Wave", &angler->transform());
    waveObject->transform().SetLocalPosition({kWaveX, 0, 0});
    auto* wave = waveObject->AddComponent<engine::SkeletonAnimation>(SkeletonOrStandIn("wave"));
    wave->sortingLayer = engine::SortingLayers::Foreground;
    wave->sortingOrder = 10;

    Player* player = angler->AddComponent<Player>();
    player->wave = wave;
    player->delayWave = kHaulDelayWave;
    AddBoatBounce(*angler, *player);

    // The glow has no parent, so unlike the wave it does not follow the boat or its bounce.
    engine::GameObject* glow = scene.CreateObject("GoldHookEffect");
    auto* glowSprite = glow->AddComponent<engine::SpriteRenderer>(
        EffectSprite("glow_gold", 1.6f, 1.6f, engine::Color{1, 0.85f, 0.2f}));
    glowSprite->sortingLayer = engine::SortingLayers::Effect;
    engine::GameObject* rays = scene.CreateObject("Rays", &glow->transform());
    auto* raySprite = rays->AddComponent<engine::SpriteRenderer>(
        EffectSprite("star_burst", 2.2f, 2.2f, engine::Color{1, 0.95f, 0.5f}));
    raySprite->sortingLayer = engine::SortingLayers::Effect;
    // Below the glow in the same layer, so the rays show from behind it.
    raySprite->sortingOrder = -1;
    rays->AddComponent<effectrotate>()->Speed = kGoldGlowSpin;
    glow->AddComponent<AutoDeactivate>()->seconds = kGoldGlowSeconds;
    glow->SetActive(false);
    player->goldHookEffect = glow;

    // Registered under the same name the effect object carries, so the constant keeps both in
    // step.
    engine::Templates::Register(kLevelUpTemplate, MakeLevelUpEffect);
    engine::GameObject* levelUp = MakeLevelUpEffect(&angler->transform());
    levelUp->transform().SetLocalPosition({0, kLevelUpHeight, 0});
    // Hidden until used. The Player's field points at this inactive object, so it has to stay in
    // the scene as long as the Player uses it.
    levelUp->SetActive(false);
    player->levelUpEffectTemplate = levelUp;

    // The cat stands on its own: it is neither a child of the boat nor stored in the Player, and
    // it gets its skeleton through its own component. Its order of 5 draws it behind the wave's 10
    // in the shared Foreground layer.
    engine::GameObject* catObject = scene.CreateObject("Cat");
    auto* catSkeleton = catObject->AddComponent<engine::SkeletonAnimation>(SkeletonOrStandIn("cat"));
    catSkeleton->sortingLayer = engine::SortingLayers::Foreground;
    catSkeleton->sortingOrder = 5;
    Cat* cat = catObject->AddComponent<Cat>();
    cat->catAni = catSkeleton;
    cat->eatIntervar = kCatEatInterval;
    return player;
}

} // namespace game
