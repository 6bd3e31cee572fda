/*
 * Builds the gift-card sprites from one table, kCards, which pairs each sprite name with two
 * gradient colours and an emblem painter. BuildGiftCardAtlas renders a picture per row; PaintCard
 * draws the common card and then calls the row's emblem on a light disc. GiftCardNames reads the
 * same rows, so the names and the sprites agree in content and order. Coordinates are pixels with
 * y down.
 */
#include "tools/artgen/GiftCardAtlas.h"

#include "tools/artgen/IconPainter.h"
#include "tools/artgen/Render.h"
#include "tools/artgen/UiPainter.h"

#include <cmath>
#include <functional>
#include <stdexcept>

namespace artgen {

namespace {

constexpr int kCardW = 360;
constexpr int kCardH = 230;
constexpr double kOutline = 5.0;

struct CardLook {
    const char* name;
    Color top, bottom;
    std::function<void(Pen&, double cx, double cy, double r)> emblem;
};

void Steam(Pen& pen, double x, double y) {
    cairo_move_to(pen.cr, x, y);
    cairo_curve_to(pen.cr, x - 8, y - 10, x + 8, y - 18, x, y - 28);
    pen.Stroke(Color{1, 1, 1, 0.85}, 5);
    pen.Done();
}

void Cup(Pen& pen, double cx, double cy, double r) {
    const double w = r * 1.1, h = r * 0.9;
    // The handle goes first so that the cup body hides its inner part: it spans 0.3r to 0.66r
    // right of the centre, and the body reaches 0.55r.
    pen.RoundedRect(cx - w / 2 + r * 0.85, cy - h * 0.2, r * 0.36, h * 0.5, r * 0.16); // handle
    pen.Stroke(UiInk(), 14);
    // A 7-pixel light stroke over the 14-pixel ink one leaves 3.5 pixels of ink on each side.
    pen.Stroke(Color::Hex("#f4efe6"), 7);
    pen.Done();
    pen.RoundedRect(cx - w / 2, cy - h / 2, w, h, r * 0.18);
    pen.FillLinear(Color::Hex("#ffffff"), Color::Hex("#e6dccb"), {0, cy - h / 2}, {0, cy + h / 2});
    pen.Outline(UiInk());
    pen.Done();
    pen.Ellipse(cx, cy - h / 2 + 4, w / 2 - 6, 7);
    pen.FillOutline(Color::Hex("#7a4a26"), UiInk());
    Steam(pen, cx - r * 0.2, cy - h / 2 - 8);
    Steam(pen, cx + r * 0.15, cy - h / 2 - 12);
}

void Book(Pen& pen, double cx, double cy, double r) {
    // `side` mirrors the page about the spine at cx, so both halves come from one set of numbers.
    for (int side : {-1, 1}) {
        const double x0 = cx, x1 = cx + side * r * 0.95;
        pen.Polygon({{x0, cy - r * 0.45}, {x1, cy - r * 0.6}, {x1, cy + r * 0.5}, {x0, cy + r * 0.62}});
        pen.FillLinear(Color::Hex("#ffffff"), Color::Hex("#dfe8f6"), {0, cy - r}, {0, cy + r});
        pen.Outline(UiInk());
        pen.Done();
        for (int line = 0; line < 3; ++line) {
            const double y = cy - r * 0.25 + line * r * 0.22;
            cairo_move_to(pen.cr, cx + side * r * 0.2, y);
            cairo_line_to(pen.cr, cx + side * r * 0.75, y - r * 0.1);
        }
        pen.Stroke(Color::Hex("#8aa2c8"), 4);
        pen.Done();
    }
}

void Pad(Pen& pen, double cx, double cy, double r) {
    pen.RoundedRect(cx - r, cy - r * 0.5, 2 * r, r, r * 0.45);
    pen.FillLinear(Color::Hex("#5a6a90"), Color::Hex("#2a3458"), {0, cy - r}, {0, cy + r});
    pen.Outline(UiInk());
    pen.Done();
    // The cross on the left, two buttons on the right.
    pen.RoundedRect(cx - r * 0.7, cy - r * 0.09, r * 0.5, r * 0.18, 3);
    pen.Fill(Color{1, 1, 1, 1});
    pen.Done();
    // Both bars of the cross are centred on the same point, cx - 0.45r and cy.
    pen.RoundedRect(cx - r * 0.54, cy - r * 0.25, r * 0.18, r * 0.5, 3);
    pen.Fill(Color{1, 1, 1, 1});
    pen.Done();
    pen.Ellipse(cx + r * 0.4, cy - r * 0.1, r * 0.13, r * 0.13);
    pen.FillOutline(Color::Hex("#ff5a6e"), UiInk());
    pen.Ellipse(cx + r * 0.66, cy + r * 0.1, r * 0.13, r * 0.13);
    pen.FillOutline(Color::Hex("#ffd23a"), UiInk());
}

void Plane(Pen& pen, double cx, double cy, double r) {
    cairo_save(pen.cr);
    cairo_translate(pen.cr, cx, cy);
    // A negative angle turns anticlockwise with y down, so the nose on the +x side points up by
    // about 29 degrees.
    cairo_rotate(pen.cr, -0.5);
    // The wings are drawn before the fuselage, which covers their roots: they start 0.1r from the
    // axis and it is 0.17r deep on each side.
    pen.Polygon({{-r * 0.15, -r * 0.1}, {-r * 0.05, -r * 0.95}, {r * 0.2, -r * 0.95}, {r * 0.25, -r * 0.1}});
    pen.FillOutline(Color::Hex("#dfe8f6"), UiInk());
    pen.Polygon({{-r * 0.15, r * 0.1}, {-r * 0.05, r * 0.95}, {r * 0.2, r * 0.95}, {r * 0.25, r * 0.1}});
    pen.FillOutline(Color::Hex("#dfe8f6"), UiInk());
    pen.RoundedRect(-r, -r * 0.17, 2 * r, r * 0.34, r * 0.17);
    pen.FillLinear(Color{1, 1, 1, 1}, Color::Hex("#cfdcf0"), {0, -r * 0.2}, {0, r * 0.2});
    pen.Outline(UiInk());
    pen.Done();
    pen.Polygon({{-r * 0.95, -r * 0.1}, {-r * 0.95, -r * 0.5}, {-r * 0.7, -r * 0.1}});
    pen.FillOutline(Color::Hex("#ff5a6e"), UiInk());
    cairo_restore(pen.cr);
}

// A new row adds both a sprite and a name.
const CardLook kCards[] = {
    {"card_coffee", Color::Hex("#ffb35a"), Color::Hex("#c8642a"), Cup},
    {"card_books", Color::Hex("#6ab8ff"), Color::Hex("#2a6ad8"), Book},
    {"card_games", Color::Hex("#b88aff"), Color::Hex("#6a3ad0"), Pad},
    {"card_travel", Color::Hex("#5ae0c8"), Color::Hex("#1e9a8a"), Plane},
};

void PaintCard(Pen& pen, double w, double h, const CardLook& look) {
    // Half the outline plus 2 pixels of margin keeps the ink inside the picture: 4.5 pixels a
    // side, which leaves a 351 x 221 card.
    const double o = kOutline / 2 + 2;
    pen.RoundedRect(o, o, w - 2 * o, h - 2 * o, 28);
    pen.FillLinear(look.top, look.bottom, {0, 0}, {w, h});
    pen.Outline(UiInk());
    pen.Done();
    // A gloss over the top and a stripe along the bottom, as on a real card.
    pen.RoundedRect(o + 12, o + 10, w - 2 * o - 24, h * 0.28, 18);
    pen.Fill(Color{1, 1, 1, 0.22});
    pen.Done();
    pen.RoundedRect(o + 24, h - o - 46, w * 0.42, 18, 9);
    pen.Fill(Color{1, 1, 1, 0.55});
    pen.Done();
    pen.RoundedRect(o + 24, h - o - 22, w * 0.26, 12, 6);
    pen.Fill(Color{1, 1, 1, 0.35});
    pen.Done();
    // A gold chip at the left, a coin for the cash it stands for at the bottom right.
    pen.RoundedRect(o + 28, h * 0.34, 58, 44, 10);
    pen.FillLinear(Color::Hex("#ffe27a"), Color::Hex("#f0a020"), {0, h * 0.34}, {0, h * 0.34 + 44});
    pen.Outline(UiInk());
    pen.Done();
    PaintCoin(pen, w - o - 42, h - o - 40, 24);
    // The emblem on a light disc at the right.
    const double cx = w * 0.64, cy = h * 0.44, r = h * 0.3;
    // At 360 x 230 this puts a disc of radius 86.25 at (230.4, 101.2). The coin, radius 24 at
    // (313.5, 185.5), is about 118 away from that centre, so the later disc misses it by some 8
    // pixels; moving or enlarging either can hide part of the coin.
    pen.Ellipse(cx, cy, r * 1.25, r * 1.25);
    pen.FillRadial(Color{1, 1, 1, 0.95}, Color{1, 1, 1, 0.6}, {cx, cy}, r * 1.25);
    pen.Outline(UiInk());
    pen.Done();
    look.emblem(pen, cx, cy, r * 0.8);
}

} // namespace

const std::vector<std::string>& GiftCardNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const CardLook& look : kCards) out.push_back(look.name);
        return out;
    }();
    return names;
}

AtlasContent BuildGiftCardAtlas(const ArtInputs& in) {
    (void)in;
    AtlasContent atlas{"GiftCards", 100, {}};
    for (const CardLook& look : kCards) {
        // The lambda keeps a reference to the row, which stays valid because kCards lives for the
        // whole program.
        atlas.sprites.push_back(RenderPixels(
            look.name, kCardW, kCardH, [&look](Pen& pen, double w, double h) { PaintCard(pen, w, h, look); },
            kOutline));
    }
    return atlas;
}

} // namespace artgen
