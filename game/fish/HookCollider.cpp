/*
 * Turns contacts of the hook's trigger area into catches. Each frame the collider makes sure it
 * still hangs on the hook's transform, so contacts happen where the hook is. A contact passes
 * first the game state and the line's capacity, then the tag and caught flag, and only then
 * reaches the shared haul, followed by vibration, sound and display. Gold fish also feed a saved
 * count that can start the frenzy. Splashes come from a list of copies that grows only when none
 * is free.
 */
#include "game/fish/HookCollider.h"

#include "game/audio/SoundController.h"
#include "game/bridge/UtilsAndroid.h"
#include "game/core/Gaming.h"
#include "game/core/MainControl.h"
#include "game/data/GameData.h"
#include "game/data/PlayerData.h"
#include "game/data/SkillData.h"
#include "game/fish/BGFactory.h"
#include "game/fish/BottleItem.h"
#include "game/fish/CatchedFishes.h"
#include "game/fish/Fish.h"

#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"

namespace game {
namespace {

void PlaySound(SoundType type) {
    if (SoundController* sound = SoundController::Instance()) sound->PlaySound(type, false, 1);
}

// The catchable whose trigger area is `collider`: it sits two levels below the item's object.
template <class T> T* ItemOf(engine::Collider2D* collider) {
    // Climbs one parent at a time, so a collider with fewer than two ancestors yields nullptr, as
    // does a holder without a T.
    engine::GameObject* parent = collider->gameObject()->parentObject();
    engine::GameObject* holder = parent ? parent->parentObject() : nullptr;
    return holder ? holder->GetComponent<T>() : nullptr;
}

} // namespace

void HookCollider::Awake() { instance_ = this; }

void HookCollider::Start() { AttachToHook(); }

void HookCollider::LateUpdate() { AttachToHook(); }

// Does nothing while there is no hook or when already parented to it, so calling it every frame is
// cheap and also follows a hook that has been replaced.
void HookCollider::AttachToHook() {
    engine::Transform* hook = CatchedFishes::HookTr();
    if (!hook || transform()->parent() == hook) return;
    transform()->SetParent(hook, false);
    // The world placement is not kept on reparenting, and the zero offset then puts the collider
    // exactly on the hook.
    transform()->SetLocalPosition({0, 0, 0});
}

void HookCollider::OnTriggerEnter2D(engine::Collider2D* other) {
    MainControl& control = MainControl::Instance();
    const GameState state = control.gameState();
    CatchedFishes* haul = CatchedFishes::Instance();
    // Strictly below: with a capacity of 5, a count of 4 admits one more catch and 5 admits none.
    // The count is read before this contact is handled, and outside the frenzy the limit holds
    // back bottles here too.
    const bool underCapacity = haul->NormalCount < SkillData::Instance().GetFish();
    const bool catching = state == GameState::Creazy ||
                          ((state == GameState::Fishing || state == GameState::Bottom) && underCapacity);
    if (!catching) return;

    if (other->CompareTag("Item")) {
        Fish* fish = ItemOf<Fish>(other);
        // A fish already flagged as caught is ignored, so a repeated contact brings no second
        // sound, coin or gold count.
        if (!fish || fish->isCatched) return;
        haul->CatchFish(fish);
        UtilsAndroid::Vibrator(0, GameData::GameConfig().catchedFishVibratorSeconds,
                               UtilsAndroid::IosType::Null);
        if (fish->IsGold()) {
            PlaySound(SoundType::GetGold);
            // Gold caught during the frenzy or while AllGold is on does not count towards the next
            // frenzy.
            if (state != GameState::Creazy && !control.AllGold) {
                PlayerData::CatchedGoldFishCount(PlayerData::CatchedGoldFishCount() + 1);
                PlayerData::LastGoldFishId(fish->Id());
            }
        } else {
            PlaySound(SoundType::GetNormal);
        }
        if (BGFactory* bg = BGFactory::Instance())
            bg->SpawnFishCoin(fish->transform()->position(), fish->Price());
        PlayCathEffect(other->transform()->position());
        if (Gaming* gaming = Gaming::Instance()) gaming->RefreshDisplay();
        // Asks for the state again instead of using the copy taken on entry, so a frenzy that is
        // running by now is not entered a second time.
        if (control.gameState() == GameState::Creazy) return;
        // Reached or passed: a count saved past the trigger starts the next frenzy, whose end
        // sets it back to 0, instead of never matching again.
        if (PlayerData::CatchedGoldFishCount() >= GameData::CrazyInfo().catchedGoldFish)
            control.EnterCreazy();
        return;
    }
    if (other->CompareTag("Bottle")) {
        BottleItem* bottle = ItemOf<BottleItem>(other);
        if (!bottle || bottle->isCatched) return;
        UtilsAndroid::Vibrator(0, GameData::GameConfig().catchedBottleVibratorSeconds,
                               UtilsAndroid::IosType::Null);
        haul->CatchedBottle(bottle);
        PlaySound(SoundType::GetBottle);
    }
}

// Unlike the trigger path, this one does not look at the capacity, and it refuses bottles in the
// Bottom state.
void HookCollider::OnBottleEnter(BottleItem* bottleItem) {
    const GameState state = MainControl::Instance().gameState();
    if (state != GameState::Fishing && state != GameState::Creazy) return;
    UtilsAndroid::Vibrator(0, GameData::GameConfig().catchedBottleVibratorSeconds,
                           UtilsAndroid::IosType::Null);
    CatchedFishes::Instance()->CatchedBottle(bottleItem);
    PlaySound(SoundType::GetBottle);
}

void HookCollider::PlayCathEffect(engine::Vector3 pos) {
    const double now = engine::Time::time;
    Effect* slot = nullptr;
    for (Effect& e : effects) {
        engine::ParticleEmitter* emitter = e.emitter.get();
        // A copy is free once its emitter has finished or its time is up: with effectSeconds at 1,
        // one started at 10.0 can be taken again at 11.0 even if particles remain.
        if (emitter && (!emitter->IsAlive() || now - e.startTime >= effectSeconds)) {
            slot = &e;
            break;
        }
    }
    if (!slot) {
        engine::Transform* parent = effectFollow && effectParent ? &effectParent->transform() : nullptr;
        engine::GameObject* copy = engine::Templates::Instantiate(catchEffect, parent);
        engine::ParticleEmitter* emitter =
            copy ? copy->GetComponentInChildren<engine::ParticleEmitter>(true) : nullptr;
        // Without an emitter nothing is recorded, so the list gains no unusable entry and the next
        // catch tries again.
        if (!emitter) return;
        effects.push_back({emitter, now});
        // Taken after the push, because growing the vector may move its elements.
        slot = &effects.back();
    }
    engine::ParticleEmitter* effect = slot->emitter.get();
    slot->startTime = now;
    effect->transform()->SetPosition(pos);
    effect->gameObject()->SetActive(true);
    // Drops particles left from the previous run, which would otherwise mix with the new splash.
    effect->Clear();
    effect->Play();
}

} // namespace game
