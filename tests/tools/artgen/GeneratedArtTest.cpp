/*
 * Paints the whole set of atlases and skeletons from the source art and the roster, then checks
 * the results in memory against what the game will ask for. Data flows one way: the inputs feed
 * the atlases, and both feed the skeletons. All three are shared by the cases, which only read
 * them, so the cases can run in any order. Lookups go by name and throw when nothing matches, so a
 * missing atlas or skeleton fails the case that needed it.
 */
#include "tools/artgen/ArtGenerator.h"
#include "tools/artgen/AtlasWriter.h"
#include "tools/artgen/SkeletonWriter.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace artgen {
namespace {

// The build passes this macro in as the folder that holds assets/art and
// assets/design/roster.json.
const std::string kSource = TIDEWICK_SOURCE_DIR;

// Painting everything takes a few seconds, so the whole art is made once for all cases here.
class GeneratedArt : public testing::Test {
protected:
    // GoogleTest calls this once before the first case of the suite. The order is fixed: the
    // atlases are painted from the inputs, and the skeletons need finished atlases because their
    // attachments take their sizes from the sprites.
    static void SetUpTestSuite() {
        inputs = std::make_unique<ArtInputs>(
            ArtInputs::Load(kSource + "/assets/art", kSource + "/assets/design/roster.json"));
        atlases = std::make_unique<std::vector<Atlas>>(BuildAtlases(*inputs, AllAtlasJobs()));
        skeletons = std::make_unique<std::vector<SkeletonFile>>(BuildSkeletons(*inputs, *atlases));
    }
    // Released in the reverse order of building, so nothing outlives the data it was made from.
    static void TearDownTestSuite() {
        skeletons.reset();
        atlases.reset();
        inputs.reset();
    }

    // A plain search that throws rather than returning null, so the cases can use the reference
    // without a check. GoogleTest reports the exception as a failure of the running case. The
    // reference is good until TearDownTestSuite.
    static const Atlas& AtlasNamed(const std::string& name) {
        for (const Atlas& a : *atlases) {
            if (a.name == name) return a;
        }
        throw std::runtime_error("no atlas " + name);
    }
    static const nlohmann::json& Skeleton(const std::string& name) {
        for (const SkeletonFile& s : *skeletons) {
            if (s.name == name) return s.data;
        }
        throw std::runtime_error("no skeleton " + name);
    }
    // The roster's picture names: atlas -> sprite names the game will ask for.
    static std::map<std::string, std::vector<std::string>> RosterSprites() {
        std::map<std::string, std::vector<std::string>> want;
        for (const auto& f : inputs->roster.at("fish")) {
            std::string k = f.at("key");
            // A fish with the key "cod" asks for cod and cod_gold in Fishes, and for cod and
            // cod_lock in FishIcons.
            want["Fishes"].insert(want["Fishes"].end(), {k, k + "_gold"});
            want["FishIcons"].insert(want["FishIcons"].end(), {k, k + "_lock"});
        }
        for (const auto& b : inputs->roster.at("bosses")) {
            std::string k = b.at("key");
            // Just the plain picture is listed here. The matching _flash sprite has its own case
            // below, which also compares the two.
            want["Bosses"].push_back(k);
            want["BossIcons"].insert(want["BossIcons"].end(), {k, k + "_lock"});
        }
        for (const auto& b : inputs->roster.at("boats")) {
            // Boats go by skinName, not by a key as fish and bosses do. The angler skeleton uses
            // the same name for its skins.
            std::string k = b.at("skinName");
            want["BoatIcons"].insert(want["BoatIcons"].end(), {k, k + "_lock"});
        }
        return want;
    }

    // Static because the suite's set-up runs without a fixture object, while GoogleTest makes a
    // new fixture for each case. They are null outside the span between set-up and tear-down.
    static inline std::unique_ptr<ArtInputs> inputs;
    static inline std::unique_ptr<std::vector<Atlas>> atlases;
    static inline std::unique_ptr<std::vector<SkeletonFile>> skeletons;
};

TEST_F(GeneratedArt, EveryRosterNameHasItsSprites) {
    for (const auto& [atlas, names] : RosterSprites()) {
        const Atlas& a = AtlasNamed(atlas);
        // EXPECT rather than ASSERT, so one run lists all the missing names of the roster instead
        // of stopping at the first.
        for (const std::string& n : names) EXPECT_NE(a.Find(n), nullptr) << atlas << "/" << n;
    }
}

TEST_F(GeneratedArt, BossFlashesCoverTheirBossExactly) {
    const Atlas& bosses = AtlasNamed("Bosses");
    for (const auto& b : inputs->roster.at("bosses")) {
        std::string k = b.at("key");
        const PlacedSprite* body = bosses.Find(k);
        const PlacedSprite* flash = bosses.Find(k + "_flash");
        // Both pointers are dereferenced below, so the case has to stop here if either sprite is
        // missing.
        ASSERT_TRUE(body && flash) << k;
        // Equal size and equal pivot mean the flash can replace the body at the same position
        // without a jump or an uncovered rim.
        EXPECT_EQ(body->rect.w, flash->rect.w) << k;
        EXPECT_EQ(body->rect.h, flash->rect.h) << k;
        EXPECT_DOUBLE_EQ(body->pivotX, flash->pivotX) << k;
        EXPECT_DOUBLE_EQ(body->pivotY, flash->pivotY) << k;
        int px[4];
        bosses.image.PixelAt(flash->rect.x + flash->rect.w / 2, flash->rect.y + flash->rect.h / 2, px);
        // The centre pixel stands for the whole flash. It is judged only where it is nearly solid,
        // since a boss may have a gap there. The sum must pass 750 of at most 765, so 251, 250,
        // 250 is white enough and 250, 250, 250 is not.
        if (px[3] > 200) {
            EXPECT_GT(px[0] + px[1] + px[2], 3 * 250) << k;
        }
    }
}

TEST_F(GeneratedArt, SeasAndInterfaceHaveTheirPieces) {
    for (int map = 0; map < 4; ++map) {
        // The sea atlases are numbered from 0, so the names run from Sea0 to Sea3.
        const Atlas& sea = AtlasNamed("Sea" + std::to_string(map));
        for (const char* n :
             {"bg", "layer2_a", "layer2_b", "layer3_a", "layer3_b", "fishrow_a", "bgfish_0", "surface"}) {
            EXPECT_NE(sea.Find(n), nullptr) << sea.name << "/" << n;
        }
    }
    for (const char* n : {"hook", "hook_gold", "bottle", "coin", "cash", "bubble", "sparkle", "splash_0",
                          "meter_plate", "coin_plate"}) {
        EXPECT_NE(AtlasNamed("Effects").Find(n), nullptr) << n;
    }
    for (const char* n : {"coin",
                          "cash",
                          "energy",
                          "upgrade_length",
                          "upgrade_capacity",
                          "upgrade_offline",
                          "settings",
                          "map",
                          "book",
                          "box",
                          "video",
                          "close",
                          "lock",
                          "check",
                          "music_on",
                          "music_off",
                          "vibration_on",
                          "vibration_off",
                          "hand",
                          "arrow_up"}) {
        EXPECT_NE(AtlasNamed("Icons").Find(n), nullptr) << n;
    }
    EXPECT_NE(AtlasNamed("Heads").Find("head_default"), nullptr);
    // The players' own portraits are in the head bundle.
    EXPECT_EQ(AtlasNamed("Heads").sprites.size(), 1u);
}

TEST_F(GeneratedArt, SpritesStayInsideTheirAtlasAndNeverOverlap) {
    for (const Atlas& a : *atlases) {
        EXPECT_LE(a.image.Width(), kMaxAtlasSide) << a.name;
        EXPECT_LE(a.image.Height(), kMaxAtlasSide) << a.name;
        for (size_t i = 0; i < a.sprites.size(); ++i) {
            const PixelRect& r = a.sprites[i].rect;
            // The right and bottom edges are exclusive: a sprite with x 900 and width 124 just
            // fits an atlas 1024 wide.
            EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.w <= a.image.Width() && r.y + r.h <= a.image.Height())
                << a.name << "/" << a.sprites[i].name;
            // Starting at i + 1 tests each pair once and never compares a sprite with itself.
            for (size_t j = i + 1; j < a.sprites.size(); ++j) {
                const PixelRect& o = a.sprites[j].rect;
                // Strict comparisons let neighbours touch. Spans 0 to 10 and 10 to 20 share an
                // edge, but 10 < 10 is false, so they do not count as overlapping.
                bool overlap = r.x < o.x + o.w && o.x < r.x + r.w && r.y < o.y + o.h && o.y < r.y + r.h;
                EXPECT_FALSE(overlap) << a.name << ": " << a.sprites[i].name << " / " << a.sprites[j].name;
            }
            if (const auto& b = a.sprites[i].border) {
                // The two borders must leave at least one pixel between them to stretch. At a
                // width of 20, borders of 9 and 10 pass, while 10 and 10 leave no middle and fail.
                EXPECT_LT(b->left + b->right, r.w) << a.sprites[i].name;
                EXPECT_LT(b->top + b->bottom, r.h) << a.sprites[i].name;
            }
        }
    }
}

// Visible pixels of a sprite and whether its four corners are clear.
struct Coverage {
    // A fraction from 0 to 1 of the sprite's rectangle, counting pixels with alpha above 128.
    double opaqueShare = 0;
    bool cornersClear = true;
};

// Reads the sprite through its rectangle in the atlas, so x and y here are relative to the sprite
// and need rect.x and rect.y added. The rectangle must not be empty, because its area is the
// divisor.
Coverage Measure(const Atlas& a, const PlacedSprite& s) {
    Coverage c;
    int opaque = 0;
    for (int y = 0; y < s.rect.h; ++y) {
        for (int x = 0; x < s.rect.w; ++x) opaque += a.image.AlphaAt(s.rect.x + x, s.rect.y + y) > 128;
    }
    c.opaqueShare = static_cast<double>(opaque) / (s.rect.w * s.rect.h);
    for (auto [x, y] :
         {std::pair{0, 0}, {s.rect.w - 1, 0}, {0, s.rect.h - 1}, {s.rect.w - 1, s.rect.h - 1}}) {
        // Alpha up to 8 of 255 still counts as clear, so a faint soft edge that reaches a corner
        // is accepted. A visible corner usually means a picture that was cut off or a background
        // that was left in.
        if (a.image.AlphaAt(s.rect.x + x, s.rect.y + y) > 8) c.cornersClear = false;
    }
    return c;
}

TEST_F(GeneratedArt, CreaturePicturesAreDrawnWithClearCorners) {
    for (const char* atlasName : {"Fishes", "FishIcons", "Bosses", "BossIcons", "BoatIcons"}) {
        const Atlas& a = AtlasNamed(atlasName);
        for (const PlacedSprite& s : a.sprites) {
            Coverage c = Measure(a, s);
            // For a sprite of 100 by 100 pixels this asks for more than 400 solid ones. The bound
            // is low so that thin shapes pass and only almost empty pictures fail.
            EXPECT_GT(c.opaqueShare, 0.04) << atlasName << "/" << s.name << " is nearly blank";
            EXPECT_TRUE(c.cornersClear) << atlasName << "/" << s.name;
        }
    }
}

TEST_F(GeneratedArt, GoldAndLockedVariantsDifferFromTheOriginal) {
    const Atlas& fishes = AtlasNamed("Fishes");
    const Atlas& icons = AtlasNamed("FishIcons");
    // Averages red, green and blue over the solid part of a sprite. Looking at every second pixel
    // in both directions reads about a quarter of them, which is enough for a mean.
    auto meanColour = [](const Atlas& a, const PlacedSprite& s, double out[3]) {
        double sum[3] = {0, 0, 0};
        int n = 0;
        for (int y = 0; y < s.rect.h; y += 2) {
            for (int x = 0; x < s.rect.w; x += 2) {
                int px[4];
                a.image.PixelAt(s.rect.x + x, s.rect.y + y, px);
                // Background and soft edges are left out, as they would pull the mean away from
                // the colour of the creature itself.
                if (px[3] < 200) continue;
                for (int k = 0; k < 3; ++k) sum[k] += px[k];
                ++n;
            }
        }
        // With no solid pixel at all the mean is 0, 0, 0 instead of a division by zero. Such a
        // picture then fails the gold check, because 0 is not above 60.
        for (int k = 0; k < 3; ++k) out[k] = n ? sum[k] / n : 0;
    };
    for (const auto& f : inputs->roster.at("fish")) {
        std::string k = f.at("key");
        double gold[3], lock[3];
        meanColour(fishes, *fishes.Find(k + "_gold"), gold);
        // Gold pictures are warm: clearly more red than blue.
        EXPECT_GT(gold[0], gold[2] + 60) << k;
        // The three means together must stay below 330, an average of 110 for each channel.
        meanColour(icons, *icons.Find(k + "_lock"), lock);
        // Silhouettes are dark enough that the species cannot be told apart by colour.
        EXPECT_LT(lock[0] + lock[1] + lock[2], 3 * 110) << k;
    }
}

TEST_F(GeneratedArt, AnglerSkeletonHasWhatTheGamePlays) {
    const nlohmann::json& s = Skeleton("angler");
    for (const char* anim : {"changtai", "xiagou", "shougou", "shengli", "gouZiRongHe"}) {
        EXPECT_TRUE(s.at("animations").contains(anim)) << anim;
    }
    std::set<std::string> bones;
    for (const auto& b : s.at("bones")) bones.insert(b.at("name"));
    EXPECT_TRUE(bones.count("diaogou"));
    EXPECT_TRUE(bones.count("bone"));
    // Parents come before their children in the bone list, so the first entry is a root. The case
    // fixes its name as well as its place.
    EXPECT_EQ(s.at("bones").at(0).at("name"), "bone");
    for (const auto& b : inputs->roster.at("boats")) {
        // A boat added to the roster therefore needs a skin on the angler as well as its two
        // pictures in BoatIcons.
        EXPECT_TRUE(s.at("skins").contains(b.at("skinName").get<std::string>())) << b.at("skinName");
    }
    // The cast may last from 0.8 to 1.2 seconds, both ends included.
    double cast = s.at("animations").at("xiagou").at("duration");
    EXPECT_GE(cast, 0.8);
    EXPECT_LE(cast, 1.2);
    // The haul throws the catch at 0.43 s, so the animation must run past it.
    EXPECT_GT(s.at("animations").at("shougou").at("duration").get<double>(), 0.43);
}

TEST_F(GeneratedArt, CompanionSkeletonsHaveTheirAnimations) {
    EXPECT_TRUE(Skeleton("wave").at("animations").contains("animation"));
    EXPECT_TRUE(Skeleton("cat").at("animations").contains("idle"));
    EXPECT_TRUE(Skeleton("cat").at("animations").contains("idle2"));
    for (const auto& b : inputs->roster.at("bosses")) {
        // Skeletons are found by prefabName, whereas the boss pictures use key. A boss without a
        // skeleton throws here and ends the case, so the bosses after it are not looked at.
        const nlohmann::json& s = Skeleton(b.at("prefabName"));
        for (const char* anim : {"attack", "pull", "hurt", "fly"})
            EXPECT_TRUE(s.at("animations").contains(anim));
        bool mouth = false;
        // Once a bone named mouth is found the flag stays true, whatever bones follow.
        for (const auto& bone : s.at("bones")) mouth = mouth || bone.at("name") == "mouth";
        EXPECT_TRUE(mouth) << b.at("key");
    }
    for (const auto& f : inputs->roster.at("fish")) {
        const nlohmann::json& s = Skeleton(f.at("prefabName"));
        // The gold form has animations of its own, so a fish needs both the plain and the Gold
        // names.
        for (const char* anim : {"move", "moveGold", "normal", "normalGold"}) {
            EXPECT_TRUE(s.at("animations").contains(anim)) << f.at("key") << " " << anim;
        }
    }
}

TEST_F(GeneratedArt, SkeletonAttachmentsShowRealSpritesAtTheirSize) {
    for (const SkeletonFile& sk : *skeletons) {
        // Walks down from skin to slot to attachment, so an attachment used by just one skin is
        // checked too.
        for (const auto& [skin, slots] : sk.data.at("skins").items()) {
            for (const auto& [slot, atts] : slots.items()) {
                for (const auto& [name, att] : atts.items()) {
                    // The attachment holds a resource path such as "Atlases/Parts", and
                    // AtlasOfResource gives back the bare name that AtlasNamed expects.
                    const Atlas& a = AtlasNamed(AtlasOfResource(att.at("atlas")));
                    const PlacedSprite* s = a.Find(att.at("sprite"));
                    ASSERT_NE(s, nullptr) << sk.name << "/" << name;
                    // Sizes are in world units: 50 pixels at 100 pixels per unit make 0.5. The
                    // tolerance covers rounding only, so a size left over from an older painting
                    // of the sprite fails.
                    EXPECT_NEAR(att.at("width").get<double>(), s->rect.w / a.pixelsPerUnit, 1e-9);
                    EXPECT_NEAR(att.at("height").get<double>(), s->rect.h / a.pixelsPerUnit, 1e-9);
                }
            }
        }
    }
}

TEST_F(GeneratedArt, AtlasJsonDescribesThePicture) {
    const Atlas& ui = AtlasNamed("UI");
    nlohmann::json j = AtlasJson(ui);
    // The picture is named by file name alone, made from the atlas name, with no folder in front.
    EXPECT_EQ(j.at("image"), "UI.png");
    EXPECT_EQ(j.at("width"), ui.image.Width());
    EXPECT_EQ(j.at("height"), ui.image.Height());
    const nlohmann::json& btn = j.at("sprites").at("btn_green");
    // A border is written only for sprites that have one. The button has it, and for badge_new
    // below the key must be absent, not null or zero.
    EXPECT_TRUE(btn.contains("border"));
    EXPECT_EQ(btn.at("w"), ui.Find("btn_green")->rect.w);
    EXPECT_FALSE(j.at("sprites").at("badge_new").contains("border"));
}

} // namespace
} // namespace artgen
