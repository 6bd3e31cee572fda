/*
 * Turns a JSON skeleton description into a SkeletonData and keeps loaded ones in a process-wide
 * cache. Load checks the cache, fetches the text and hands it to Parse, which makes JSON of it and
 * passes that to Read. Read runs a SkeletonParser that fills the new object section by section and
 * replaces names with indices as it goes, so each section relies on the ones before it. Problems
 * inside the parser travel as exceptions and become an error string and a nullptr in Parse or
 * Read. The lookups at the end serve both the parser, while the lists are still growing, and later
 * users of the finished data.
 */
#include "engine/anim/SkeletonData.h"

#include "engine/log/Log.h"
#include "engine/render/Atlases.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <unordered_map>

namespace engine {

using Json = nlohmann::json;

namespace {

// A description fault: the message names the element at fault.
struct FormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A loaded skeleton, or a failed load with the asset generation it failed in: the name is
// looked for again once the asset folders change.
struct Cached {
    // Null marks a failed load. Held by pointer, so a skeleton handed out by Load stays at its
    // address when the map rehashes.
    std::unique_ptr<SkeletonData> data;
    // Written on success too, but read only while `data` is null.
    uint64_t failedIn = 0;
};

std::unordered_map<std::string, Cached>& Cache() {
    static std::unordered_map<std::string, Cached> cache;
    return cache;
}

// Makes spellings of one asset share a cache entry: "Skeletons\Angler" and "skeletons/angler" give
// the same key. The cast to unsigned char is needed because tolower is undefined for negative char
// values.
std::string Key(std::string_view name) {
    std::string key(name);
    for (char& c : key) c = c == '\\' ? '/' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return key;
}

// An absent member and an explicit null both give `fallback`; a value of another type, such as the
// string "2", is an error and is not converted.
float Number(const Json& object, const char* member, float fallback, const std::string& where) {
    auto it = object.find(member);
    if (it == object.end() || it->is_null()) return fallback;
    if (!it->is_number()) throw FormatError(where + ": \"" + member + "\" is not a number");
    return it->get<float>();
}

// For members with no default: absent, null and non-text values all fail with the same message.
std::string Text(const Json& object, const char* member, const std::string& where) {
    auto it = object.find(member);
    if (it == object.end() || !it->is_string()) throw FormatError(where + ": \"" + member + "\" is missing");
    return it->get<std::string>();
}

const Json& Member(const Json& object, const char* member, Json::value_t type, const std::string& where) {
    static const Json empty = Json::object();
    static const Json emptyArray = Json::array();
    auto it = object.find(member);
    if (it == object.end() || it->is_null()) return type == Json::value_t::array ? emptyArray : empty;
    if (it->type() != type) throw FormatError(where + ": \"" + member + "\" has the wrong type");
    return *it;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Two hex digits make one channel, scaled from 0..255 to 0..1: "ff8000" gives 255/255 = 1, 128/255
// ≈ 0.502 and 0.
Color ParseColor(const Json& value, const std::string& where) {
    if (!value.is_string()) throw FormatError(where + ": colour is not a string");
    const std::string hex = value.get<std::string>();
    if (hex.size() != 8 && hex.size() != 6)
        throw FormatError(where + ": colour \"" + hex + "\" is not rrggbbaa");
    // Starting at 1 leaves alpha opaque when only six digits are given, since the loop then stops
    // after three channels.
    float channel[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i < hex.size() / 2; ++i) {
        const int hi = HexDigit(hex[2 * i]);
        const int lo = HexDigit(hex[2 * i + 1]);
        if (hi < 0 || lo < 0) throw FormatError(where + ": colour \"" + hex + "\" is not rrggbbaa");
        channel[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return {channel[0], channel[1], channel[2], channel[3]};
}

} // namespace

// Fills the SkeletonData it is given in place, as its friend. A throw leaves that object half
// filled, so the caller has to discard it.
class SkeletonParser {
public:
    SkeletonParser(SkeletonData& out, std::string source) : out_(out), source_(std::move(source)) {}

    // The order matters: slots look up bones, while skins and animations look up both bones or
    // slots by name. The skin tables come after the animations because timelines can still add
    // attachment names, and the tables are sized by the number of names.
    void Read(const Json& root, bool resolveSprites) {
        if (!root.is_object()) throw FormatError(source_ + ": not a JSON object");
        // A description without a format member is accepted; only a different value is refused.
        if (auto f = root.find("format"); f != root.end() && *f != "tidewick-skeleton") {
            throw FormatError(source_ + ": format is not tidewick-skeleton");
        }
        // A name that is present but not text makes value() throw a JSON exception, which
        // SkeletonData::Read catches.
        out_.name_ = root.value("name", source_);
        ReadBones(Member(root, "bones", Json::value_t::array, source_));
        ReadSlots(Member(root, "slots", Json::value_t::array, source_));
        ReadSkins(Member(root, "skins", Json::value_t::object, source_));
        ReadAnimations(Member(root, "animations", Json::value_t::object, source_));
        BuildSkinTables();
        if (resolveSprites) ResolveSprites();
    }

private:
    void ReadBones(const Json& bones) {
        if (bones.empty()) throw FormatError(source_ + ": a skeleton needs at least one bone");
        for (const Json& b : bones) {
            // Errors refer to the bone by its index until its name has been read, and by name from
            // then on.
            const std::string where = source_ + " bone " + std::to_string(out_.bones_.size());
            if (!b.is_object()) throw FormatError(where + ": not an object");
            BoneData bone;
            bone.name = Text(b, "name", where);
            const std::string at = source_ + " bone \"" + bone.name + "\"";
            if (out_.FindBone(bone.name) >= 0) throw FormatError(at + ": name used twice");
            if (auto p = b.find("parent"); p != b.end() && !p->is_null()) {
                if (!p->is_string()) throw FormatError(at + ": parent is not a name");
                // The search covers only bones already stored, so a parent always has a lower
                // index than its child. A bone naming itself or a later one fails here, which
                // rules out cycles.
                bone.parent = out_.FindBone(p->get<std::string>());
                if (bone.parent < 0)
                    throw FormatError(at + ": parent \"" + p->get<std::string>() + "\" is not before it");
            } else if (!out_.bones_.empty()) {
                // With this check, and the first bone unable to name any parent, there is exactly
                // one root and it is at index 0.
                throw FormatError(at + ": only the first bone may have no parent");
            }
            bone.x = Number(b, "x", 0, at);
            bone.y = Number(b, "y", 0, at);
            bone.rotation = Number(b, "rotation", 0, at);
            bone.scaleX = Number(b, "scaleX", 1, at);
            bone.scaleY = Number(b, "scaleY", 1, at);
            bone.length = Number(b, "length", 0, at);
            out_.bones_.push_back(std::move(bone));
        }
    }

    void ReadSlots(const Json& slots) {
        for (const Json& s : slots) {
            const std::string where = source_ + " slot " + std::to_string(out_.slots_.size());
            if (!s.is_object()) throw FormatError(where + ": not an object");
            SlotData slot;
            slot.name = Text(s, "name", where);
            const std::string at = source_ + " slot \"" + slot.name + "\"";
            if (out_.FindSlot(slot.name) >= 0) throw FormatError(at + ": name used twice");
            const std::string bone = Text(s, "bone", at);
            slot.bone = out_.FindBone(bone);
            if (slot.bone < 0) throw FormatError(at + ": no bone \"" + bone + "\"");
            if (auto c = s.find("color"); c != s.end() && !c->is_null()) slot.color = ParseColor(*c, at);
            // Stored before its attachment is read, because Intern reaches the slot through its
            // index in the list.
            out_.slots_.push_back(std::move(slot));
            if (auto a = s.find("attachment"); a != s.end() && !a->is_null()) {
                if (!a->is_string()) throw FormatError(at + ": attachment is not a name");
                const int index = static_cast<int>(out_.slots_.size() - 1);
                out_.slots_.back().attachment = Intern(index, a->get<std::string>());
            }
        }
    }

    void ReadSkins(const Json& skins) {
        // Index 0 is the default skin even when the description has none, because GetAttachment
        // falls back to that index. A described "default" fills this entry instead of adding a
        // second one.
        out_.skins_.push_back({"default", {}});
        // The JSON library keeps object members sorted by name, so skins after the default, and
        // animations likewise, are stored in name order and not in the order written.
        for (auto [skinName, slots] : skins.items()) {
            const std::string where = source_ + " skin \"" + skinName + "\"";
            if (!slots.is_object()) throw FormatError(where + ": not an object");
            int skin = 0;
            if (skinName != "default") {
                skin = static_cast<int>(out_.skins_.size());
                out_.skins_.push_back({skinName, {}});
            }
            for (auto [slotName, attachments] : slots.items()) {
                const int slot = out_.FindSlot(slotName);
                if (slot < 0) throw FormatError(where + ": no slot \"" + slotName + "\"");
                if (!attachments.is_object())
                    throw FormatError(where + " slot \"" + slotName + "\": not an object");
                for (auto [attName, a] : attachments.items()) {
                    ReadAttachment(skin, slot, attName, a, where + " attachment \"" + attName + "\"");
                }
            }
        }
    }

    void ReadAttachment(int skin, int slot, const std::string& name, const Json& a, const std::string& at) {
        if (!a.is_object()) throw FormatError(at + ": not an object");
        Attachment att;
        att.name = name;
        att.atlasName = Text(a, "atlas", at);
        att.spriteName = Text(a, "sprite", at);
        att.x = Number(a, "x", 0, at);
        att.y = Number(a, "y", 0, at);
        att.rotation = Number(a, "rotation", 0, at);
        att.scaleX = Number(a, "scaleX", 1, at);
        att.scaleY = Number(a, "scaleY", 1, at);
        att.width = Number(a, "width", 0, at);
        att.height = Number(a, "height", 0, at);
        // Only noted for now: the tables cannot be sized until all names are known. The
        // attachment's index is the list's size before the push below.
        placements_.push_back({skin, slot, Intern(slot, name), static_cast<int>(out_.attachments_.size())});
        out_.attachments_.push_back(std::move(att));
    }

    void ReadAnimations(const Json& animations) {
        for (auto [name, a] : animations.items()) {
            const std::string at = source_ + " animation \"" + name + "\"";
            if (!a.is_object()) throw FormatError(at + ": not an object");
            SkeletonClip clip;
            clip.name = name;
            // Taken as written and not derived from the keys; a missing duration is 0.
            clip.duration = Number(a, "duration", 0, at);
            if (clip.duration < 0) throw FormatError(at + ": negative duration");
            for (auto [boneName, timelines] : Member(a, "bones", Json::value_t::object, at).items()) {
                const int bone = out_.FindBone(boneName);
                const std::string where = at + " bone \"" + boneName + "\"";
                if (bone < 0) throw FormatError(at + ": no bone \"" + boneName + "\"");
                ReadKeys(clip, ClipTimeline::Kind::Rotate, bone, timelines, "rotate", where);
                ReadKeys(clip, ClipTimeline::Kind::Translate, bone, timelines, "translate", where);
                ReadKeys(clip, ClipTimeline::Kind::Scale, bone, timelines, "scale", where);
            }
            for (auto [slotName, timelines] : Member(a, "slots", Json::value_t::object, at).items()) {
                const int slot = out_.FindSlot(slotName);
                const std::string where = at + " slot \"" + slotName + "\"";
                if (slot < 0) throw FormatError(at + ": no slot \"" + slotName + "\"");
                ReadKeys(clip, ClipTimeline::Kind::Attachment, slot, timelines, "attachment", where);
                ReadKeys(clip, ClipTimeline::Kind::Color, slot, timelines, "color", where);
            }
            for (const Json& e : Member(a, "events", Json::value_t::array, at)) {
                if (!e.is_object()) throw FormatError(at + ": an event is not an object");
                clip.events.push_back({Number(e, "time", 0, at), Text(e, "name", at + " event")});
            }
            // Events may be written in any order; the stable sort keeps those with equal times in
            // their written order.
            std::stable_sort(clip.events.begin(), clip.events.end(),
                             [](const ClipEvent& x, const ClipEvent& y) { return x.time < y.time; });
            out_.animations_.push_back(std::move(clip));
        }
    }

    // Adds one timeline to `clip` for the property `member`. An absent or empty key list adds
    // none, so the clip does not key that property and every stored timeline has at least one key.
    void ReadKeys(SkeletonClip& clip, ClipTimeline::Kind kind, int target, const Json& timelines,
                  const char* member, const std::string& at) {
        if (!timelines.is_object()) throw FormatError(at + ": not an object");
        const Json& keys = Member(timelines, member, Json::value_t::array, at);
        if (keys.empty()) return;
        ClipTimeline t;
        t.kind = kind;
        t.target = target;
        const std::string where = at + " " + member;
        for (const Json& k : keys) {
            if (!k.is_object()) throw FormatError(where + ": a key is not an object");
            ClipKey key;
            key.time = Number(k, "time", 0, where);
            switch (kind) {
            case ClipTimeline::Kind::Rotate:
                key.value[0] = Number(k, "angle", 0, where);
                break;
            case ClipTimeline::Kind::Translate:
                key.value = {Number(k, "x", 0, where), Number(k, "y", 0, where), 0, 0};
                break;
            // A left-out axis means 1, the unscaled size, where the other numeric keys default to
            // 0.
            case ClipTimeline::Kind::Scale:
                key.value = {Number(k, "x", 1, where), Number(k, "y", 1, where), 0, 0};
                break;
            case ClipTimeline::Kind::Attachment: {
                auto n = k.find("name");
                if (n != k.end() && !n->is_null() && !n->is_string())
                    throw FormatError(where + ": name is not text");
                // A key with no name, or a null one, stores -1 and so shows nothing. Other names
                // become the slot's name index, kept as a float because all kinds of key share one
                // value array.
                key.value[0] = n == k.end() || n->is_null() ? -1.0f : static_cast<float>(Intern(target, *n));
                break;
            }
            case ClipTimeline::Kind::Color: {
                auto c = k.find("color");
                if (c == k.end()) throw FormatError(where + ": a key has no colour");
                const Color col = ParseColor(*c, where);
                key.value = {col.r, col.g, col.b, col.a};
                break;
            }
            }
            t.keys.push_back(key);
        }
        std::stable_sort(t.keys.begin(), t.keys.end(),
                         [](const ClipKey& x, const ClipKey& y) { return x.time < y.time; });
        clip.timelines.push_back(std::move(t));
    }

    // Gives the index of `name` in this slot's own list, adding it when new: "hat", "hook", "hat"
    // return 0, 1, 0. Names are never removed or reordered, so indices already stored in keys and
    // placements stay right. The same name on another slot can have a different index.
    int Intern(int slot, const std::string& name) {
        auto& names = out_.slots_[static_cast<std::size_t>(slot)].attachmentNames;
        auto it = std::find(names.begin(), names.end(), name);
        if (it != names.end()) return static_cast<int>(it - names.begin());
        names.push_back(name);
        return static_cast<int>(names.size() - 1);
    }

    // Gives every skin a table of the same shape, filled with -1, then writes in the placements.
    // With two names on a slot and a skin that places only the second, as attachment 5, that row
    // becomes {-1, 5}.
    void BuildSkinTables() {
        for (SkinData& skin : out_.skins_) {
            skin.slots.resize(out_.slots_.size());
            for (std::size_t s = 0; s < out_.slots_.size(); ++s) {
                skin.slots[s].assign(out_.slots_[s].attachmentNames.size(), -1);
            }
        }
        for (const Placement& p : placements_) {
            out_.skins_[static_cast<std::size_t>(p.skin)]
                .slots[static_cast<std::size_t>(p.slot)][static_cast<std::size_t>(p.name)] = p.attachment;
        }
    }

    // A missing picture does not fail the load: the attachment gets a placeholder and all missing
    // ones are reported in a single log line. When this step is skipped, the sprites stay nullptr.
    void ResolveSprites() {
        std::string missing;
        for (Attachment& a : out_.attachments_) {
            // Atlases live in the "Atlases" folder; a name with a folder is taken as it is.
            const std::string asset =
                a.atlasName.find('/') == std::string::npos ? "Atlases/" + a.atlasName : a.atlasName;
            const Atlas* atlas = Atlases::Get(asset);
            a.sprite = atlas ? atlas->FindSprite(a.spriteName) : nullptr;
            if (a.sprite) continue;
            // Still drawn, as a plain box of its size, so a missing picture shows.
            a.sprite = Sprite::Placeholder(a.width, a.height, Color(1, 0, 1, 1));
            missing += (missing.empty() ? "" : ", ") + a.atlasName + "/" + a.spriteName;
        }
        if (!missing.empty()) Log::Error("Skeleton " + source_ + ": no sprite for " + missing);
    }

    // Skin and slot are indices into their lists, `name` indexes the slot's attachmentNames and
    // `attachment` the skeleton's attachments.
    struct Placement {
        int skin, slot, name, attachment;
    };

    SkeletonData& out_;
    std::string source_;
    std::vector<Placement> placements_;
};

const SkeletonData* SkeletonData::Load(std::string_view name) {
    auto& cache = Cache();
    std::string key = Key(name);
    // Read before loading, so if the generation moves on during a failed load, the next call tries
    // again.
    const uint64_t generation = Resources::Generation();
    if (auto it = cache.find(key); it != cache.end()) {
        // A loaded skeleton is returned whatever the generation; a failure is repeated quietly
        // only within the generation it happened in.
        if (it->second.data || it->second.failedIn == generation) return it->second.data.get();
    }
    std::unique_ptr<SkeletonData> data;
    if (std::optional<std::string> text = Resources::LoadText(name)) {
        std::string error;
        data = Parse(*text, name, error);
        if (!data) Log::Error("Skeleton " + error);
    } else {
        Log::Error("Skeleton " + std::string(name) + " could not be loaded");
    }
    // An entry already here can only be an old failure with null data, so overwriting it never
    // destroys a skeleton that was handed out. `key` is moved from and must not be used after
    // this.
    Cached& entry = cache[std::move(key)];
    entry.data = std::move(data);
    entry.failedIn = generation;
    return entry.data.get();
}

// Catches only syntax errors here; faults in the content are reported by Read.
std::unique_ptr<SkeletonData> SkeletonData::Parse(std::string_view json, std::string_view source,
                                                  std::string& error, bool resolveSprites) {
    Json root;
    try {
        root = Json::parse(json);
    } catch (const Json::exception& e) {
        error = std::string(source) + ": " + e.what();
        return nullptr;
    }
    return Read(root, source, error, resolveSprites);
}

// `error` is written only on failure, and the half-filled data is destroyed on those returns.
// Parser messages already start with the source, so it is added only to the JSON library's own.
std::unique_ptr<SkeletonData> SkeletonData::Read(const Json& description, std::string_view source,
                                                 std::string& error, bool resolveSprites) {
    auto data = std::make_unique<SkeletonData>();
    try {
        SkeletonParser(*data, std::string(source)).Read(description, resolveSprites);
    } catch (const FormatError& e) {
        error = e.what();
        return nullptr;
    } catch (const Json::exception& e) {
        error = std::string(source) + ": " + e.what();
        return nullptr;
    }
    return data;
}

// Forgets failures as well, so the next Load looks for the asset again even in the same
// generation. Pointers from earlier Loads dangle afterwards.
void SkeletonData::ClearCache() { Cache().clear(); }

// A linear search with exact, case-sensitive matching, unlike the cache key. The parser also uses
// it to detect duplicates, so names in a parsed skeleton are unique.
int SkeletonData::FindBone(std::string_view name) const {
    for (std::size_t i = 0; i < bones_.size(); ++i) {
        if (bones_[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

int SkeletonData::FindSlot(std::string_view name) const {
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        if (slots_[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

int SkeletonData::FindSkin(std::string_view name) const {
    for (std::size_t i = 0; i < skins_.size(); ++i) {
        if (skins_[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

// The pointer goes into the animation list, so it lives as long as this SkeletonData.
const SkeletonClip* SkeletonData::FindAnimation(std::string_view name) const {
    for (const SkeletonClip& a : animations_) {
        if (a.name == name) return &a;
    }
    return nullptr;
}

// A negative `nameIndex` means no attachment is shown and gives nullptr without trying the
// fallback.
const Attachment* SkeletonData::GetAttachment(int skin, int slot, int nameIndex) const {
    if (slot < 0 || nameIndex < 0) return nullptr;
    const auto s = static_cast<std::size_t>(slot);
    const auto n = static_cast<std::size_t>(nameIndex);
    // Tries the asked skin, then the default. If skin 2 holds -1 for the slot and name while skin
    // 0 holds 7, the result is attachment 7. An invalid skin, such as -1 from FindSkin, is skipped
    // and uses the default alone.
    for (int k : {skin, 0}) {
        if (k < 0 || static_cast<std::size_t>(k) >= skins_.size()) continue;
        const auto& table = skins_[static_cast<std::size_t>(k)].slots;
        // Bounds are tested before the entry is read, so an unknown slot or name index ends in
        // nullptr.
        if (s < table.size() && n < table[s].size() && table[s][n] >= 0) {
            return &attachments_[static_cast<std::size_t>(table[s][n])];
        }
    }
    return nullptr;
}

} // namespace engine
