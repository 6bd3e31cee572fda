/*
 * Composes one still picture of a sea from finished atlases and skeletons. MockScene looks up its
 * atlases by name, then paints strictly from back to front: backdrop, rows, fish, plates, water
 * surface, line and hook, cat, boat and a last wave. Put draws at a pivot in world scale, Stretch
 * fills a screen rectangle, and both read from the shared atlas image. A missing atlas, sprite or
 * skeleton ends the run with an exception.
 */
#include "tools/artgen/ScenePreview.h"

#include "tools/artgen/SkeletonPreview.h"

#include <cmath>
#include <random>
#include <stdexcept>

namespace artgen {

namespace {

constexpr int kW = 1080, kH = 1920;
constexpr double kPpm = 80;
// Screen y of the waterline: the boat floats near the top of the first screen.
constexpr double kWaterY = 520;

// Returns a reference into the caller's vector, so that vector must outlive its use and stay
// unchanged meanwhile.
const Atlas& Find(const std::vector<Atlas>& atlases, const std::string& name) {
    for (const Atlas& a : atlases) {
        if (a.name == name) return a;
    }
    throw std::runtime_error("no atlas " + name);
}

// Draws sprite `name` with its pivot at screen (x, y), `scale` times its world size.
void Put(cairo_t* cr, const Atlas& a, const std::string& name, double x, double y, double scale,
         bool flip = false, double alpha = 1) {
    const PlacedSprite* s = a.Find(name);
    if (!s) throw std::runtime_error("no sprite " + a.name + "/" + name);
    // Converts atlas pixels to screen pixels: an atlas at 50 pixels per unit is enlarged 80 / 50 =
    // 1.6 times.
    double k = kPpm / a.pixelsPerUnit * scale;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, flip ? -k : k, k);
    // Moves the pivot to (x, y). Since pivotY counts from the bottom and the screen from the top,
    // it is subtracted from 1. This follows the scale, so a flipped sprite mirrors about its
    // pivot.
    cairo_translate(cr, -s->pivotX * s->rect.w, -(1 - s->pivotY) * s->rect.h);
    // The source is the whole atlas image; without this clip the neighbouring sprites would be
    // painted as well.
    cairo_rectangle(cr, 0, 0, s->rect.w, s->rect.h);
    cairo_clip(cr);
    cairo_set_source_surface(cr, a.image.Surface(), -s->rect.x, -s->rect.y);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
}

// Draws sprite `name` stretched into a screen rectangle.
void Stretch(cairo_t* cr, const Atlas& a, const std::string& name, double x, double y, double w, double h) {
    const PlacedSprite* s = a.Find(name);
    if (!s) throw std::runtime_error("no sprite " + a.name + "/" + name);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, w / s->rect.w, h / s->rect.h);
    cairo_rectangle(cr, 0, 0, s->rect.w, s->rect.h);
    cairo_clip(cr);
    cairo_set_source_surface(cr, a.image.Surface(), -s->rect.x, -s->rect.y);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
}

} // namespace

Canvas MockScene(const ArtInputs& in, const std::vector<Atlas>& atlases,
                 const std::vector<SkeletonFile>& skeletons, int map, const std::string& boatSkin) {
    Canvas out(kW, kH);
    cairo_t* cr = out.Cr();
    const Atlas& sea = Find(atlases, "Sea" + std::to_string(map));
    const Atlas& fishes = Find(atlases, "Fishes");
    const Atlas& fx = Find(atlases, "Effects");
    Stretch(cr, sea, "sky", 0, 0, kW, kWaterY);
    Stretch(cr, sea, "bg", 0, kWaterY, kW, kH - kWaterY);
    Stretch(cr, sea, "rays", 0, kWaterY, kW, 900);
    // Rows are 640 pixels apart, with centres at y 840, 1480 and 2120, and alternate between
    // variants a and b.
    double rowH = 8 * kPpm;
    for (int i = 0; i < 3; ++i) {
        Put(cr, sea, i % 2 ? "layer2_b" : "layer2_a", kW / 2.0, kWaterY + rowH * (i + 0.5), 1);
    }
    for (int i = 0; i < 3; ++i) {
        Put(cr, sea, i % 2 ? "fishrow_b" : "fishrow_a", kW / 2.0, kWaterY + rowH * (i + 0.5), 1);
    }
    for (int i = 0; i < 3; ++i) {
        Put(cr, sea, i % 2 ? "layer3_b" : "layer3_a", kW / 2.0, kWaterY + rowH * (i + 0.5) + 200, 1);
    }
    // A handful of this sea's species swimming at their depths.
    std::vector<std::string> keys;
    for (const auto& f : in.roster.at("fish")) {
        if (f.at("map").get<int>() == map) keys.push_back(f.at("key"));
    }
    // The seed depends on the map alone, so a sea's preview repeats from run to run.
    std::mt19937 rng(static_cast<unsigned>(map * 11 + 5));
    for (size_t i = 0; i < 9 && i < keys.size(); ++i) {
        double y = kWaterY + 260 + i * 125;
        double x = 160 + (rng() % 760);
        bool gold = i == 4;
        // Stepping by five mixes the roster: eight species come out as 0, 5, 2, 7, 4, 1, 6, 3. A
        // roster size divisible by five repeats species sooner. The fifth fish needs a "_gold"
        // sprite, or Put throws.
        Put(cr, fishes, keys[(i * 5) % keys.size()] + (gold ? "_gold" : ""), x, y, 1, (rng() % 2) == 0);
        if (gold) Put(cr, fx, "sparkle", x + 60, y - 40, 1);
    }
    for (int d = 0; d <= 10; d += 10) {
        Put(cr, fx, "meter_plate", 80, kWaterY + 5 * kPpm + d * kPpm, 1, false, 0.9);
    }
    Put(cr, fx, "coin_plate", 760, kWaterY + 780, 1);
    Put(cr, fx, "bubble", 520, kWaterY + 1000, 1);
    Put(cr, fx, "bubble_small", 560, kWaterY + 940, 1);
    Put(cr, fx, "bottle", 300, kWaterY + 1150, 1);
    // Covers the join between sky and water, from y 500 to 550.
    Stretch(cr, sea, "surface", 0, kWaterY - 20, kW, 50);
    // The angler, his boat, the line and the hook.
    const nlohmann::json* angler = nullptr;
    const nlohmann::json* cat = nullptr;
    for (const SkeletonFile& s : skeletons) {
        if (s.name == "angler") angler = &s.data;
        if (s.name == "cat") cat = &s.data;
    }
    if (!angler || !cat) throw std::runtime_error("mock scene needs the angler and the cat");
    // The skeleton renderer centres its canvas on a world point: pick the one at the screen's
    // centre when the boat's root sits at (boatX, waterline).
    double boatX = -1.2;
    // With these values the screen's centre is world point (1.2, -5.5). The root at (0, 0) then
    // lands at x = 540 - 1.2 * 80 = 444 and y = 960 - 5.5 * 80 = 520, the waterline.
    double cx = -boatX, cy = (kWaterY - kH / 2.0) / kPpm;
    Canvas boat = RenderSkeletonPose(*angler, atlases, boatSkin, {{"changtai", 0.4}}, kPpm, kW, kH, cx, cy);
    Canvas kitty = RenderSkeletonPose(*cat, atlases, "default", {{"idle", 0.5}}, kPpm, kW, kH, cx, cy);
    double tipX, tipY;
    // The pose must equal the one rendered above, or the line would not start at the bone's drawn
    // place.
    BoneWorldPosition(*angler, {{"changtai", 0.4}}, "diaogou", tipX, tipY);
    double sx = kW / 2.0 + (tipX - cx) * kPpm, sy = kH / 2.0 - (tipY - cy) * kPpm;
    double hookY = kWaterY + 640;
    cairo_move_to(cr, sx, sy);
    cairo_line_to(cr, sx, hookY);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.85);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    Put(cr, fx, "hook", sx, hookY, 1);
    // Both canvases have the screen's size and the same centre, so they go on at (0, 0). The cat
    // comes first and the boat covers it.
    cairo_set_source_surface(cr, kitty.Surface(), 0, 0);
    cairo_paint(cr);
    cairo_set_source_surface(cr, boat.Surface(), 0, 0);
    cairo_paint(cr);
    Put(cr, Find(atlases, "Angler"), "wave", kW / 2.0 + (boatX + 2.3) * kPpm, kWaterY + 6, 0.6, false, 0.9);
    return out;
}

} // namespace artgen
