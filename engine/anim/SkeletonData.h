#pragma once

#include "engine/anim/SkeletonClip.h"
#include "engine/render/Color.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Sprite;

/// A bone of the setup pose. Bones come parents first; the first is the root.
struct BoneData {
    std::string name;
    int parent = -1; ///< index into SkeletonData::bones, -1 for the root
    float x = 0;     ///< position in the parent's space, metres
    float y = 0;
    float rotation = 0; ///< degrees, counter-clockwise
    float scaleX = 1;
    float scaleY = 1;
    float length = 0;
};

/// A place a picture hangs on a bone; slots are kept in draw order (back to front).
struct SlotData {
    std::string name;
    int bone = 0;
    /// Setup attachment as an index into `attachmentNames`, or -1 for none.
    int attachment = -1;
    Color color = Color::white();
    /// Every attachment name any skin or timeline uses for this slot.
    std::vector<std::string> attachmentNames;
};

/// A picture on a slot: a sprite placed with its pivot at (x, y) of its bone's space.
struct Attachment {
    std::string name;
    std::string atlasName;
    std::string spriteName;
    /// The atlas sprite, or a placeholder of the attachment's size when the atlas lacks it.
    const Sprite* sprite = nullptr;
    float x = 0;
    float y = 0;
    float rotation = 0;
    float scaleX = 1;
    float scaleY = 1;
    /// Size in metres at scale 1.
    float width = 0;
    float height = 0;
};

/// The pictures a skin puts on each slot: for slot s and attachment name index n,
/// `slots[s][n]` indexes SkeletonData::attachments, or is -1 when the skin has none.
struct SkinData {
    std::string name;
    std::vector<std::vector<int>> slots;
};

/// A skeleton as read from its file (docs/formats/skeleton.md): bones, slots, skins and
/// animations. Shared read-only by every SkeletonAnimation that shows it; the cache owns
/// loaded ones for the run.
class SkeletonData {
public:
    /// The skeleton of the asset `name` ("Skeletons/angler"), loaded on first use and cached.
    /// nullptr when missing or malformed (logged once; later calls return nullptr quietly
    /// until the asset folders change, Resources::Generation, when it is looked for again).
    static const SkeletonData* Load(std::string_view name);
    /// Reads a skeleton description. `source` names it in messages. nullptr with `error` set
    /// to one line naming the element at fault when the text is not a valid skeleton. Sprites
    /// are looked up in their atlases when `resolveSprites` is set.
    static std::unique_ptr<SkeletonData> Parse(std::string_view json, std::string_view source,
                                               std::string& error, bool resolveSprites = true);
    /// Reads a skeleton description already held as JSON data (one made in code), as Parse
    /// reads its text.
    static std::unique_ptr<SkeletonData> Read(const nlohmann::json& description, std::string_view source,
                                              std::string& error, bool resolveSprites = true);
    /// Forgets every loaded skeleton; only when nothing shows one any more (between tests).
    static void ClearCache();

    /// The description's name (its file's when it names none).
    const std::string& name() const { return name_; }
    /// Bones parents first; slots back to front; skins with "default" first; every
    /// attachment of every skin; the animations.
    const std::vector<BoneData>& bones() const { return bones_; }
    const std::vector<SlotData>& slots() const { return slots_; }
    const std::vector<SkinData>& skins() const { return skins_; }
    const std::vector<Attachment>& attachments() const { return attachments_; }
    const std::vector<SkeletonClip>& animations() const { return animations_; }

    /// Index of the bone or slot `name`, or -1.
    int FindBone(std::string_view name) const;
    int FindSlot(std::string_view name) const;
    /// Index of the skin, or -1. The skin "default" is index 0.
    int FindSkin(std::string_view name) const;
    /// The animation `name`, or nullptr.
    const SkeletonClip* FindAnimation(std::string_view name) const;
    /// The attachment of `slot` under name index `nameIndex` in `skin`, falling back to the
    /// default skin; nullptr when neither has one.
    const Attachment* GetAttachment(int skin, int slot, int nameIndex) const;

private:
    friend class SkeletonParser;
    std::string name_;
    std::vector<BoneData> bones_;
    std::vector<SlotData> slots_;
    std::vector<SkinData> skins_;
    std::vector<Attachment> attachments_;
    std::vector<SkeletonClip> animations_;
};

} // namespace engine
