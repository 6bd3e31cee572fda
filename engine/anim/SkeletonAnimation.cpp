/*
 * Plays animations on a skeleton, measures it and draws it. Initialize builds the skeleton and its
 * animation state from the shared description; Advance then moves the state on and poses the
 * skeleton through KeptPose, and the bounds and Draw read that pose. Until Initialize has
 * succeeded, the track, skin and bone calls do nothing or return an empty result. Live instances
 * are also listed in one registry, whose version number rises with each addition and removal.
 */
#include "engine/anim/SkeletonAnimation.h"

#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderView.h"
#include "engine/render/Sprite.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {

namespace {

std::vector<SkeletonAnimation*>& Registry() {
    // Built on first use, so an instance constructed during static initialisation still finds the
    // list ready.
    static std::vector<SkeletonAnimation*> all;
    return all;
}

// The corners of an attachment's picture in skeleton space, as the sprite's top-left,
// top-right, bottom-right and bottom-left.
std::array<Vector2, 4> Corners(const Bone& bone, const Attachment& a) {
    const Vector2 pivot = a.sprite ? a.sprite->pivot : Vector2{0.5f, 0.5f};
    // Edges are measured from the pivot: a 100 by 40 picture with pivot (0.5, 0.5) runs from -50
    // to 50 and from -20 to 20.
    const float left = -pivot.x * a.width;
    const float bottom = -pivot.y * a.height;
    const float right = left + a.width;
    const float top = bottom + a.height;
    const float r = a.rotation * Mathf::Deg2Rad;
    const float cs = std::cos(r);
    const float sn = std::sin(r);
    // Scale comes first, then the attachment's rotation and offset, then the bone's matrix.
    // Scaling after the rotation would skew a picture with unequal scales.
    auto place = [&](float px, float py) {
        const float sx = px * a.scaleX;
        const float sy = py * a.scaleY;
        return bone.LocalToSkeleton({a.x + cs * sx - sn * sy, a.y + sn * sx + cs * sy});
    };
    return {place(left, top), place(right, top), place(right, bottom), place(left, bottom)};
}

} // namespace

SkeletonAnimation::SkeletonAnimation(const SkeletonData* data, std::string skin)
    : skeletonData(data), initialSkinName(std::move(skin)), registryIndex_(Registry().size()) {
    // registryIndex_ was taken from the size before this push, so it is the position this entry
    // now gets.
    Registry().push_back(this);
    ++registryVersion_;
}

SkeletonAnimation::~SkeletonAnimation() {
    std::vector<SkeletonAnimation*>& all = Registry();
    SkeletonAnimation* last = all.back();
    // The last entry fills the gap, so removal takes constant time but does not keep the order:
    // destroying A in [A, B, C] leaves [C, B], with C's index now 0. When this is itself the last,
    // it is written over itself and then popped.
    all[registryIndex_] = last;
    last->registryIndex_ = registryIndex_;
    all.pop_back();
    // Counted on removal too, because after one removal and one addition the size alone would look
    // unchanged.
    ++registryVersion_;
}

const std::vector<SkeletonAnimation*>& SkeletonAnimation::All() { return Registry(); }

void SkeletonAnimation::Awake() {
    // Without data this stays silent, where Initialize would log an error, so the data can be set
    // later and Initialize called then.
    if (skeletonData) Initialize();
}

void SkeletonAnimation::Initialize(bool overwrite) {
    if (skeleton_ && !overwrite) return;
    if (!skeletonData) {
        Log::Error("SkeletonAnimation on " + (gameObject() ? name() : std::string("?")) +
                   " has no skeleton data");
        return;
    }
    auto skeleton = std::make_unique<Skeleton>(*skeletonData);
    // An unknown skin is reported but does not stop the setup: the skeleton stays on skin 0.
    if (!initialSkinName.empty() && !skeleton->SetSkin(initialSkinName)) {
        Log::Error("Skeleton " + skeletonData->name() + " has no skin \"" + initialSkinName + "\"");
    }
    // A state that is still delivering cannot be destroyed under its own running call, so it is
    // parked in retired_ until Advance releases it.
    if (state_ && state_->delivering()) retired_ = std::move(state_);
    state_ = std::make_unique<engine::AnimationState>(*skeletonData);
    skeleton_ = std::move(skeleton);
    if (!startingAnimation.empty()) state_->SetAnimation(0, startingAnimation, startingLoop);
    // Poses at once, so that bounds and drawing show the starting animation before the first
    // Advance.
    ApplyPose();
}

TrackEntry* SkeletonAnimation::SetAnimation(int track, std::string_view name, bool loop) {
    return state_ ? state_->SetAnimation(track, name, loop) : nullptr;
}

TrackEntry* SkeletonAnimation::AddAnimation(int track, std::string_view name, bool loop, float delay) {
    return state_ ? state_->AddAnimation(track, name, loop, delay) : nullptr;
}

void SkeletonAnimation::ClearTrack(int track) {
    if (state_) state_->ClearTrack(track);
}

void SkeletonAnimation::ClearTracks() {
    if (state_) state_->ClearTracks();
}

bool SkeletonAnimation::SetSkin(std::string_view name) {
    if (!skeleton_) return false;
    if (skeleton_->SetSkin(name)) return true;
    Log::Error("Skeleton " + skeletonData->name() + " has no skin \"" + std::string(name) + "\"");
    return false;
}

Bone* SkeletonAnimation::FindBone(std::string_view name) {
    return skeleton_ ? skeleton_->FindBone(name) : nullptr;
}

Vector3 SkeletonAnimation::BonePosition(std::string_view name) const {
    const Bone* bone = skeleton_ ? skeleton_->FindBone(name) : nullptr;
    // Falls back to the object's own position when the bone or the whole skeleton is missing, so
    // callers cannot tell that case from the result.
    return bone ? bone->GetWorldPosition(*transform()) : transform()->position();
}

void SkeletonAnimation::Advance(float dt) {
    if (!state_) return;
    engine::AnimationState* state = state_.get();
    // If Initialize(true) runs during this call, state_ is replaced while the old state is still
    // executing. That is why retired_ is cleared only afterwards, and ApplyPose then uses the new
    // state.
    state->Update(dt * timeScale);
    retired_.reset();
    ApplyPose();
}

void SkeletonAnimation::ApplyPose() {
    // A held pose (an animation at its end, a track at rest) is not worked out again.
    if (state_ && skeleton_) kept_.Pose(*state_, *skeleton_);
}

Bounds SkeletonAnimation::localBounds() const {
    if (!skeleton_) return {};
    Vector2 lo{1e30f, 1e30f};
    Vector2 hi{-1e30f, -1e30f};
    bool any = false;
    for (const Slot& slot : skeleton_->slots()) {
        if (!slot.attachment) continue;
        const Bone& bone = skeleton_->bones()[static_cast<std::size_t>(slot.data->bone)];
        for (Vector2 p : Corners(bone, *slot.attachment)) {
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
            any = true;
        }
    }
    // With no attachment shown, lo and hi still hold their starting values, which would make an
    // inside-out box.
    if (!any) return {};
    // Centre and half size: corners spanning (10, 0) to (110, 40) give centre (60, 20) and extents
    // (50, 20).
    return {Vector3((lo + hi) * 0.5f), Vector3((hi - lo) * 0.5f)};
}

Bounds SkeletonAnimation::bounds() const {
    const Bounds local = localBounds();
    const Transform& t = *transform();
    if (local.extents == Vector3::zero()) return {t.TransformPoint(local.center), {}};
    Vector3 lo{1e30f, 1e30f, 1e30f};
    Vector3 hi{-1e30f, -1e30f, -1e30f};
    for (float sx : {-1.0f, 1.0f}) {
        for (float sy : {-1.0f, 1.0f}) {
            // Each corner is transformed, since a turned box needs a larger upright one: a square
            // with extents 1 turned by 45 degrees gets extents of about 1.41.
            const Vector3 p = t.TransformPoint(
                {local.center.x + sx * local.extents.x, local.center.y + sy * local.extents.y, 0});
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
        }
    }
    return {(lo + hi) * 0.5f, (hi - lo) * 0.5f};
}

void SkeletonAnimation::Draw(const RenderView& view, DrawList& out) const {
    if (!skeleton_) return;
    const Affine2 toScreen = view.LocalToScreen(*transform());
    const Rect screen = view.screenRect();
    for (const Slot& slot : skeleton_->slots()) {
        const Attachment* a = slot.attachment;
        // An attachment without a sprite is skipped here, though localBounds still counts its
        // area.
        if (!a || !a->sprite) continue;
        const Color color = skeleton_->color * slot.color;
        if (color.a <= 0) continue;
        const Bone& bone = skeleton_->bones()[static_cast<std::size_t>(slot.data->bone)];
        std::array<Vector2, 4> corners = Corners(bone, *a);
        Vector2 lo{1e30f, 1e30f};
        Vector2 hi{-1e30f, -1e30f};
        for (Vector2& p : corners) {
            p = toScreen.Apply(p);
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
        }
        // Tests the upright box around the quad, so a turned quad just off a screen corner may
        // still be submitted, but one that is visible is not dropped.
        if (!screen.Overlaps(Rect::MinMax(lo, hi))) continue;
        const Sprite& sprite = *a->sprite;
        if (sprite.hasTexture()) {
            out.AddTexturedQuad(sprite.texture, sprite.rect, corners, color, flashColor, flashAmount);
        } else {
            const Color fill = Color::Lerp(sprite.placeholderColor * color, flashColor, flashAmount);
            // The flash changes only the colour. Alpha is the placeholder's times the tint's, so
            // 0.5 and 0.5 give 0.25 whatever flashAmount is.
            out.AddSolidQuad(corners, {fill.r, fill.g, fill.b, sprite.placeholderColor.a * color.a});
        }
    }
}

} // namespace engine
