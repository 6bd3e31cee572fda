/*
 * Builds skeleton data from art descriptions and the roster, checks it and writes it as JSON.
 * BuildSkeletons takes the angler skeletons as described and has BossSkeleton and FishSkeleton
 * generate descriptions for the rest; all of them then pass through ResolveSkeleton. That fills in
 * defaults and checks references in a fixed order of bones, slots, skins, setup attachments and
 * animations, because each step looks up names that earlier steps put in the shared Names. A
 * broken reference throws, so no skeleton with one reaches WriteSkeleton from here.
 */
#include "tools/artgen/SkeletonWriter.h"

#include "tools/artgen/Desc.h"

#include <fstream>
#include <map>
#include <set>
#include <stdexcept>

namespace artgen {

namespace {

using nlohmann::json;

// AtlasResource adds this prefix and AtlasOfResource strips it, so the two stay inverse as long as
// both use this constant.
constexpr const char* kAtlasFolder = "Atlases/";

// Returns a reference into `atlases`, so the vector must outlive it and must not be resized
// meanwhile.
const Atlas& FindAtlas(const std::vector<Atlas>& atlases, const std::string& name) {
    for (const Atlas& a : atlases) {
        if (a.name == name) return a;
    }
    throw std::runtime_error("no atlas named '" + name + "'");
}

// Fills an attachment's defaults and its size in metres from the sprite it shows.
json ResolveAttachment(const json& in, const std::string& defaultAtlas, const std::vector<Atlas>& atlases,
                       const std::string& where) {
    // An attachment may name its own atlas; otherwise it uses the one given for the whole
    // skeleton.
    std::string atlasName = Str(in, "atlas", defaultAtlas), sprite = in.at("sprite").get<std::string>();
    const Atlas& atlas = FindAtlas(atlases, atlasName);
    const PlacedSprite* s = atlas.Find(sprite);
    if (!s) throw std::runtime_error(where + ": atlas " + atlasName + " has no sprite '" + sprite + "'");
    // Size is pixels divided by the atlas's pixels per unit: a 256 pixel wide sprite at 100 per
    // unit is 2.56 m. The attachment's scale is kept apart from it and applied when drawing.
    // Members of the input not listed here are dropped.
    return {{"atlas", AtlasResource(atlasName)},
            {"sprite", sprite},
            {"x", Num(in, "x", 0)},
            {"y", Num(in, "y", 0)},
            {"rotation", Num(in, "rotation", 0)},
            {"scaleX", Num(in, "scaleX", 1)},
            {"scaleY", Num(in, "scaleY", 1)},
            {"width", s->rect.w / atlas.pixelsPerUnit},
            {"height", s->rect.h / atlas.pixelsPerUnit}};
}

// Accepts times that rise or repeat, from 0 up to the duration. An empty list passes.
void CheckKeys(const json& keys, double duration, const std::string& where) {
    double last = -1;
    for (const json& k : keys) {
        double t = k.at("time").get<double>();
        // The small tolerance lets a key sit on the very end of the animation even when its time
        // carries a rounding error.
        if (t < last || t < 0 || t > duration + 1e-9) {
            throw std::runtime_error(where + ": key times must rise within 0.." + std::to_string(duration));
        }
        last = t;
    }
}

} // namespace

namespace {

// Names already seen while resolving one skeleton, for checking later references.
struct Names {
    std::set<std::string> bones, slots;
    // Collected over all skins together, so a name counts as known for a slot once any skin
    // provides it.
    std::map<std::string, std::set<std::string>> attachmentsOfSlot;
};

// Keeps the listed order and writes out every default, so that a reader such as MakePose can fetch
// each member without a fallback.
json ResolveBones(const std::string& name, const json& d, Names& n) {
    json bones = json::array();
    for (const json& b : d.at("bones")) {
        std::string bn = b.at("name");
        json parent = b.contains("parent") ? b.at("parent") : json(nullptr);
        // Only bones already listed are in the set, so this also rules out cycles and a bone that
        // is its own parent. Readers can then compute world positions in one pass.
        if (!parent.is_null() && !n.bones.count(parent.get<std::string>())) {
            throw std::runtime_error(name + ": bone '" + bn + "' names parent '" + parent.get<std::string>() +
                                     "' that is not listed before it");
        }
        if (!n.bones.insert(bn).second) throw std::runtime_error(name + ": bone '" + bn + "' appears twice");
        bones.push_back({{"name", bn},
                         {"parent", parent},
                         {"x", Num(b, "x", 0)},
                         {"y", Num(b, "y", 0)},
                         {"rotation", Num(b, "rotation", 0)},
                         {"scaleX", Num(b, "scaleX", 1)},
                         {"scaleY", Num(b, "scaleY", 1)},
                         {"length", Num(b, "length", 0)}});
    }
    return bones;
}

// Needs the bone names from ResolveBones. The order of the slots is preserved because it is the
// drawing order: later slots cover earlier ones.
json ResolveSlots(const std::string& name, const json& d, Names& n) {
    json slots = json::array();
    for (const json& s : d.at("slots")) {
        std::string sn = s.at("name"), bone = s.at("bone");
        if (!n.bones.count(bone)) {
            throw std::runtime_error(name + ": slot '" + sn + "' names missing bone '" + bone + "'");
        }
        n.slots.insert(sn);
        // A slot without an attachment gets an explicit null and starts out empty. The default
        // colour is opaque white.
        slots.push_back({{"name", sn},
                         {"bone", bone},
                         {"attachment", s.contains("attachment") ? s.at("attachment") : json(nullptr)},
                         {"color", Str(s, "color", "ffffffff")}});
    }
    return slots;
}

// Needs the slot names from ResolveSlots, and gathers the attachment names that the later checks
// rely on.
json ResolveSkins(const std::string& name, const json& d, const std::vector<Atlas>& atlases, Names& n) {
    std::string atlas = Str(d, "atlas", "Angler");
    json skins = json::object();
    for (const auto& [skinName, skin] : d.at("skins").items()) {
        json out = json::object();
        // A slot whose attachment list is empty leaves no entry in the skin, since `out[slot]`
        // first comes into being with its first attachment.
        for (const auto& [slot, atts] : skin.items()) {
            if (!n.slots.count(slot)) {
                throw std::runtime_error(name + ": skin '" + skinName + "' names missing slot '" + slot +
                                         "'");
            }
            for (const auto& [attName, att] : atts.items()) {
                out[slot][attName] =
                    ResolveAttachment(att, atlas, atlases, name + "/" + skinName + "/" + slot);
                n.attachmentsOfSlot[slot].insert(attName);
            }
        }
        skins[skinName] = std::move(out);
    }
    return skins;
}

// Must run after ResolveSkins, when every skin's attachments are known. It can't be part of
// ResolveSlots, because the skins themselves are checked against the slots.
void CheckSetupAttachments(const std::string& name, const json& slots, Names& n) {
    for (const json& s : slots) {
        const json& att = s.at("attachment");
        // For a slot that no skin mentions, the lookup creates an empty set, so any starting
        // attachment there is refused. That insertion is why `n` isn't const.
        if (!att.is_null() &&
            !n.attachmentsOfSlot[s.at("name").get<std::string>()].count(att.get<std::string>())) {
            throw std::runtime_error(name + ": slot '" + s.at("name").get<std::string>() +
                                     "' starts with attachment '" + att.get<std::string>() +
                                     "' that no skin has");
        }
    }
}

// Checks the bone timelines and copies them unchanged. An animation without "bones" yields an
// empty object rather than a missing member, which MakePose needs because it reads the member
// unconditionally.
json ResolveBoneTimelines(const std::string& where, const json& anim, double duration, const Names& n) {
    json out = json::object();
    if (!anim.contains("bones")) return out;
    for (const auto& [bone, timelines] : anim.at("bones").items()) {
        if (!n.bones.count(bone))
            throw std::runtime_error(where + ": timeline of missing bone '" + bone + "'");
        for (const auto& [kind, keys] : timelines.items()) {
            // Refusing unknown kinds makes a misspelt timeline an error instead of motion that
            // silently never plays.
            if (kind != "rotate" && kind != "translate" && kind != "scale") {
                throw std::runtime_error(where + ": unknown bone timeline '" + kind + "'");
            }
            CheckKeys(keys, duration, where + "/" + bone + "/" + kind);
        }
        out[bone] = timelines;
    }
    return out;
}

// Does the same for slots, and like the bone version returns an empty object when there is nothing
// to animate.
json ResolveSlotTimelines(const std::string& where, const json& anim, double duration, Names& n) {
    json out = json::object();
    if (!anim.contains("slots")) return out;
    for (const auto& [slot, timelines] : anim.at("slots").items()) {
        if (!n.slots.count(slot))
            throw std::runtime_error(where + ": timeline of missing slot '" + slot + "'");
        for (const auto& [kind, keys] : timelines.items()) {
            if (kind != "attachment" && kind != "color") {
                throw std::runtime_error(where + ": unknown slot timeline '" + kind + "'");
            }
            CheckKeys(keys, duration, where + "/" + slot + "/" + kind);
            // Only attachment keys refer to names; colour keys are done once their times are
            // checked.
            if (kind != "attachment") continue;
            for (const json& k : keys) {
                // A null name is allowed, as it hides the slot from that time on.
                if (!k.at("name").is_null() &&
                    !n.attachmentsOfSlot[slot].count(k.at("name").get<std::string>())) {
                    throw std::runtime_error(where + ": slot '" + slot + "' has no attachment '" +
                                             k.at("name").get<std::string>() + "'");
                }
            }
        }
        out[slot] = timelines;
    }
    return out;
}

// Runs last, since timelines may refer to any bone, slot or attachment.
json ResolveAnimations(const std::string& name, const json& d, Names& n) {
    json animations = json::object();
    for (const auto& [animName, anim] : d.at("animations").items()) {
        double duration = anim.at("duration").get<double>();
        std::string where = name + "/" + animName;
        // Events are optional and copied as they are, but their times obey the same rule as
        // timeline keys.
        json events = anim.contains("events") ? anim.at("events") : json::array();
        CheckKeys(events, duration, where + "/events");
        animations[animName] = {{"duration", duration},
                                {"bones", ResolveBoneTimelines(where, anim, duration, n)},
                                {"slots", ResolveSlotTimelines(where, anim, duration, n)},
                                {"events", events}};
    }
    return animations;
}

} // namespace

// `name` becomes the skeleton's name and also opens the error messages. The order of the calls
// matters, because each fills or reads `n`.
json ResolveSkeleton(const std::string& name, const json& d, const std::vector<Atlas>& atlases) {
    Names n;
    json bones = ResolveBones(name, d, n);
    json slots = ResolveSlots(name, d, n);
    json skins = ResolveSkins(name, d, atlases, n);
    CheckSetupAttachments(name, slots, n);
    json animations = ResolveAnimations(name, d, n);
    return {{"format", "tidewick-skeleton"},
            {"version", 1},
            {"name", name},
            {"bones", bones},
            {"slots", slots},
            {"skins", skins},
            {"animations", animations}};
}

namespace {

// Each pair is a time in seconds and an angle in degrees, added to the bone's setup rotation.
json Rot(std::initializer_list<std::pair<double, double>> keys) {
    json out = json::array();
    for (auto [t, a] : keys) out.push_back({{"time", t}, {"angle", a}});
    return out;
}

// Each triple is time, x, y. It serves both translate keys, which are offsets in metres, and scale
// keys, which are factors, so the resting value is 0 for the one and 1 for the other.
json Vec(std::initializer_list<std::tuple<double, double, double>> keys) {
    json out = json::array();
    for (auto [t, x, y] : keys) out.push_back({{"time", t}, {"x", x}, {"y", y}});
    return out;
}

// A boss: its picture on one bone, a "mouth" bone where the hook is held, and the four
// animations of the fight.
json BossSkeleton(const std::string& key, const json& d) {
    // The point is in metres from the "body" bone. As "mouth" is a child of "body", it follows the
    // body through each animation.
    std::vector<double> mouth = Nums(d, "mouthPoint");
    if (mouth.size() != 2)
        throw std::runtime_error("bosses.json: '" + key + "' needs \"mouthPoint\": [x, y]");
    // This is a description in the short input form; ResolveSkeleton supplies the missing members.
    // The slot, its attachment and the sprite hang together by `key`, so the "Bosses" atlas must
    // hold a sprite of that name. "attack" starts displaced at x = -0.3, passes 0.05 at 0.125 s,
    // reaches 0.4 at 0.25 s and is back at rest at 0.6 s. The other three start and end at rest.
    return {{"atlas", "Bosses"},
            {"bones",
             {{{"name", "bone"}},
              {{"name", "body"}, {"parent", "bone"}},
              {{"name", "mouth"}, {"parent", "body"}, {"x", mouth[0]}, {"y", mouth[1]}}}},
            {"slots", {{{"name", "body"}, {"bone", "body"}, {"attachment", key}}}},
            {"skins", {{"default", {{"body", {{key, {{"sprite", key}}}}}}}}},
            {"animations",
             {{"attack",
               {{"duration", 0.6},
                {"bones",
                 {{"body",
                   {{"translate", Vec({{0, -0.3, 0}, {0.25, 0.4, 0}, {0.6, 0, 0}})},
                    {"scale", Vec({{0, 1, 1}, {0.25, 1.08, 0.95}, {0.6, 1, 1}})}}}}}}},
              {"pull",
               {{"duration", 0.8},
                {"bones",
                 {{"body",
                   {{"rotate", Rot({{0, 0}, {0.2, -4}, {0.4, 0}, {0.6, 4}, {0.8, 0}})},
                    {"translate", Vec({{0, 0, 0}, {0.4, -0.15, 0}, {0.8, 0, 0}})}}}}}}},
              {"hurt",
               {{"duration", 0.3},
                {"bones",
                 {{"body",
                   {{"scale", Vec({{0, 1, 1}, {0.08, 0.92, 1.08}, {0.18, 1.05, 0.95}, {0.3, 1, 1}})},
                    {"translate", Vec({{0, 0, 0}, {0.08, -0.2, 0}, {0.3, 0, 0}})}}}}},
                {"slots",
                 {{"body",
                   {{"color",
                     {{{"time", 0}, {"color", "ffffffff"}},
                      {{"time", 0.05}, {"color", "ff9a9aff"}},
                      {{"time", 0.3}, {"color", "ffffffff"}}}}}}}}}},
              {"fly",
               {{"duration", 1.0},
                {"bones",
                 {{"body",
                   {{"rotate", Rot({{0, 0}, {0.25, 6}, {0.5, 0}, {0.75, -6}, {1.0, 0}})},
                    {"translate", Vec({{0, 0, 0}, {0.5, 0, 0.2}, {1.0, 0, 0}})}}}}}}}}}};
}

// A fish: its picture on one bone; the gold animations swap in the gold picture.
json FishSkeleton(const std::string& key) {
    // The "Fishes" atlas must hold both pictures, for example "cod" and "cod_gold", or
    // ResolveAttachment throws.
    std::string gold = key + "_gold";
    // One key at time 0 holds for the whole animation. The plain animations set their picture too,
    // so playing one after a gold one brings the plain picture back.
    auto att = [](const std::string& n) { return json::array({{{"time", 0}, {"name", n}}}); };
    // The first and last keys match, so the motion can repeat without a jump. The same goes for
    // `wriggle`.
    json swim{{"body",
               {{"rotate", Rot({{0, 0}, {0.25, 2}, {0.75, -2}, {1.0, 0}})},
                {"scale", Vec({{0, 1, 1}, {0.5, 0.97, 1.02}, {1.0, 1, 1}})}}}};
    json wriggle{{"body", {{"rotate", Rot({{0, 0}, {0.15, 8}, {0.3, -8}, {0.45, 8}, {0.6, 0}})}}}};
    // The four animations are two motions times two pictures. The setup pose shows the plain one.
    return {
        {"atlas", "Fishes"},
        {"bones", {{{"name", "bone"}}, {{"name", "body"}, {"parent", "bone"}}}},
        {"slots", {{{"name", "body"}, {"bone", "body"}, {"attachment", key}}}},
        {"skins", {{"default", {{"body", {{key, {{"sprite", key}}}, {gold, {{"sprite", gold}}}}}}}}},
        {"animations",
         {{"move", {{"duration", 1.0}, {"bones", swim}, {"slots", {{"body", {{"attachment", att(key)}}}}}}},
          {"moveGold",
           {{"duration", 1.0}, {"bones", swim}, {"slots", {{"body", {{"attachment", att(gold)}}}}}}},
          {"normal",
           {{"duration", 0.6}, {"bones", wriggle}, {"slots", {{"body", {{"attachment", att(key)}}}}}}},
          {"normalGold",
           {{"duration", 0.6}, {"bones", wriggle}, {"slots", {{"body", {{"attachment", att(gold)}}}}}}}}}};
}

} // namespace

// "Fishes" becomes "Atlases/Fishes".
std::string AtlasResource(const std::string& atlas) { return kAtlasFolder + atlas; }

std::string AtlasOfResource(const std::string& resource) {
    const std::string folder = kAtlasFolder;
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // prefix test. A name without the folder comes back unchanged.
    return resource.rfind(folder, 0) == 0 ? resource.substr(folder.size()) : resource;
}

// The result holds the angler skeletons first, then bosses and fish in roster order. The first
// invalid one throws and ends the whole build.
std::vector<SkeletonFile> BuildSkeletons(const ArtInputs& in, const std::vector<Atlas>& atlases) {
    std::vector<SkeletonFile> out;
    for (const auto& [name, d] : in.Describe("angler", "skeletons").items()) {
        out.push_back({name, ResolveSkeleton(name, d, atlases)});
    }
    for (const auto& boss : in.roster.at("bosses")) {
        // `key` finds the description and the sprites, while `prefab` names the skeleton and so
        // its file. The two needn't be equal.
        std::string key = boss.at("key"), prefab = boss.at("prefabName");
        out.push_back(
            {prefab, ResolveSkeleton(prefab, BossSkeleton(key, in.Describe("bosses", key)), atlases)});
    }
    for (const auto& fish : in.roster.at("fish")) {
        std::string key = fish.at("key"), prefab = fish.at("prefabName");
        out.push_back({prefab, ResolveSkeleton(prefab, FishSkeleton(key), atlases)});
    }
    return out;
}

// Replaces an existing file of that name. `dir` must already exist, because opening the stream
// doesn't create folders.
void WriteSkeleton(const SkeletonFile& skeleton, const std::string& dir) {
    std::string path = dir + "/" + skeleton.name + ".json";
    std::ofstream out(path);
    out << skeleton.data.dump(1) << "\n";
    // A stream that failed to open stays failed through the write, so this one test covers that
    // case as well.
    if (!out) throw std::runtime_error("cannot write " + path);
}

} // namespace artgen
