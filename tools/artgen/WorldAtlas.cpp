/*
 * Collects the sprites drawn in world units: boat icons, the parts of the angler, boats, cat and
 * wave, and the effects. Boats are taken from the roster, which gives a skin name, and that name
 * looks up the boat's description; an entry missing from either throws. Most sprites go through
 * World at one shared scale, while boat icons are fitted into a fixed pixel box.
 */
#include "tools/artgen/WorldAtlas.h"

#include "tools/artgen/AnglerPainter.h"
#include "tools/artgen/EffectPainter.h"
#include "tools/artgen/FishAtlas.h"
#include "tools/artgen/Render.h"

namespace artgen {

namespace {

constexpr int kBoatIconW = 240, kBoatIconH = 170;

// The same half extent is used both ways, so it must be large enough for the part's reach in
// either direction.
Sprite World(const std::string& name, const PaintFn& paint, double half) {
    return RenderWorld(name, paint, kWorldPixelsPerUnit, half, half, Tone::Normal, kWorldOutline).sprite;
}

// The back goes first so that the hull covers it.
void PaintWholeBoat(Pen& pen, const nlohmann::json& boat) {
    PaintBoatPart(pen, boat, "back");
    PaintBoatPart(pen, boat, "hull");
}

} // namespace

AtlasContent BuildBoatIconAtlas(const ArtInputs& in) {
    AtlasContent atlas{"BoatIcons", kWorldPixelsPerUnit, {}};
    for (const auto& b : in.roster.at("boats")) {
        std::string skin = b.at("skinName");
        const nlohmann::json& boat = in.Describe("angler", "boats").at(skin);
        auto paint = [&](Pen& pen) { PaintWholeBoat(pen, boat); };
        // A first pass at a coarse 20 pixels per unit serves only to measure the boat. Both icons
        // are then fitted to the same bounds, so the silhouette lines up exactly with the coloured
        // picture.
        MetreBounds bounds = RenderWorld(skin, paint, 20, 4.5, 4.5, Tone::Normal, 1).bounds;
        atlas.sprites.push_back(
            RenderFitted(skin, paint, bounds, kBoatIconW, kBoatIconH, 10, Tone::Normal, 3));
        atlas.sprites.push_back(
            RenderFitted(skin + "_lock", paint, bounds, kBoatIconW, kBoatIconH, 10, Tone::Silhouette, 3));
    }
    return atlas;
}

AtlasContent BuildAnglerAtlas(const ArtInputs& in) {
    AtlasContent atlas{"Angler", kWorldPixelsPerUnit, {}};
    const nlohmann::json& angler = in.Describe("angler", "angler");
    const nlohmann::json& cat = in.Describe("angler", "cat");
    for (const auto& b : in.roster.at("boats")) {
        std::string skin = b.at("skinName");
        const nlohmann::json& boat = in.Describe("angler", "boats").at(skin);
        for (const char* part : {"hull", "back"}) {
            atlas.sprites.push_back(World(
                skin + "_" + part, [&](Pen& pen) { PaintBoatPart(pen, boat, part); }, 4.0));
        }
    }
    for (const char* part : {"body", "head", "arm", "arm_back", "rod", "goldglow"}) {
        // The rod and the glow keep their bare names, while the others get a prefix: "body"
        // becomes "angler_body".
        std::string name = std::string(part) == "rod" || std::string(part) == "goldglow"
                               ? part
                               : "angler_" + std::string(part);
        atlas.sprites.push_back(World(
            name, [&](Pen& pen) { PaintAnglerPart(pen, angler, part); }, 3.2));
    }
    for (const char* part : {"body", "head", "tail", "fish"}) {
        atlas.sprites.push_back(World(
            "cat_" + std::string(part), [&](Pen& pen) { PaintCatPart(pen, cat, part); }, 0.8));
    }
    atlas.sprites.push_back(World(
        "wave", [](Pen& pen) { PaintWavePart(pen, "wave"); }, 1.6));
    atlas.sprites.push_back(World(
        "wave_foam", [](Pen& pen) { PaintWavePart(pen, "foam"); }, 1.2));
    return atlas;
}

AtlasContent BuildEffectsAtlas(const ArtInputs& in) {
    (void)in;
    AtlasContent atlas{"Effects", kWorldPixelsPerUnit, {}};
    for (const std::string& name : EffectNames()) {
        // The extent is looked up per effect, so the scale stays the same for small and large
        // ones.
        atlas.sprites.push_back(World(
            name, [&](Pen& pen) { PaintEffect(pen, name); }, EffectHalfSize(name)));
    }
    return atlas;
}

} // namespace artgen
