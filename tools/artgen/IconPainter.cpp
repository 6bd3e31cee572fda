/*
 * Paints interface icons by name, plus a coin and a bank note that other painters can place
 * directly. Icons() builds one name-to-function table on first use from the menu and game sets;
 * IconNames and PaintIcon both read it, so a listed name can also be painted.
 */
#include "tools/artgen/IconPainter.h"

#include "tools/artgen/IconShapes.h"
#include "tools/artgen/UiPainter.h"

#include <cmath>
#include <stdexcept>

namespace artgen {

namespace {

const icons::IconTable& Icons() {
    static const icons::IconTable table = [] {
        icons::IconTable t;
        icons::AddMenuIcons(t);
        icons::AddGameIcons(t);
        return t;
    }();
    return table;
}

} // namespace

void PaintCoin(Pen& pen, double cx, double cy, double r) {
    pen.Ellipse(cx, cy + r * 0.08, r, r);
    pen.Fill(icons::kGoldDark.Darker(0.2));
    pen.Outline(UiInk());
    pen.Done();
    pen.Ellipse(cx, cy - r * 0.04, r * 0.94, r * 0.92);
    pen.FillLinear(Color::Hex("#fff08a"), icons::kGoldDark, {cx, cy - r}, {cx, cy + r});
    pen.Done();
    pen.Ellipse(cx, cy - r * 0.04, r * 0.66, r * 0.64);
    pen.FillLinear(icons::kGoldDark, Color::Hex("#ffe060"), {cx, cy - r}, {cx, cy + r});
    pen.Done();
    pen.Star(cx, cy - r * 0.02, r * 0.42, r * 0.2, 5, 0);
    pen.Fill(Color::Hex("#fff6b8"));
    pen.Stroke(icons::kGoldDark.Darker(0.3), std::max(1.0, pen.outline * 0.45));
    pen.Done();
    pen.Ellipse(cx - r * 0.42, cy - r * 0.5, r * 0.2, r * 0.12);
    pen.Fill({1, 1, 1, 0.7});
    pen.Done();
    // The rim is inked a second time because the face, set slightly higher, has covered part of
    // the first outline.
    pen.Ellipse(cx, cy + r * 0.08, r, r);
    pen.Outline(UiInk());
    pen.Done();
}

void PaintNote(Pen& pen, double cx, double cy, double w, double h, double angleDeg) {
    Saved s(pen.cr);
    cairo_translate(pen.cr, cx, cy);
    cairo_rotate(pen.cr, angleDeg * M_PI / 180);
    // The origin is now the note's centre, so starting at minus half its size makes it turn about
    // its middle.
    icons::Note(pen, -w / 2, -h / 2, w, h);
}

const std::vector<std::string>& IconNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (const auto& [k, v] : Icons()) n.push_back(k);
        return n;
    }();
    return names;
}

void PaintIcon(Pen& pen, const std::string& name, double size) {
    auto it = Icons().find(name);
    if (it == Icons().end()) throw std::runtime_error("no icon named '" + name + "'");
    Saved s(pen.cr);
    // Icons are drawn in a 100-unit box; a size of 128 scales them by 1.28.
    cairo_scale(pen.cr, size / 100.0, size / 100.0);
    it->second(pen);
}

} // namespace artgen
