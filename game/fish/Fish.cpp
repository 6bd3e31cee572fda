/*
 * Moves one fish through its outing and keeps its look in step. Init takes the species record,
 * measures the body and starts the swim; StartSwim, Escape and StartRock each set up a sequence,
 * wake the factory's index and take a first step at once, after which FrameStep carries on those
 * still flagged. Distances count from the hook's height, which the step methods receive as an
 * argument so that one reading serves them all. Switching the fish off clears the flags, and
 * Release puts back the drawing order that Catched replaced.
 */
#include "game/fish/Fish.h"

#include "game/data/GameData.h"
#include "game/fish/CatchedFishes.h"
#include "game/fish/FishIndex.h"
#include "game/fish/ThrowOut.h"
#include "game/foundation/Utils.h"

#include "engine/core/Time.h"
#include "engine/platform/Random.h"

#include <cmath>
#include <string>

namespace game {
namespace {

constexpr float kDegToRad = 0.017453292f;

float HookY() {
    const engine::Transform* hook = CatchedFishes::HookTr();
    return hook ? hook->position().y : 0.0f;
}

// Even odds; Utils.Random(0, 1) > 0 keeps the value.
bool KeepSign() { return Utils::Random(0, 1) > 0; }

// Zero times an infinite or NaN factor is NaN, not zero, so BodyX may take its shortcut only when
// the turns and scales pass this test.
bool Finite(engine::Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
bool Finite(engine::Quaternion q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}
// At the origin of the level above (either sign of zero).
bool AtOrigin(const engine::Transform& t) {
    const engine::Vector3 p = t.localPosition();
    return p.x == 0 && p.y == 0 && p.z == 0;
}

} // namespace

// Runs its body once per fish object, however often the pool hands it out. It reads fishInfo_, so
// Init must set that first, and it must see the sorting order before a catch overwrites it.
// Without a body meshTr falls back to the fish's own transform, because BodyX and TurnAt use it
// unchecked.
void Fish::Measure() {
    if (inited) return;
    inited = true;
    if (engine::SpriteRenderer* body = MeshRenderer.get()) {
        defaultSortingOrder = body->sortingOrder;
        meshTr = body->transform();
        const engine::Bounds box = body->sprite ? body->sprite->bounds() : engine::Bounds{};
        extentX = box.extents.x * std::fabs(meshTr->lossyScale().x);
    }
    if (TriggerAnimator* ani = FishAni.get()) defaultLocalScale = ani->transform()->localScale();
    catchedRotateAngle = fishInfo_->catchedRotateAngle;
    catchedRockAngle = fishInfo_->catchedRockAngle;
    if (!meshTr) meshTr = transform();
}

void Fish::Init(FishInfo& fishInfo, float height) {
    fishInfo_ = &fishInfo;
    Measure();
    moveTowardsLeft = Utils::Random(0, 1) > 0;

    float lo = GameData::MinScreenBorderX() + extentX;
    float hi = GameData::MaxScreenBorderX() - extentX;
    // A frenzy fish starts beyond the screen edge it swims away from: one heading left gets an x
    // between the right screen edge and the right border, so it enters the picture instead of
    // appearing in it.
    if (fishInfo.IsCrazy && moveTowardsLeft) {
        lo = GameData::MaxScreenX() + extentX;
    } else if (fishInfo.IsCrazy) {
        hi = GameData::MinScreenX() - extentX;
    }
    const float x = engine::Random::Range(lo, hi);
    transform()->SetPosition({x, height, 0});
    transform()->SetLocalEulerAngles({0, 0, 0});

    if (engine::SpriteRenderer* body = MeshRenderer.get()) {
        body->sprite = fishInfo.isGold && goldSprite ? goldSprite : normalSprite;
    }
    if (engine::GameObject* sparkle = goldEffect.get()) sparkle->SetActive(fishInfo.isGold);
    gameObject()->SetActive(true);

    std::string name = fishInfo.IsCrazy ? "Crazy" : "";
    name += std::to_string(fishInfo.id);
    if (gameObject()->name() != name) gameObject()->SetName(std::move(name));
    StartSwim();
}

void Fish::StartSwim() {
    if (!moveTowardsLeft) transform()->SetLocalEulerAngles({0, 180, 0});
    const bool crazy = fishInfo_->IsCrazy;
    const float angle = crazy ? fishInfo_->crazyAngle : fishInfo_->angle;
    swimSpeed = crazy ? fishInfo_->crazySpeed * engine::Random::Range(0.8f, 1.2f) : fishInfo_->speed;
    // The angle splits the speed: 30 degrees gives about 0.87 sideways and 0.5 vertically, and the
    // coin toss below decides between up and down.
    moveRateX = std::cos(angle * kDegToRad);
    moveRateY = std::sin(angle * kDegToRad);
    if (!KeepSign()) moveRateY = -moveRateY;
    PlayAnimation("move", "moveGold");
    swimming = true;
    Wake();
    SwimStep(HookY());
}

void Fish::PlayAnimation(const char* normalName, const char* goldName) {
    if (TriggerAnimator* skeleton = SkeletonAnimation.get())
        skeleton->Play(IsGold() ? goldName : normalName, 0, 0);
}

void Fish::SwimStep(float hookY) {
    if (!enabled() || isCatched) {
        swimming = false;
        return;
    }
    // A fish too far from the hook is hidden and not moved, so it waits where it is until the hook
    // comes near again.
    if (!Near(kViewDistance, hookY)) {
        Hide();
        return;
    }
    Show();
    const float dt = engine::Time::deltaTime;
    const float dx = swimSpeed * dt * moveRateX;
    const float dy = swimSpeed * dt * moveRateY;
    engine::Transform& tr = *transform();
    if (moveTowardsLeft) {
        tr.Translate({-dx, dy, 0});
        // The limit keeps the whole body inside the border: with the border at -10 and extentX 1,
        // the fish turns once its body's x drops below -9.
        const float limit = GameData::MinScreenBorderX() + extentX;
        if (BodyX() < limit) TurnAt(limit, false);
    } else {
        tr.Translate({dx, dy, 0});
        const float limit = GameData::MaxScreenBorderX() - extentX;
        if (BodyX() > limit) TurnAt(limit, true);
    }
}

float Fish::BodyX() const {
    // A world position is the chain of levels applied to the local one, by sums and products
    // alone. While the body sits at the origin of the part it hangs from and that part at the
    // fish's origin (every turn and scale on the way finite), the levels under the fish add
    // only zeros, so the body's x has the value of the fish's own; they can differ only in the
    // sign of a zero, which no comparison sees. The fish's position, worked out once here, is
    // also what the next step reads first.
    const engine::Transform& own = *transform();
    const engine::Transform* part = meshTr->parent();
    if (part && part->parent() == &own && AtOrigin(*meshTr) && AtOrigin(*part) && Finite(part->localRotation()) &&
        Finite(part->localScale()) && Finite(own.localRotation()) && Finite(own.localScale()))
        return own.position().x;
    return meshTr->position().x;
}

// Turning swings an offset body round the fish's origin, so the rotation comes first and the
// offset is measured afterwards. With limitX 9, the fish at 9.4 and its turned body at 9.1, the
// offset is 0.3; the fish goes to 9.3 and the body lands on 9.
void Fish::TurnAt(float limitX, bool towardsLeft) {
    moveTowardsLeft = towardsLeft;
    transform()->SetLocalEulerAngles(towardsLeft ? engine::Vector3{0, 0, 0} : engine::Vector3{0, 180, 0});
    const engine::Vector3 body = meshTr->position();
    fishMeshOffset = transform()->position() - body;
    transform()->SetPosition(engine::Vector3{limitX, body.y, body.z} + fishMeshOffset);
    if (!KeepSign()) moveRateY = -moveRateY;
}

// The fish flees away from x = 0. kEscapeDistance exceeds kViewDistance, so a fish 23 to 30 m from
// the hook passes this test and is switched off at once by the first EscapeStep.
void Fish::Escape() {
    if (!IsInView(kEscapeDistance) || isCatched) return;
    escapeDir = transform()->position().x > 0 ? 1.0f : -1.0f;
    escaping = true;
    Wake();
    EscapeStep(HookY());
}

void Fish::EscapeStep(float hookY) {
    if (Near(kViewDistance, hookY)) {
        transform()->Translate({escapeDir * engine::Time::deltaTime * kEscapeSpeed, 0, 0});
        return;
    }
    escaping = false;
    gameObject()->SetActive(false);
}

void Fish::StartRock() {
    BeginRock();
    Wake();
    StepRock();
}

void Fish::Wake() {
    // CreateFish calls Init before it adds the fish to the index, so a wake can come while index_
    // is still null.
    if (index_) index_->Wake(indexSlot_);
}

bool Fish::Settled(float hookY, float fishY) const {
    // Written as a negated >= so that a NaN height counts as not settled and the fish keeps being
    // stepped.
    if (!swimming || escaping || rocking || !(std::fabs(fishY - hookY) >= kViewDistance)) return false;
    if (!enabled() || isCatched) return false;
    const TriggerAnimator* ani = FishAni.get();
    return !ani || !ani->gameObject()->activeSelf();
}

void Fish::FrameStep(float hookY, float fishY) {
    // Most of the column is far from the hook and only waits hidden: settle it without
    // touching the transform.
    if (swimming && !escaping && !rocking && std::fabs(fishY - hookY) >= kViewDistance) {
        if (!enabled() || isCatched) {
            swimming = false;
        } else {
            Hide();
        }
        return;
    }
    // The sequences add up: a fleeing fish still swims, and each one's flag is read only after the
    // one before has run, since a step may end the fish's activity.
    if (swimming) SwimStep(hookY);
    if (escaping && gameObject()->activeInHierarchy()) EscapeStep(hookY);
    if (rocking) StepRock();
}

void Fish::OnDisable() {
    swimming = false;
    escaping = false;
    rocking = false;
}

void Fish::Catched() {
    // The haul's count at this moment becomes the body's sorting order, so fish on the hook are
    // layered by catch order; without a haul it is 0.
    const int order = CatchedFishes::Instance() ? CatchedFishes::Instance()->TotalCount() : 0;
    Catchable::Catched();
    Wake();
    if (engine::GameObject* sparkle = goldEffect.get()) sparkle->SetActive(false);
    if (engine::SpriteRenderer* body = MeshRenderer.get()) body->sortingOrder = order;
    PlayAnimation("normal", "normalGold");
}

void Fish::Release() {
    // A throw that has not landed must not carry on when the fish comes back from the pool.
    if (ThrowOut* throwOut = GetComponent<ThrowOut>()) gameObject()->DestroyComponent(throwOut);
    Catchable::Release();
    Wake();
    if (engine::SpriteRenderer* body = MeshRenderer.get()) body->sortingOrder = defaultSortingOrder;
}

engine::Transform* Fish::FishTransform() const {
    engine::SpriteRenderer* body = MeshRenderer.get();
    return body ? body->transform() : transform();
}

bool Fish::IsInView(float distanceX) const { return Near(distanceX, HookY()); }

bool Fish::Near(float distance, float hookY) const {
    // Strictly less, to match the >= in Settled and FrameStep: at exactly 23 m the fish counts as
    // far in all three.
    return std::fabs(transform()->position().y - hookY) < distance;
}

void Fish::Show() {
    if (TriggerAnimator* ani = FishAni.get(); ani && !ani->gameObject()->activeSelf())
        ani->gameObject()->SetActive(true);
}

void Fish::Hide() {
    if (TriggerAnimator* ani = FishAni.get(); ani && ani->gameObject()->activeSelf())
        ani->gameObject()->SetActive(false);
}

int64_t Fish::Price() const {
    if (!fishInfo_) return 0;
    // Single precision holds whole numbers exactly only up to 16777216, so a gold price of
    // 16777217 comes out as 16777216.
    if (fishInfo_->isGold) return static_cast<int64_t>(static_cast<float>(fishInfo_->goldPrice));
    // With an extra revenue of 15 the factor is 1.15, and a normal price of 33 gives 37.95, paid
    // as 37.
    const float factor = static_cast<float>(GameData::ExtraRevenue()) / 100.0f + 1.0f;
    return static_cast<int64_t>(factor * static_cast<float>(fishInfo_->normalPrice));
}

} // namespace game
