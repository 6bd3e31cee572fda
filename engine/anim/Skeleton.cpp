/*
 * Keeps one changeable pose over a shared constant description: local bone values, slot pictures
 * and the world matrices worked out from them. The constructor ties each bone and slot to its
 * description by index, then finds the setup attachments, takes the setup pose and computes the
 * matrices, in that order because each step reads what the one before wrote. A change of skin
 * finds the attachments again. Changes to local bone values reach the world values only when
 * UpdateWorldTransform runs.
 */
#include "engine/anim/Skeleton.h"

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/SameBits.h"

#include <cmath>

namespace engine {

Vector3 Bone::GetWorldPosition(const Transform& skeletonTransform) const {
    return skeletonTransform.TransformPoint({worldX, worldY, 0});
}

Skeleton::Skeleton(const SkeletonData& data) : data_(&data) {
    bones_.resize(data.bones().size());
    for (std::size_t i = 0; i < bones_.size(); ++i) {
        // Points into the description's own vector, so `data` must outlive this skeleton and its
        // bones must not be reallocated meanwhile.
        bones_[i].data = &data.bones()[i];
        bones_[i].parent = data.bones()[i].parent;
    }
    slots_.resize(data.slots().size());
    for (std::size_t i = 0; i < slots_.size(); ++i) slots_[i].data = &data.slots()[i];
    FindSetupAttachments();
    SetToSetupPose();
    UpdateWorldTransform();
}

Bone* Skeleton::FindBone(std::string_view name) {
    const int i = data_->FindBone(name);
    return i >= 0 ? &bones_[static_cast<std::size_t>(i)] : nullptr;
}

const Bone* Skeleton::FindBone(std::string_view name) const {
    const int i = data_->FindBone(name);
    return i >= 0 ? &bones_[static_cast<std::size_t>(i)] : nullptr;
}

Slot* Skeleton::FindSlot(std::string_view name) {
    const int i = data_->FindSlot(name);
    return i >= 0 ? &slots_[static_cast<std::size_t>(i)] : nullptr;
}

bool Skeleton::SetSkin(std::string_view name) {
    const int skin = data_->FindSkin(name);
    if (skin < 0) return false;
    skin_ = skin;
    // Has to come after skin_ changes, which the lookup reads; otherwise the next SetToSetupPose
    // would show the old skin's pictures.
    FindSetupAttachments();
    // The slots keep their attachment names; the new skin decides the pictures.
    for (std::size_t i = 0; i < slots_.size(); ++i)
        SetAttachment(static_cast<int>(i), slots_[i].attachmentName);
    return true;
}

const std::string& Skeleton::skinName() const { return data_->skins()[static_cast<std::size_t>(skin_)].name; }

void Skeleton::FindSetupAttachments() {
    const std::vector<SlotData>& slots = data_->slots();
    setupAttachments_.resize(slots.size());
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const int name = slots[i].attachment;
        setupAttachments_[i] = name >= 0 ? data_->GetAttachment(skin_, static_cast<int>(i), name) : nullptr;
    }
}

void Skeleton::SetToSetupPose() {
    for (Bone& bone : bones_) {
        const BoneData& d = *bone.data;
        bone.x = d.x;
        bone.y = d.y;
        bone.rotation = d.rotation;
        bone.scaleX = d.scaleX;
        bone.scaleY = d.scaleY;
    }
    const std::vector<SlotData>& setup = data_->slots();
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        Slot& slot = slots_[i];
        slot.color = slot.data->color;
        // slots() hands the vector out for writing, so the entry at i may no longer be the
        // description's slot i. The cached attachment is used only when it still is.
        if (i < setup.size() && slot.data == &setup[i]) {
            // The description's own slot: its setup picture under this skin is known.
            slot.attachmentName = setup[i].attachment;
            slot.attachment = setupAttachments_[i];
        } else {
            SetAttachment(static_cast<int>(i), slot.data->attachment);
        }
    }
}

void Skeleton::SetAttachment(int slot, int nameIndex) {
    Slot& s = slots_[static_cast<std::size_t>(slot)];
    // The name is kept beside the resolved pointer so that SetSkin can look it up again under
    // another skin.
    s.attachmentName = nameIndex;
    s.attachment = nameIndex >= 0 ? data_->GetAttachment(skin_, slot, nameIndex) : nullptr;
}

void Skeleton::UpdateWorldTransform() {
    if (turns_.size() != bones_.size()) turns_.resize(bones_.size());
    for (std::size_t i = 0; i < bones_.size(); ++i) {
        Bone& bone = bones_[i];
        // Most bones keep their rotation from frame to frame: its cosine and sine are kept
        // while it stays the same bit for bit.
        Turn& turn = turns_[i];
        if (!SameBits(turn.rotation, bone.rotation)) {
            const float r = bone.rotation * Mathf::Deg2Rad;
            turn.cs = std::cos(r);
            turn.sn = std::sin(r);
            turn.rotation = bone.rotation;
        }
        // For example, rotation 90 with scaleX 2 gives cs near 0 and sn near 1, so la is near 0
        // and lc near 2: the bone's x axis points up at twice its length.
        const float cs = turn.cs;
        const float sn = turn.sn;
        // Local matrix T(x, y) · R · S.
        const float la = cs * bone.scaleX, lb = -sn * bone.scaleY;
        const float lc = sn * bone.scaleX, ld = cs * bone.scaleY;
        if (bone.parent < 0) {
            bone.a = la;
            bone.b = lb;
            bone.c = lc;
            bone.d = ld;
            bone.worldX = bone.x;
            bone.worldY = bone.y;
            continue;
        }
        const Bone& p = bones_[static_cast<std::size_t>(bone.parent)];
        bone.a = p.a * la + p.b * lc;
        bone.b = p.a * lb + p.b * ld;
        bone.c = p.c * la + p.d * lc;
        bone.d = p.c * lb + p.d * ld;
        // With a parent at (10, 0) turned by 90 degrees (a 0, b -1, c 1, d 0), a child at local
        // (5, 0) lands at (10, 5).
        bone.worldX = p.a * bone.x + p.b * bone.y + p.worldX;
        bone.worldY = p.c * bone.x + p.d * bone.y + p.worldY;
    }
}

} // namespace engine
