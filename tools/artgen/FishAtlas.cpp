#include "tools/artgen/FishAtlas.h"

#include "tools/artgen/Desc.h"
#include "tools/artgen/FishPainter.h"
#include "tools/artgen/Parallel.h"
#include "tools/artgen/Render.h"

#include <stdexcept>

namespace artgen {

namespace {

Rendered RenderSpecies(const std::string& name, const nlohmann::json& d, Tone tone) {
    double half = Num(d, "length", 2.0) * Num(d, "canvas", 0.8);
    try {
        return RenderWorld(
            name, [&](Pen& pen) { PaintCreature(pen, d); }, kWorldPixelsPerUnit, half, half, tone,
            kWorldOutline);
    } catch (const std::exception& e) {
        throw std::runtime_error("'" + name + "': " + e.what());
    }
}

} // namespace

AtlasContent BuildFishAtlas(const ArtInputs& in) {
    AtlasContent atlas{"Fishes", kWorldPixelsPerUnit, {}};
    const nlohmann::json& fish = in.roster.at("fish");
    auto painted = ParallelMap(fish.size(), [&](size_t i) {
        std::string key = fish.at(i).at("key");
        const nlohmann::json& d = in.Describe("fishes", key);
        std::vector<Sprite> pair;
        pair.push_back(RenderSpecies(key, d, Tone::Normal).sprite);
        Sprite gold = RenderSpecies(key + "_gold", d, Tone::Gold).sprite;
        AddShine(gold.image, 0.55);
        pair.push_back(std::move(gold));
        return pair;
    });
    for (auto& pair : painted) {
        for (Sprite& s : pair) atlas.sprites.push_back(std::move(s));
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
