/*
 * Places the prize bottle for a cast and offers it to the hook. Init sets reach, position and
 * tilt, then Update compares distances until isCatched is set. Catching draws the bottle at order
 * 100, and releasing restores the order Init recorded.
 */
#include "game/fish/BottleItem.h"

#include "game/core/RewardBox.h"
#include "game/data/GameData.h"
#include "game/fish/HookCollider.h"

#include "engine/platform/Random.h"

namespace game {

void BottleItem::Init(float height) {
    engine::SpriteRenderer* body = sprite.get();
    // Measured on the first call only, before a catch has changed the drawing order or scale being
    // recorded.
    if (!inited) {
        inited = true;
        if (body) defaultSortingOrder = body->sortingOrder;
        if (TriggerAnimator* ani = FishAni.get()) defaultLocalScale = ani->transform()->localScale();
        extentX = body ? body->bounds().extents.x : 0.0f;
        catchedRotateAngle = 45;
        catchedRockAngle = 30;
    }
    const RewardBox* box = RewardBox::Current();
    const bool firstCash = box && box->IsFirstShowCash();
    // Squared reach: 10 units for the first cash prize, otherwise 5.
    catchedSqrDistance = firstCash ? 100 : 25;
    const float minX = GameData::MinScreenX();
    const float maxX = GameData::MaxScreenX();
    // With a screen from -6 to 6, the first cash bottle sits at -2; later ones, with extentX = 1,
    // fall between -5 and 5.
    const float x =
        firstCash ? minX + (maxX - minX) / 3 : engine::Random::Range(minX + extentX, maxX - extentX);
    transform()->SetPosition({x, -height, 0});
    transform()->SetLocalEulerAngles({0, 0, 45.0f + static_cast<float>(engine::Random::Range(-30, 30))});
    gameObject()->SetActive(true);
}

void BottleItem::Update() {
    if (isCatched) return;
    HookCollider* hook = HookCollider::Instance();
    if (!hook) return;
    const engine::Vector3 d = transform()->position() - hook->transform()->position();
    if (d.sqrMagnitude() < static_cast<float>(catchedSqrDistance)) hook->OnBottleEnter(this);
}

void BottleItem::Catched() {
    Catchable::Catched();
    if (engine::SpriteRenderer* body = sprite.get()) body->sortingOrder = 100;
}

void BottleItem::Release() {
    Catchable::Release();
    if (engine::SpriteRenderer* body = sprite.get()) body->sortingOrder = defaultSortingOrder;
}

engine::Transform* BottleItem::FishTransform() const {
    engine::SpriteRenderer* body = sprite.get();
    return body ? body->transform() : transform();
}

} // namespace game
