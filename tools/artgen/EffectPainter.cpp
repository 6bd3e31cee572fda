/*
 * Keeps one table that maps an effect's name to its half-size and the function that paints it. The
 * name list, the size lookup and the painting all read this table, so adding an entry makes the
 * effect available to all three. Shapes are drawn around the origin with y up, and entries that
 * move, turn or flip the pen do so inside a Saved scope. Shared helpers paint the looks that
 * several entries have in common, differing only in colour, size or frame.
 */
#include "tools/artgen/EffectPainter.h"

#include "tools/artgen/IconPainter.h"
#include "tools/artgen/UiPainter.h"

#include <cmath>
#include <functional>
#include <map>
#include <stdexcept>

namespace artgen {

namespace {

// The half-size is measured from the origin in the same units as the drawing and must cover all of
// it, outline included. The coin, for example, is 0.45 wide in a box of 2 * 0.25 = 0.5.
struct Effect {
    double half;
    std::function<void(Pen&)> paint;
};

const Color kInk = Color::Hex("#1f2446");

// The hook hangs from its eye, which is the sprite's pivot, so the line meets it exactly.
void PaintHook(Pen& pen, const Color& a, const Color& b) {
    double w = 0.085;
    auto stroke = [&](double scale, const Color& c) {
        cairo_move_to(pen.cr, 0, -0.06);
        cairo_line_to(pen.cr, 0, -0.48);
        cairo_curve_to(pen.cr, 0, -0.72, -0.34, -0.74, -0.32, -0.46);
        // Stroke takes its width in pixels, while the hook's thickness is given in user units.
        double px = w * pen.PixelsPerUnit() * scale;
        pen.Stroke(c, px);
        pen.Done();
    };
    stroke(1.0, kInk);
    // Works out to the full width minus two outlines, leaving one outline of ink on each side. At
    // 200 pixels per unit and an outline of 3, the wire is 17 pixels wide and the metal 11.
    stroke(1.0 - pen.outline / (w * pen.PixelsPerUnit()) * 2, a);
    pen.Polygon({{-0.42, -0.44}, {-0.32, -0.3}, {-0.25, -0.48}});
    pen.FillLinear(a, b, {0, -0.3}, {0, -0.5});
    pen.Outline(kInk);
    pen.Done();
    cairo_new_sub_path(pen.cr);
    // The ring is centred on the origin to keep the pivot in its middle. Its band reaches from
    // 0.04 to 0.10 and so covers the top of the shank, which starts at -0.06.
    cairo_arc(pen.cr, 0, 0, 0.07, 0, 2 * M_PI);
    pen.Stroke(kInk, 0.06 * pen.PixelsPerUnit());
    pen.Stroke(b, 0.06 * pen.PixelsPerUnit() - 2 * pen.outline);
    pen.Done();
    cairo_move_to(pen.cr, 0.012, -0.12);
    cairo_line_to(pen.cr, 0.012, -0.44);
    pen.Stroke({1, 1, 1, 0.7}, 0.018 * pen.PixelsPerUnit());
    pen.Done();
}

void Bubble(Pen& pen, double r) {
    pen.Ellipse(0, 0, r, r);
    pen.FillRadial(Color::Hex("#e8fbff30"), Color::Hex("#a8e8ffa0"), {0, 0}, r);
    // The lower bound keeps the rim visible when the outline is thin.
    pen.Stroke(Color::Hex("#ffffffe0"), std::max(1.5, pen.outline * 0.7));
    pen.Done();
    pen.Ellipse(-r * 0.35, r * 0.38, r * 0.28, r * 0.18);
    pen.Fill({1, 1, 1, 0.9});
    pen.Done();
}

void Sparkle(Pen& pen, double r, const Color& c) {
    pen.Ellipse(0, 0, r * 0.9, r * 0.9);
    pen.FillRadial(c.WithAlpha(0.6), c.WithAlpha(0), {0, 0}, r * 0.9);
    pen.Done();
    cairo_move_to(pen.cr, 0, r);
    // Both control points sit close to the centre, which pulls each side inwards and leaves four
    // sharp tips. Moving them outwards would turn the star into a diamond and then a disc.
    cairo_curve_to(pen.cr, r * 0.1, r * 0.1, r * 0.1, r * 0.1, r, 0);
    cairo_curve_to(pen.cr, r * 0.1, -r * 0.1, r * 0.1, -r * 0.1, 0, -r);
    cairo_curve_to(pen.cr, -r * 0.1, -r * 0.1, -r * 0.1, -r * 0.1, -r, 0);
    cairo_curve_to(pen.cr, -r * 0.1, r * 0.1, -r * 0.1, r * 0.1, 0, r);
    cairo_close_path(pen.cr);
    pen.FillRadial({1, 1, 1, 1}, c, {0, 0}, r);
    pen.Done();
}

void Splash(Pen& pen, int frame) {
    // Frames 0 to 3 become t = 0.25 to 1, so even the first frame shows the splash under way.
    double t = (frame + 1) / 4.0;
    Color water = Color::Hex("#bfefff"), deep = Color::Hex("#5ac0f0");
    int drops = 7;
    for (int i = 0; i < drops; ++i) {
        // Spreads the drops over an arc that stops short of the horizontal at both ends; drop 3 of
        // 0 to 6 goes straight up. The product with 0.76 is already a double, so the division does
        // not truncate.
        double a = M_PI * (0.12 + 0.76 * i / (drops - 1));
        double r = 0.25 + 0.75 * t;
        // The t * t term pulls the drops down more and more as they fly out. The middle one is at
        // 0.46 in frame 0 and, after losing 0.3, at 0.8 in frame 3.
        double x = std::cos(a) * r, y = std::sin(a) * r * 1.1 - t * t * 0.3;
        double s = 0.11 * (1.1 - t * 0.6);
        pen.Ellipse(x, y, s, s * 1.25);
        pen.FillLinear(water, deep, {0, y + s}, {0, y - s});
        pen.Outline(kInk.WithAlpha(0.8));
        pen.Done();
    }
    // The crown is highest near t = 0.45: about 0.53, 0.66, 0.45 and 0.24 over the four frames.
    // Meanwhile its base widens from 0.49 to 0.7 on each side.
    double h = 0.7 * (1 - std::abs(t - 0.45) * 1.2);
    cairo_move_to(pen.cr, -0.7 * (0.6 + t * 0.4), 0);
    cairo_curve_to(pen.cr, -0.5, h * 0.4, -0.4, h, -0.25, h * 0.8);
    cairo_curve_to(pen.cr, -0.15, h * 0.5, -0.1, h * 1.1, 0, h * 1.05);
    cairo_curve_to(pen.cr, 0.1, h * 1.1, 0.15, h * 0.5, 0.25, h * 0.8);
    cairo_curve_to(pen.cr, 0.4, h, 0.5, h * 0.4, 0.7 * (0.6 + t * 0.4), 0);
    cairo_close_path(pen.cr);
    pen.FillLinear(water, deep, {0, h}, {0, 0});
    pen.Outline(kInk.WithAlpha(0.8));
    pen.Done();
}

void Plate(Pen& pen, double w, double h, const Color& a, const Color& b) {
    pen.RoundedRect(-w / 2, -h / 2, w, h, h * 0.42);
    pen.FillLinear(a, b, {0, h / 2}, {0, -h / 2});
    pen.Outline(kInk);
    pen.Done();
    // A gloss strip in the upper half, inset by 0.2 of the height at both ends. Its corner radius
    // is half its own height, so the ends are fully round.
    pen.RoundedRect(-w / 2 + h * 0.2, h * 0.05, w - h * 0.4, h * 0.28, h * 0.14);
    pen.Fill({1, 1, 1, 0.25});
    pen.Done();
}

// World sprites that share the interface icons' look are drawn through the icon painter, flipped
// into a y-up metre box.
void AsIcon(Pen& pen, const std::string& icon, double size) {
    Saved s(pen.cr);
    cairo_scale(pen.cr, 1, -1);
    // The shift happens in flipped axes, so it moves the icon up and to the left. For a size of
    // 0.45 the icon's origin lands at (-0.225, 0.225), the top left corner of a box centred on the
    // pen's origin.
    cairo_translate(pen.cr, -size / 2, -size / 2);
    PaintIcon(pen, icon, size);
}

const std::map<std::string, Effect>& Effects() {
    // Built on the first call and kept for the rest of the program, which is why references into
    // it can be handed out. The map sorts by name, so the order of entries here has no effect.
    static const std::map<std::string, Effect> e{
        {"hook", {0.85, [](Pen& p) { PaintHook(p, Color::Hex("#e8eef8"), Color::Hex("#8a98b8")); }}},
        {"hook_gold", {0.85, [](Pen& p) { PaintHook(p, Color::Hex("#fff08a"), Color::Hex("#f09a1a")); }}},
        {"bottle",
         {0.7,
          [](Pen& p) {
              // Turns the whole bottle clockwise. Body, neck and cork are painted in that order
              // and overlap a little, so each covers the joint with the one before.
              Saved s(p.cr);
              cairo_rotate(p.cr, -0.35);
              p.RoundedRect(-0.2, -0.4, 0.4, 0.56, 0.14);
              p.FillLinear(Color::Hex("#b8f8e8d0"), Color::Hex("#3ab890d0"), {-0.2, 0}, {0.2, 0});
              p.Outline(kInk);
              p.Done();
              p.RoundedRect(-0.09, 0.1, 0.18, 0.28, 0.05);
              p.FillLinear(Color::Hex("#b8f8e8"), Color::Hex("#3ab890"), {-0.1, 0}, {0.1, 0});
              p.Outline(kInk);
              p.Done();
              p.RoundedRect(-0.1, 0.34, 0.2, 0.12, 0.03);
              p.FillOutline(Color::Hex("#c8884a"), kInk);
              {
                  Saved n(p.cr);
                  // The note is painted with y down, so its 0.12 becomes -0.12 here, the middle of
                  // a body that runs from -0.4 to 0.16. The inner scope ends the flip before the
                  // shine is drawn.
                  cairo_scale(p.cr, 1, -1);
                  PaintNote(p, 0, 0.12, 0.24, 0.34, 90);
              }
              p.RoundedRect(-0.15, -0.3, 0.07, 0.36, 0.035);
              p.Fill({1, 1, 1, 0.6});
              p.Done();
          }}},
        {"coin", {0.25, [](Pen& p) { AsIcon(p, "coin", 0.45); }}},
        {"cash", {0.4, [](Pen& p) { AsIcon(p, "cash", 0.7); }}},
        {"bubble", {0.15, [](Pen& p) { Bubble(p, 0.12); }}},
        {"bubble_small", {0.1, [](Pen& p) { Bubble(p, 0.06); }}},
        {"sparkle", {0.25, [](Pen& p) { Sparkle(p, 0.22, Color::Hex("#fff27a")); }}},
        {"sparkle_white", {0.25, [](Pen& p) { Sparkle(p, 0.22, Color::Hex("#c8f4ff")); }}},
        {"splash_0", {1.2, [](Pen& p) { Splash(p, 0); }}},
        {"splash_1", {1.2, [](Pen& p) { Splash(p, 1); }}},
        {"splash_2", {1.2, [](Pen& p) { Splash(p, 2); }}},
        {"splash_3", {1.2, [](Pen& p) { Splash(p, 3); }}},
        {"glow_gold",
         {1.0,
          [](Pen& p) {
              p.Ellipse(0, 0, 0.95, 0.95);
              p.FillRadial(Color::Hex("#fff3a0e0"), Color::Hex("#ffc82000"), {0, 0}, 0.95);
              p.Done();
          }}},
        {"ring_levelup",
         {0.9,
          [](Pen& p) {
              cairo_new_sub_path(p.cr);
              cairo_arc(p.cr, 0, 0, 0.7, 0, 2 * M_PI);
              p.Stroke(Color::Hex("#fff27ac0"), 0.16 * p.PixelsPerUnit());
              p.Stroke(Color::Hex("#ffffff"), 0.05 * p.PixelsPerUnit());
              p.Done();
              for (int i = 0; i < 8; ++i) {
                  double a = i * M_PI / 4;
                  // Restores the origin on each pass; otherwise the offsets would add up and the
                  // sparkles would wander off the ring. They stand 45 degrees apart, the third at
                  // (0, 0.7).
                  Saved s(p.cr);
                  cairo_translate(p.cr, std::cos(a) * 0.7, std::sin(a) * 0.7);
                  Sparkle(p, 0.14, Color::Hex("#fff27a"));
              }
          }}},
        {"arrow_levelup",
         {0.4,
          [](Pen& p) {
              p.Polygon({{-0.12, -0.3},
                         {0.12, -0.3},
                         {0.12, 0.0},
                         {0.28, 0.0},
                         {0, 0.32},
                         {-0.28, 0.0},
                         {-0.12, 0.0}});
              p.FillLinear(Color::Hex("#a8ff7a"), Color::Hex("#2fae3c"), {0, 0.3}, {0, -0.3});
              p.Outline(kInk);
              p.Done();
          }}},
        {"meter_plate",
         {0.8, [](Pen& p) { Plate(p, 1.3, 0.5, Color::Hex("#2a4a8ae0"), Color::Hex("#1a2a5ae0")); }}},
        {"coin_plate",
         {0.9,
          [](Pen& p) {
              Plate(p, 1.5, 0.5, Color::Hex("#fff6d0f0"), Color::Hex("#ffd88af0"));
              Saved s(p.cr);
              // Puts the coin over the plate's left end. It reaches to -0.62 - 0.25 = -0.87, still
              // inside the half-size of 0.9, so moving or enlarging it may call for a larger box.
              cairo_translate(p.cr, -0.62, 0);
              AsIcon(p, "coin", 0.5);
          }}},
        {"line",
         {0.2,
          [](Pen& p) {
              p.RoundedRect(-0.02, -0.16, 0.04, 0.32, 0.02);
              p.Fill(Color::Hex("#f4f8ff"));
              p.Done();
          }}},
        {"star_burst",
         {0.6,
          [](Pen& p) {
              p.Star(0, 0, 0.5, 0.24, 8, 0);
              p.FillRadial(Color::Hex("#ffffff"), Color::Hex("#ffd23a"), {0, 0}, 0.5);
              p.Outline(kInk);
              p.Done();
          }}},
        {"frenzy_glow",
         {1.0,
          [](Pen& p) {
              p.Ellipse(0, 0, 0.98, 0.5);
              p.FillRadial(Color::Hex("#ffe87ab0"), Color::Hex("#ffb02000"), {0, 0}, 0.98);
              p.Done();
          }}},
        {"shadow",
         {0.6,
          [](Pen& p) {
              p.Ellipse(0, 0, 0.55, 0.15);
              p.FillRadial(Color::Hex("#0a103080"), Color::Hex("#0a103000"), {0, 0}, 0.55);
              p.Done();
          }}},
    };
    return e;
}

} // namespace

const std::vector<std::string>& EffectNames() {
    // Collected once from the table, so the names come out in alphabetical order and callers share
    // one list.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (const auto& [k, v] : Effects()) n.push_back(k);
        return n;
    }();
    return names;
}

namespace {

// The returned reference stays valid because the table is never changed or destroyed while the
// program runs. An unknown name throws, so asking for its size fails just as painting it does.
const Effect& Find(const std::string& name) {
    auto it = Effects().find(name);
    if (it == Effects().end()) throw std::runtime_error("no effect named '" + name + "'");
    return it->second;
}

} // namespace

double EffectHalfSize(const std::string& name) { return Find(name).half; }

void PaintEffect(Pen& pen, const std::string& name) { Find(name).paint(pen); }

} // namespace artgen
