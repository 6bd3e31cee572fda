/*
 * Feeds small hand-written skeletons to ResolveSkeleton and checks the completed result, the
 * refusal of broken references and the poses computed from it. One valid description serves as the
 * base: it is resolved as it stands in the first case, and the broken cases each change a single
 * place in it. The pose case goes a step further and passes the resolved skeleton on to
 * BoneWorldPosition. Colour parsing is checked here as well.
 */
#include "tools/artgen/SkeletonWriter.h"

#include "tools/artgen/Color.h"
#include "tools/artgen/SkeletonPreview.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

namespace artgen {
namespace {

using nlohmann::json;

// The sprite is 50 by 20 pixels at 100 pixels per unit, so an attachment that shows it must come
// out 0.5 wide and 0.2 high.
std::vector<Atlas> OneSpriteAtlas() {
    Atlas a;
    a.name = "Parts";
    a.pixelsPerUnit = 100;
    a.image = Canvas(64, 64);
    a.sprites.push_back({"part", {0, 0, 50, 20}, 0.5, 0.5, std::nullopt});
    std::vector<Atlas> v;
    v.push_back(std::move(a));
    return v;
}

// Has to stay valid, or the broken cases below would throw for the wrong reason. Fields such as
// scales, slot colour and events are left out on purpose, so that their defaults can be seen.
json Minimal() {
    return json::parse(R"({
      "atlas": "Parts",
      "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "x": 1, "rotation": 30}],
      "slots": [{"name": "s", "bone": "arm", "attachment": "a"}],
      "skins": {"default": {"s": {"a": {"sprite": "part", "x": 0.2}}}},
      "animations": {"wave": {"duration": 1.0,
         "bones": {"arm": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 45}]}},
         "slots": {"s": {"attachment": [{"time": 0.5, "name": null}]}}}}
    })");
}

TEST(ResolveSkeleton, FillsDefaultsAndAttachmentSizes) {
    json s = ResolveSkeleton("t", Minimal(), OneSpriteAtlas());
    const json& arm = s.at("bones").at(1);
    EXPECT_EQ(arm.at("parent"), "root");
    EXPECT_EQ(arm.at("scaleX"), 1.0);
    // A root gets an explicit null parent, so the key can be read for any bone.
    EXPECT_TRUE(s.at("bones").at(0).at("parent").is_null());
    const json& att = s.at("skins").at("default").at("s").at("a");
    // The skeleton names its atlas once at the top. Resolving copies it into the attachment as a
    // full resource path.
    EXPECT_EQ(att.at("atlas"), "Atlases/Parts");
    EXPECT_DOUBLE_EQ(att.at("width").get<double>(), 0.5);
    EXPECT_DOUBLE_EQ(att.at("height").get<double>(), 0.2);
    EXPECT_DOUBLE_EQ(att.at("x").get<double>(), 0.2);
    EXPECT_EQ(s.at("slots").at(0).at("color"), "ffffffff");
    EXPECT_TRUE(s.at("animations").at("wave").at("events").is_array());
}

struct BrokenCase {
    const char* name;
    const char* pointer;
    json value;
};

class ResolveSkeletonRejects : public testing::TestWithParam<BrokenCase> {};

TEST_P(ResolveSkeletonRejects, NamesTheBrokenReference) {
    json d = Minimal();
    // Assigning through a JSON pointer replaces a value that is there and adds a member that is
    // not. That is how one table covers both a changed bone name and an extra timeline for a bone
    // called leg.
    d[json::json_pointer(GetParam().pointer)] = GetParam().value;
    EXPECT_THROW(ResolveSkeleton("t", d, OneSpriteAtlas()), std::runtime_error);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ResolveSkeletonRejects,
    testing::Values(BrokenCase{"parent_after_child", "/bones/1/parent", "later"},
                    BrokenCase{"slot_on_missing_bone", "/slots/0/bone", "leg"},
                    BrokenCase{"missing_sprite", "/skins/default/s/a/sprite", "nothing"},
                    BrokenCase{"missing_atlas", "/skins/default/s/a/atlas", "Nowhere"},
                    BrokenCase{"setup_attachment_not_in_skin", "/slots/0/attachment", "b"},
                    BrokenCase{"keys_out_of_order", "/animations/wave/bones/arm/rotate/1/time", -0.5},
                    BrokenCase{"key_after_the_end", "/animations/wave/bones/arm/rotate/1/time", 2.0},
                    BrokenCase{"timeline_of_missing_bone", "/animations/wave/bones/leg",
                               json::parse(R"({"rotate": [{"time": 0, "angle": 1}]})")},
                    BrokenCase{"unknown_timeline", "/animations/wave/bones/arm/shear", json::array()},
                    BrokenCase{"attachment_key_not_in_skin", "/animations/wave/slots/s/attachment/0/name",
                               "zzz"}),
    [](const testing::TestParamInfo<BrokenCase>& i) { return std::string(i.param.name); });

TEST(ColorHex, ParsesBothLengthsAndRejectsTheRest) {
    Color c = Color::Hex("#ff8000");
    EXPECT_DOUBLE_EQ(c.r, 1.0);
    // Hex 80 is 128, and dividing by 255 rather than 256 makes ff exactly 1.
    EXPECT_NEAR(c.g, 128 / 255.0, 1e-9);
    EXPECT_DOUBLE_EQ(c.a, 1.0);
    EXPECT_NEAR(Color::Hex("#00000080").a, 128 / 255.0, 1e-9);
    // In turn: no leading #, too few digits, letters that are not hex, too many digits, and
    // nothing at all.
    for (const char* bad : {"ff8000", "#ff80", "#gg0000", "#ff8000ff00", ""}) {
        EXPECT_THROW(Color::Hex(bad), std::invalid_argument) << bad;
    }
}

} // namespace
} // namespace artgen

namespace artgen {
namespace {

// The preview's pose maths is the reference the game's runtime follows: a child bone is placed
// in its parent's turned and scaled space, and timelines add to (or scale) the setup pose.
TEST(SkeletonPose, ChildBonesFollowTheirParentsAndTheTimelines) {
    json d = json::parse(R"({
      "atlas": "Parts",
      "bones": [{"name": "root"},
                {"name": "arm", "parent": "root", "x": 1, "rotation": 90, "scaleX": 2},
                {"name": "tip", "parent": "arm", "x": 0.5}],
      "slots": [{"name": "s", "bone": "tip", "attachment": "a"}],
      "skins": {"default": {"s": {"a": {"sprite": "part"}}}},
      "animations": {"turn": {"duration": 2.0,
         "bones": {"arm": {"rotate": [{"time": 0, "angle": 0}, {"time": 2, "angle": -90}],
                           "translate": [{"time": 0, "x": 0, "y": 0}, {"time": 2, "x": 0, "y": 2}]}}}}
    })");
    json s = ResolveSkeleton("t", d, OneSpriteAtlas());
    double x = 0, y = 0;
    // An empty list of animations gives the setup pose. The tip's offset of 0.5 is doubled by the
    // arm's scaleX.
    BoneWorldPosition(s, {}, "tip", x, y);
    // Setup: the arm points up and is stretched twice along its own x, so the tip is 1 m above it.
    EXPECT_NEAR(x, 1.0, 1e-9);
    EXPECT_NEAR(y, 1.0, 1e-9);
    // At 1 s of 2 the added angle is -45, which with the setup's 90 leaves 45 degrees. The arm has
    // moved to (1, 1), and the tip lies one unit from there along that angle.
    BoneWorldPosition(s, {{"turn", 1.0}}, "tip", x, y);
    // Half way: turned back by 45 degrees and lifted by 1 m.
    EXPECT_NEAR(x, 1.0 + std::cos(M_PI / 4), 1e-9);
    EXPECT_NEAR(y, 1.0 + std::sin(M_PI / 4), 1e-9);
    // The time is held at the last key and does not wrap round: 90 - 90 leaves the arm level at
    // (1, 2), with the tip one unit to its right.
    BoneWorldPosition(s, {{"turn", 5.0}}, "tip", x, y);
    // Past the end the last key holds.
    EXPECT_NEAR(x, 2.0, 1e-9);
    EXPECT_NEAR(y, 2.0, 1e-9);
}

} // namespace
} // namespace artgen
