#include "tools/artgen/HeadAtlas.h"

#include "tools/artgen/Render.h"
#include "tools/artgen/UiPainter.h"

#include <cmath>
#include <cstdio>
#include <random>

namespace artgen {

namespace {

struct Look {
    Color background, skin, hair, shirt;
    int hairStyle;
    bool glasses;
};

const char* const kBackgrounds[] = {"#8ad8ff", "#ffd27a", "#b8f0a8", "#ffb0c0", "#c8b8ff", "#a8f0e8"};
const char* const kSkins[] = {"#ffe0c4", "#ffd2a8", "#f0b88a", "#d8956a", "#b07048", "#8a5638"};
const char* const kHair[] = {"#2a1e1a", "#6a3a1e", "#c8883a", "#f0d070", "#a83a2a", "#4a4a5a", "#e8e8f0"};
const char* const kShirts[] = {"#3a8ae8", "#ff5a6e", "#2fae3c", "#ffb020", "#8a5ae8", "#20a8a0"};

void Face(Pen& pen, const Look& k) {
    Color ink = UiInk();
    pen.RoundedRect(3, 3, 94, 94, 22);
    pen.FillLinear(k.background.Lighter(0.25), k.background, {0, 0}, {0, 100});
    pen.Outline(ink);
    pen.Done();
    Saved clip(pen.cr);
    pen.RoundedRect(3, 3, 94, 94, 22);
    pen.Clip();
    pen.Ellipse(50, 104, 40, 26);
    pen.FillLinear(k.shirt.Lighter(0.15), k.shirt.Darker(0.15), {0, 78}, {0, 100});
    pen.Outline(ink);
    pen.Done();
    if (k.hairStyle == 2) {
        // Long hair falls behind the face.
        pen.RoundedRect(24, 26, 52, 58, 24);
        pen.FillOutline(k.hair, ink);
    }
    pen.Ellipse(50, 50, 25, 27);
    pen.FillLinear(k.skin.Lighter(0.1), k.skin.Darker(0.08), {0, 24}, {0, 77});
    pen.Outline(ink);
    pen.Done();
    switch (k.hairStyle) {
    case 0:
    case 2:
        cairo_move_to(pen.cr, 25, 48);
        cairo_curve_to(pen.cr, 22, 18, 78, 18, 75, 48);
        cairo_curve_to(pen.cr, 66, 36, 44, 34, 25, 48);
        pen.FillOutline(k.hair, ink);
        break;
    case 1:
        cairo_move_to(pen.cr, 24, 46);
        cairo_curve_to(pen.cr, 24, 16, 76, 16, 76, 46);
        cairo_line_to(pen.cr, 24, 46);
        pen.FillOutline(k.shirt, ink);
        pen.RoundedRect(46, 40, 40, 8, 4);
        pen.FillOutline(k.shirt.Darker(0.2), ink);
        break;
    case 3:
        pen.Ellipse(50, 22, 12, 10);
        pen.FillOutline(k.hair, ink);
        cairo_move_to(pen.cr, 25, 46);
        cairo_curve_to(pen.cr, 24, 22, 76, 22, 75, 46);
        cairo_curve_to(pen.cr, 60, 34, 40, 34, 25, 46);
        pen.FillOutline(k.hair, ink);
        break;
    default:
        // Bald with a beard.
        cairo_move_to(pen.cr, 28, 56);
        cairo_curve_to(pen.cr, 30, 84, 70, 84, 72, 56);
        cairo_curve_to(pen.cr, 62, 66, 38, 66, 28, 56);
        pen.FillOutline(k.hair, ink);
        break;
    }
    for (double x : {41.0, 59.0}) {
        pen.Ellipse(x, 52, 3.2, 4);
        pen.Fill(ink);
        pen.Done();
        pen.Ellipse(x - 1, 50.5, 1.1, 1.1);
        pen.Fill({1, 1, 1, 1});
        pen.Done();
        pen.Ellipse(x + (x < 50 ? -5 : 5), 61, 4, 2.5);
        pen.Fill(Color::Hex("#ff8a8a80"));
        pen.Done();
    }
    if (k.glasses) {
        for (double x : {41.0, 59.0}) {
            pen.Ellipse(x, 52, 8, 7);
        }
        cairo_move_to(pen.cr, 49, 52);
        cairo_line_to(pen.cr, 51, 52);
        pen.Stroke(ink, 3);
        pen.Done();
    }
    cairo_move_to(pen.cr, 43, 64);
    cairo_curve_to(pen.cr, 46, 68, 54, 68, 57, 64);
    pen.Stroke(ink, 3);
    pen.Done();
}

void DefaultHead(Pen& pen) {
    Color ink = UiInk();
    pen.RoundedRect(3, 3, 94, 94, 22);
    pen.FillLinear(Color::Hex("#dfe6f2"), Color::Hex("#aab4c8"), {0, 0}, {0, 100});
    pen.Outline(ink);
    pen.Done();
    Saved clip(pen.cr);
    pen.RoundedRect(3, 3, 94, 94, 22);
    pen.Clip();
    pen.Ellipse(50, 104, 40, 28);
    pen.Fill(Color::Hex("#7a86a0"));
    pen.Done();
    pen.Ellipse(50, 46, 22, 24);
    pen.Fill(Color::Hex("#7a86a0"));
    pen.Done();
}

} // namespace

AtlasContent BuildHeadAtlas(const ArtInputs& in) {
    (void)in;
    AtlasContent atlas{"Heads", 100, {}};
    std::mt19937 rng(2024);
    auto pick = [&](const char* const* list, size_t n) { return Color::Hex(list[rng() % n]); };
    for (int i = 0; i < kHeadCount; ++i) {
        Look k{pick(kBackgrounds, 6),       pick(kSkins, 6), pick(kHair, 7), pick(kShirts, 6),
               static_cast<int>(rng() % 5), rng() % 5 == 0};
        char name[16];
        std::snprintf(name, sizeof name, "head_%02d", i);
        atlas.sprites.push_back(RenderPixels(
            name, 128, 128,
            [&](Pen& pen, double w, double) {
                Saved s(pen.cr);
                cairo_scale(pen.cr, w / 100, w / 100);
                Face(pen, k);
            },
            4.0));
    }
    atlas.sprites.push_back(RenderPixels(
        "head_default", 128, 128,
        [](Pen& pen, double w, double) {
            Saved s(pen.cr);
            cairo_scale(pen.cr, w / 100, w / 100);
            DefaultHead(pen);
        },
        4.0));
    return atlas;
}

} // namespace artgen
