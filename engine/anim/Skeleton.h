#pragma once

#include "engine/anim/SkeletonData.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Color.h"

#include <string_view>
#include <vector>

namespace engine {

class Transform;

/// A bone of a posed skeleton. Local values are the pose (setup pose plus animation); world
/// values are in the skeleton's own space (the space of its object's Transform).
struct Bone {
    const BoneData* data = nullptr;
    int parent = -1;
    float x = 0;
    float y = 0;
    float rotation = 0;
    float scaleX = 1;
    float scaleY = 1;
    /// World matrix [a b; c d] and origin, in skeleton space.
    float a = 1, b = 0, c = 0, d = 1;
    float worldX = 0;
    float worldY = 0;

    const std::string& name() const { return data->name; }
    /// The bone's position in the skeleton's space.
    Vector2 WorldPosition() const { return {worldX, worldY}; }
    /// The bone's position in the world, through the skeleton object's Transform.
    Vector3 GetWorldPosition(const Transform& skeletonTransform) const;
    /// Maps a point from the bone's space to the skeleton's space.
    Vector2 LocalToSkeleton(Vector2 p) const {
        return {a * p.x + b * p.y + worldX, c * p.x + d * p.y + worldY};
    }
};

/// A slot of a posed skeleton: which attachment it shows and its tint.
struct Slot {
    const SlotData* data = nullptr;
    /// Name index of the shown attachment (into SlotData::attachmentNames), -1 for none.
    int attachmentName = -1;
    /// The shown attachment under the current skin, or nullptr.
    const Attachment* attachment = nullptr;
    Color color = Color::white();
};

/// The pose of one skeleton: bones, slots and the current skin. Made from shared
/// SkeletonData; owned by its SkeletonAnimation.
class Skeleton {
public:
    explicit Skeleton(const SkeletonData& data);

    /// The shared description this pose is of.
    const SkeletonData& data() const { return *data_; }
    /// Bones in the description's order (parents first); slots in draw order.
    std::vector<Bone>& bones() { return bones_; }
    const std::vector<Bone>& bones() const { return bones_; }
    std::vector<Slot>& slots() { return slots_; }
    const std::vector<Slot>& slots() const { return slots_; }

    /// The bone `name`, or nullptr. Stays valid for the life of this skeleton.
    Bone* FindBone(std::string_view name);
    const Bone* FindBone(std::string_view name) const;
    Slot* FindSlot(std::string_view name);

    /// Switches to the skin `name` (its pictures replace the default skin's where it has
    /// them). False, and the skin unchanged, when there is none of that name.
    bool SetSkin(std::string_view name);
    /// Index of the current skin (0 is "default").
    int skin() const { return skin_; }
    const std::string& skinName() const;

    /// Puts every bone and slot back to the setup pose.
    void SetToSetupPose();
    /// Shows the attachment with name index `nameIndex` (-1 for none) on `slot`.
    void SetAttachment(int slot, int nameIndex);
    /// Recomputes every bone's world matrix from the pose, parents first.
    void UpdateWorldTransform();

    /// Tint of the whole skeleton, multiplied into every slot's.
    Color color = Color::white();

private:
    // A bone's cosine and sine of the rotation they were last worked out for (at first 0,
    // whose cosine and sine are exactly 1 and 0).
    struct Turn {
        float rotation = 0;
        float cs = 1;
        float sn = 0;
    };
    void FindSetupAttachments();

    const SkeletonData* data_;
    std::vector<Bone> bones_;
    std::vector<Slot> slots_;
    std::vector<Turn> turns_;
    // Each slot's setup attachment under the current skin (what the setup pose shows).
    std::vector<const Attachment*> setupAttachments_;
    int skin_ = 0;
};

} // namespace engine
