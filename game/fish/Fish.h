#pragma once

#include "game/data/FishInfo.h"
#include "game/fish/Catchable.h"

#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"

#include <cstdint>

namespace game {

class FishIndex;

/// One swimming fish, placed by the factory: swims at its species' speed and angle, turns
/// at the borders beyond the screen edges, hides while it is far from the hook, flees when a
/// boss comes and knows its worth. Its sequences (swim, escape, rocking) are stepped by the
/// factory at the end of every frame; deactivating the fish ends them.
class Fish : public Catchable {
public:
    /// Vertical distance from the hook within which a fish swims and is drawn, metres.
    static constexpr float kViewDistance = 23;
    /// Vertical distance within which a boss makes a fish flee, metres.
    static constexpr float kEscapeDistance = 30;
    /// Sideways speed of a fleeing fish, m/s.
    static constexpr float kEscapeSpeed = 7.5f;

    /// Places the fish at height `height` (world y) with a random x and direction, activates
    /// it and starts it swimming. `fishInfo` is the spawn call's shared copy (owned by the
    /// factory, alive while the fish is out).
    void Init(FishInfo& fishInfo, float height);
    /// Starts the swim and plays the swim animation.
    void StartSwim();
    /// Flees sideways when within 30 m of the hook and not caught.
    void Escape();
    void Catched() override;
    void Release() override;
    engine::Transform* FishTransform() const override;
    /// Whether the fish is less than `distanceX` metres above or below the hook.
    bool IsInView(float distanceX) const;
    /// Shows or hides the visible part (the FishAni object); the fish's own object stays active.
    void Show();
    void Hide();

    /// One end-of-frame step of the running sequences (called by the factory, which reads the
    /// hook's height once for all its fish and passes the fish's own world height).
    void FrameStep(float hookY, float fishY);
    /// A sequence is running that needs end-of-frame steps.
    bool NeedsFrameStep() const { return swimming || escaping || rocking; }
    /// The next step at `hookY` does nothing while nothing it reads changes: the fish swims
    /// hidden at `fishY`, farther than kViewDistance from the hook, enabled and not caught.
    bool Settled(float hookY, float fishY) const;

    void OnDisable() override;

    int Id() const { return fishInfo_ ? fishInfo_->id : 0; }
    bool IsGold() const { return fishInfo_ && fishInfo_->isGold; }
    bool IsCrazy() const { return fishInfo_ && fishInfo_->IsCrazy; }
    int64_t NormalPrice() const { return fishInfo_ ? fishInfo_->normalPrice : 0; }
    int64_t GoldPrice() const { return fishInfo_ ? fishInfo_->goldPrice : 0; }
    /// Coins the fish is worth: the gold price through single precision for a gold fish,
    /// else the normal price raised by the extra-revenue percentage, truncated.
    int64_t Price() const;
    /// The species record copy this fish was made from (null before the first Init).
    const FishInfo* GetFishInfo() const { return fishInfo_; }

    /// Sparkle shown while the fish is a gold fish.
    engine::Ref<engine::GameObject> goldEffect;
    /// The drawn body; its bounds give extentX, its sorting order is the drawing order.
    engine::Ref<engine::SpriteRenderer> MeshRenderer;
    /// The body's transform (may be offset from the fish's own position).
    engine::Transform* meshTr = nullptr;
    /// Plays "move", "moveGold", "normal" and "normalGold" on the body.
    engine::Ref<TriggerAnimator> SkeletonAnimation;
    /// Body sprites of the normal and the gold look.
    const engine::Sprite* normalSprite = nullptr;
    const engine::Sprite* goldSprite = nullptr;

    bool moveTowardsLeft = true;
    float moveRateX = 1;
    float moveRateY = 0;
    engine::Vector3 fishMeshOffset{};
    /// Swimming speed of this outing, m/s.
    float swimSpeed = 0;

protected:
    void StartRock() override;

private:
    void Measure();
    void SwimStep(float hookY);
    void EscapeStep(float hookY);
    bool Near(float distance, float hookY) const;
    void TurnAt(float limitX, bool towardsLeft);
    /// The body's world x, as the test against the borders compares it.
    float BodyX() const;
    void PlayAnimation(const char* normalName, const char* goldName);

    // Tells the factory's index that this fish's next step may do something.
    void Wake();

    friend class FishIndex;
    FishIndex* index_ = nullptr;
    uint32_t indexSlot_ = 0;
    FishInfo* fishInfo_ = nullptr;
    bool swimming = false;
    bool escaping = false;
    float escapeDir = 1;
};

} // namespace game
