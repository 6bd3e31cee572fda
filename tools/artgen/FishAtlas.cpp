/*
 * Builds the world sprite atlas and the icon atlas from the roster's fish. Both builders look up
 * each fish's description by key, draw it inside a parallel job that returns its own small vector,
 * and move the vectors into the atlas once the jobs are done. A world sprite may be split into
 * body and tail fin, while an icon shows the whole creature.
 */
#include "tools/artgen/FishAtlas.h"

#include "tools/artgen/Desc.h"
#include "tools/artgen/FishPainter.h"
#include "tools/artgen/Parallel.h"
#include "tools/artgen/Render.h"

#include <stdexcept>

namespace artgen {

namespace {

// The canvas scales with the species: the defaults give half = 2.0 * 0.8 = 1.6 metres.
Rendered RenderSpecies(const std::string& name, const nlohmann::json& d, Tone tone, FishPart part = FishPart::Whole,
                       const PixelRect* crop = nullptr) {
    double half = Num(d, "length", 2.0) * Num(d, "canvas", 0.8);
    try {
        auto paint = [&](Pen& pen) {
            if (part == FishPart::Whole) {
                PaintCreature(pen, d);
            } else {
                PaintFish(pen, d, part);
            }
        };
        return RenderWorld(name, paint, kWorldPixelsPerUnit, half, half, tone, kWorldOutline, crop);
    } catch (const std::exception& e) {
        // Rethrowing with the sprite's name tells which species failed, since many are drawn at
        // once.
        throw std::runtime_error("'" + name + "': " + e.what());
    }
}

// A species' picture and, for a fish with a tail fin, that fin apart as "<name>_tail": the
// body keeps the size and pivot of the whole fish, the fin its place relative to the body.
void AddSpecies(std::vector<Sprite>& out, const std::string& name, const nlohmann::json& d, Tone tone) {
    auto finish = [&](Sprite sprite) {
        if (tone == Tone::Gold) AddShine(sprite.image, 0.55);
        out.push_back(std::move(sprite));
    };
    // Drawn first even when the fish is split, because its visible rectangle is the crop that
    // gives the body sprite the whole fish's frame.
    Rendered whole = RenderSpecies(name, d, tone);
    if (!HasTailFin(d)) {
        finish(std::move(whole.sprite));
        return;
    }
    finish(RenderSpecies(name, d, tone, FishPart::Body, &whole.visible).sprite);
    finish(RenderSpecies(name + "_tail", d, tone, FishPart::Tail).sprite);
}

} // namespace

AtlasContent BuildFishAtlas(const ArtInputs& in) {
    AtlasContent atlas{"Fishes", kWorldPixelsPerUnit, {}};
    const nlohmann::json& fish = in.roster.at("fish");
    // Jobs share only data they read; each fills its own vector, so no lock is needed here.
    auto painted = ParallelMap(fish.size(), [&](size_t i) {
        std::string key = fish.at(i).at("key");
        const nlohmann::json& d = in.Describe("fishes", key);
        std::vector<Sprite> pictures;
        AddSpecies(pictures, key, d, Tone::Normal);
        AddSpecies(pictures, key + "_gold", d, Tone::Gold);
        return pictures;
    });
    for (auto& pictures : painted) {
        for (Sprite& s : pictures) atlas.sprites.push_back(std::move(s));
    }
    return atlas;
}

AtlasContent BuildFishIconAtlas(const ArtInputs& in) {
    AtlasContent atlas{"FishIcons", kWorldPixelsPerUnit, {}};
    const nlohmann::json& fish = in.roster.at("fish");
    auto painted = ParallelMap(fish.size(), [&](size_t i) {
        std::string key = fish.at(i).at("key");
        const nlohmann::json& d = in.Describe("fishes", key);
        // A cheap low-resolution pass finds how far the drawing reaches, so every icon is filled
        // the same way whatever the species' shape.
        double half = Num(d, "length", 2.0) * Num(d, "canvas", 0.8);
        auto paint = [&](Pen& pen) { PaintCreature(pen, d); };
        // The bounds are in metres, so a result measured at 24 pixels per metre still serves the
        // full-size icons. Both icons use the same bounds, which makes the silhouette match the
        // coloured picture.
        MetreBounds b = RenderWorld(key, paint, 24, half, half, Tone::Normal, 1).bounds;
        std::vector<Sprite> pair;
        pair.push_back(RenderFitted(key, paint, b, kIconSize, kIconSize, 10, Tone::Normal, 2.6));
        pair.push_back(
            RenderFitted(key + "_lock", paint, b, kIconSize, kIconSize, 10, Tone::Silhouette, 2.6));
        return pair;
    });
    for (auto& pair : painted) {
        for (Sprite& s : pair) atlas.sprites.push_back(std::move(s));
    }
    return atlas;
}

} // namespace artgen
