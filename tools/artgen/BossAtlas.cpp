/*
 * Turns each boss in the roster into finished sprites, one atlas at world scale and one of
 * fixed-size icons. Both builders follow the same path: roster key, then description, then a
 * square drawing area sized from it, then the shared creature painter. A description lacking the
 * size fields gets 6.0 * 0.75 = 4.5 as its half extent.
 */
#include "tools/artgen/BossAtlas.h"

#include "tools/artgen/Desc.h"
#include "tools/artgen/FishAtlas.h"
#include "tools/artgen/FishPainter.h"
#include "tools/artgen/Render.h"

namespace artgen {

namespace {

// Bosses keep the house outline in pixels a little heavier, so their size reads as weight.
constexpr double kBossOutline = 4.0;
constexpr int kBossIconSize = 200;

} // namespace

AtlasContent BuildBossAtlas(const ArtInputs& in) {
    AtlasContent atlas{"Bosses", kWorldPixelsPerUnit, {}};
    for (const auto& boss : in.roster.at("bosses")) {
        std::string key = boss.at("key");
        const nlohmann::json& d = in.Describe("bosses", key);
        double half = Num(d, "length", 6.0) * Num(d, "canvas", 0.75);
        Sprite body = RenderWorld(
                          key, [&](Pen& pen) { PaintCreature(pen, d); }, kWorldPixelsPerUnit, half, half,
                          Tone::Normal, kBossOutline)
                          .sprite;
        // Drawn over the boss with the hit flash's strength as its alpha.
        atlas.sprites.push_back(WhiteCopy(body, key + "_flash"));
        // The move comes last because the white copy above still reads the body, so a flash sprite
        // precedes its boss in the list.
        atlas.sprites.push_back(std::move(body));
    }
    return atlas;
}

AtlasContent BuildBossIconAtlas(const ArtInputs& in) {
    AtlasContent atlas{"BossIcons", kWorldPixelsPerUnit, {}};
    for (const auto& boss : in.roster.at("bosses")) {
        std::string key = boss.at("key");
        const nlohmann::json& d = in.Describe("bosses", key);
        double half = Num(d, "length", 6.0) * Num(d, "canvas", 0.75);
        auto paint = [&](Pen& pen) { PaintCreature(pen, d); };
        // A coarse first pass serves only to measure the drawn bounds. Both icons are then fitted
        // to those same bounds, so the locked and unlocked versions line up exactly when swapped.
        MetreBounds b = RenderWorld(key, paint, 12, half, half, Tone::Normal, 1).bounds;
        atlas.sprites.push_back(
            RenderFitted(key, paint, b, kBossIconSize, kBossIconSize, 10, Tone::Normal, 2.8));
        atlas.sprites.push_back(
            RenderFitted(key + "_lock", paint, b, kBossIconSize, kBossIconSize, 10, Tone::Silhouette, 2.8));
    }
    return atlas;
}

} // namespace artgen
