/*
 * Builds the sprites of one sea from its JSON entry. Gradients, decoration rows, fish rows, the
 * surface and the rays keep a fixed canvas, whereas the single fish and props go through
 * RenderWorld and are cropped. The painters in SeaPainter do the drawing in metres; this code
 * chooses names, sizes and colours. MockScene asks for many of these sprites by name, so renaming
 * one here means changing it there.
 */
#include "tools/artgen/SeaAtlas.h"

#include "tools/artgen/Desc.h"
#include "tools/artgen/Render.h"
#include "tools/artgen/SeaPainter.h"

#include <cmath>
#include <set>

namespace artgen {

namespace {

// Backgrounds are soft and large; half the world resolution keeps the atlases small.
constexpr double kSeaPixelsPerUnit = 50;

// Spreads the stops evenly from top to bottom, so three stops fall at 0, 0.5 and 1. The position
// is divided by the number of stops less one, so the list needs at least two.
Sprite Gradient(const std::string& name, const nlohmann::json& stops) {
    return RenderPixels(
        name, 64, 1024,
        [&](Pen& pen, double w, double h) {
            cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
            for (size_t i = 0; i < stops.size(); ++i) {
                Color c = Color::Hex(stops[i].get<std::string>());
                cairo_pattern_add_color_stop_rgba(p, static_cast<double>(i) / (stops.size() - 1), c.r, c.g,
                                                  c.b, c.a);
            }
            cairo_rectangle(pen.cr, 0, 0, w, h);
            cairo_set_source(pen.cr, p);
            cairo_fill(pen.cr);
            cairo_pattern_destroy(p);
        },
        0);
}

// Sets up metres with the origin in the middle and y up. The picture is not cropped, so each row
// keeps its full size and its edges can meet those of the next.
Sprite Row(const std::string& name, const PaintFn& paint) {
    Sprite s = RenderPixels(
        name, static_cast<int>(kSeaRowWidth * kSeaPixelsPerUnit),
        static_cast<int>(kSeaRowHeight * kSeaPixelsPerUnit),
        [&](Pen& pen, double w, double h) {
            Saved sv(pen.cr);
            cairo_translate(pen.cr, w / 2, h / 2);
            cairo_scale(pen.cr, kSeaPixelsPerUnit, -kSeaPixelsPerUnit);
            paint(pen);
        },
        2.0);
    return s;
}

} // namespace

AtlasContent BuildSeaAtlas(const ArtInputs& in, int map) {
    // The map is an index into the list of seas; one outside the list throws here.
    const nlohmann::json& sea = in.Group("seas").at("seas").at(static_cast<size_t>(map));
    AtlasContent atlas{"Sea" + std::to_string(map), kSeaPixelsPerUnit, {}};
    auto& s = atlas.sprites;
    s.push_back(Gradient("bg", sea.at("gradient")));
    // The gradient's deepest colour, for the water below the end of the line.
    const nlohmann::json& stops = sea.at("gradient");
    // One flat colour, passed twice because Gradient needs two stops.
    s.push_back(Gradient("deep", nlohmann::json::array({stops.back(), stops.back()})));
    s.push_back(Gradient("sky", sea.at("sky")));
    for (int layer : {2, 3}) {
        for (int v = 0; v < 2; ++v) {
            std::string name = "layer" + std::to_string(layer) + (v == 0 ? "_a" : "_b");
            // The lambda may capture the loop variables by reference because Row runs it before
            // returning.
            s.push_back(Row(name, [&](Pen& pen) { PaintSeaRow(pen, sea, layer, v); }));
        }
    }
    for (int v = 0; v < 2; ++v) {
        s.push_back(Row(v == 0 ? "fishrow_a" : "fishrow_b", [&](Pen& pen) { PaintFishRow(pen, sea, v); }));
    }
    Color fish = Col(sea, "bgFish", Color::Hex("#1a3a5a80"));
    for (int shape = 0; shape < 3; ++shape) {
        s.push_back(RenderWorld(
                        "bgfish_" + std::to_string(shape),
                        [&](Pen& pen) { PaintBackgroundFish(pen, fish.WithAlpha(1.0), shape); },
                        kSeaPixelsPerUnit, 1.2, 0.6, Tone::Normal, 0)
                        .sprite);
    }
    // The set drops repeats and sorts the names. A prop listed twice is likelier to be picked in a
    // row but still gets one sprite here, and the sprite order does not depend on the list's
    // order.
    std::set<std::string> props;
    for (const auto& p : sea.at("near").at("props")) props.insert(p.get<std::string>());
    Color propColor = Color::Hex(sea.at("near").at("colors").at(0).get<std::string>());
    for (const std::string& p : props) {
        s.push_back(RenderWorld(
                        "prop_" + p, [&](Pen& pen) { PaintSeaProp(pen, p, propColor, 1.6, false); },
                        kSeaPixelsPerUnit, 1.8, 4.0, Tone::Normal, 2.0)
                        .sprite);
    }
    s.push_back(RenderPixels(
        "surface", static_cast<int>(kSeaRowWidth * kSeaPixelsPerUnit), 64,
        [&](Pen& pen, double w, double h) {
            Color top = Col(sea, "surfaceLight", Color::Hex("#ffffffc0"));
            cairo_move_to(pen.cr, 0, h);
            for (int i = 0; i <= 60; ++i) {
                double x = w * i / 60;
                // The crest swings between y 8 and 20 in 60 straight steps.
                cairo_line_to(pen.cr, x, 14 + 6 * std::sin(i * 0.9));
            }
            cairo_line_to(pen.cr, w, h);
            cairo_close_path(pen.cr);
            pen.FillLinear(top, top.WithAlpha(0), {0, 10}, {0, h});
            pen.Done();
            // The crest is traced a second time as an open path, so the white stroke follows the
            // waves and not the sides and bottom of the filled body.
            for (int i = 0; i <= 60; ++i) {
                double x = w * i / 60;
                if (i == 0) {
                    cairo_move_to(pen.cr, x, 14 + 6 * std::sin(i * 0.9));
                } else {
                    cairo_line_to(pen.cr, x, 14 + 6 * std::sin(i * 0.9));
                }
            }
            pen.Stroke({1, 1, 1, 0.9}, 4);
            pen.Done();
        },
        0, Border{8, 8, 0, 0}));
    s.push_back(RenderPixels(
        "rays", 512, 512,
        [&](Pen& pen, double w, double h) {
            Color c = Col(sea, "rays", Color::Hex("#ffffff40"));
            for (int i = 0; i < 5; ++i) {
                // Each beam is 36 pixels wide at the top and 70 at the bottom, and each leans 8
                // pixels further to the right than the one before.
                double x = w * (0.1 + 0.2 * i);
                pen.Polygon({{x - 18, 0}, {x + 18, 0}, {x + 60 + i * 8, h}, {x - 10 + i * 8, h}});
            }
            pen.FillLinear(c, c.WithAlpha(0), {0, 0}, {0, h});
            pen.Done();
        },
        0));
    return atlas;
}

} // namespace artgen
