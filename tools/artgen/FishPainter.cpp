/*
 * Draws a side-view fish from a JSON description, back to front: each layer covers the one before,
 * so the order of calls is the stacking order. PaintCreature picks the painter by kind; PaintFish
 * checks the description, scales the pen to body lengths and hands one FishBody and one set of
 * colours to the part painters. Positions on the body are given as t along the fish and k across
 * it, which FishBody turns into points. HasTailFin tells callers whether painting the tail on its
 * own makes sense.
 */
#include "tools/artgen/FishPainter.h"

#include "tools/artgen/CreaturePainter.h"
#include "tools/artgen/Desc.h"
#include "tools/artgen/FishBody.h"
#include "tools/artgen/FishParts.h"

#include <stdexcept>

namespace artgen {

namespace {

// A fin entry may be one object or an array of them; a missing key or an empty array calls `fn`
// not at all.
template <typename Fn> void EachFin(const nlohmann::json& d, const char* key, Fn fn) {
    auto it = d.find(key);
    if (it == d.end()) return;
    if (it->is_array()) {
        for (const auto& f : *it) fn(f);
    } else {
        fn(*it);
    }
}

void PaintShine(Pen& pen, const FishBody& b) {
    Point a = b.At(0.62, 0.45);
    double rx = 0.22, ry = b.Height() * 0.14;
    pen.Ellipse(a.x, a.y, rx, ry);
    pen.FillRadial({1, 1, 1, 0.32}, {1, 1, 1, 0}, a, rx);
    pen.Done();
}

// The mouth starts just behind the nose at x = 0.5 and runs back towards the tail. With the
// default length 0.05 it ends at x = 0.45, and its control points lie lower than both ends, so the
// curve sags into a smile.
void PaintMouth(Pen& pen, const FishBody& b, const nlohmann::json& mouth, const FishColors& c) {
    std::string type = Str(mouth, "type", "smile");
    if (type == "none") return;
    double ny = b.CentreY(1) + Num(mouth, "y", 0);
    double len = Num(mouth, "length", 0.05);
    cairo_move_to(pen.cr, 0.5 - 0.004, ny - 0.004);
    cairo_curve_to(pen.cr, 0.5 - len * 0.3, ny - len * 0.35, 0.5 - len * 0.8, ny - len * 0.45, 0.5 - len,
                   ny - len * 0.2);
    pen.Stroke(c.line, pen.outline * 0.9);
    pen.Done();
}

} // namespace

bool HasTailFin(const nlohmann::json& d) {
    if (Str(d, "kind", "fish") != "fish") return false;
    return !d.contains("tail") || Str(d.at("tail"), "type", "fork") != "none";
}

void PaintFish(Pen& pen, const nlohmann::json& d, FishPart part) {
    // A misspelt pattern or extra would silently vanish from the picture; stop instead.
    for (const char* key : {"patterns", "extras"}) {
        if (!d.contains(key)) continue;
        for (const auto& item : d.at(key)) {
            std::string type = Str(item, "type", "");
            bool known = std::string(key) == "patterns" ? IsKnownPattern(type) : IsKnownExtra(type);
            if (!known) throw std::runtime_error(std::string("unknown ") + key + " type '" + type + "'");
        }
    }
    double length = Num(d, "length", 2.0);
    Saved saved(pen.cr);
    // From here on sizes are fractions of the body length: a default eye radius of 0.045 on a 2 m
    // fish comes out at 0.09 m.
    cairo_scale(pen.cr, length, length);
    FishBody body(d);
    FishColors c = ReadFishColors(d);
    nlohmann::json none = nullptr;
    const nlohmann::json& extras = d.contains("extras") ? d.at("extras") : none;

    const nlohmann::json& tail = d.contains("tail") ? d.at("tail") : nlohmann::json::object();
    if (part == FishPart::Tail) {
        PaintTail(pen, body, tail, c);
        return;
    }
    PaintExtrasBehind(pen, body, extras, c);
    EachFin(d, "dorsal", [&](const nlohmann::json& f) { PaintFin(pen, body, f, true, c); });
    EachFin(d, "anal", [&](const nlohmann::json& f) { PaintFin(pen, body, f, false, c); });
    EachFin(d, "pelvic", [&](const nlohmann::json& f) { PaintFin(pen, body, f, false, c); });
    if (part == FishPart::Whole) PaintTail(pen, body, tail, c);

    body.Path(pen);
    double top = body.TopY(Num(d, "hump", 0.55)), bottom = body.BottomY(Num(d, "hump", 0.55));
    pen.FillLinear3(c.top, c.top.Mix(c.belly, 0.5), c.belly, {0, top}, {0, bottom});
    pen.Done();
    {
        // The clip must end with this block: the outline drawn next straddles the body's edge, and
        // its outer half would be cut off.
        Saved clip(pen.cr);
        body.Path(pen);
        pen.Clip();
        if (d.contains("patterns")) PaintPatterns(pen, body, d.at("patterns"), c);
        PaintShine(pen, body);
    }
    body.Path(pen);
    pen.Outline(c.line);
    pen.Done();

    EachFin(d, "pectoral", [&](const nlohmann::json& f) { PaintPectoral(pen, body, f, c); });
    // A missing key gets a default fin, whereas an empty array gets none, since `contains` is then
    // true.
    if (!d.contains("pectoral")) PaintPectoral(pen, body, nlohmann::json::object(), c);
    if (Str(d, "gill", "yes") != "no") {
        PaintExtrasFront(pen, body, nlohmann::json::array({{{"type", "gill"}, {"t", Num(d, "gillT", 0.74)}}}),
                         c);
    }
    PaintExtrasFront(pen, body, extras, c);
    nlohmann::json eye = d.contains("eye") ? d.at("eye") : nlohmann::json::object();
    if (Str(eye, "style", "normal") != "none") {
        Point at = body.At(Num(eye, "t", 0.86), Num(eye, "k", 0.3));
        PaintEye(pen, at, Num(eye, "r", 0.045), eye, c);
    }
    if (d.contains("eye2")) {
        const nlohmann::json& e2 = d.at("eye2");
        PaintEye(pen, body.At(Num(e2, "t", 0.8), Num(e2, "k", 0.6)), Num(e2, "r", 0.04), e2, c);
    }
    PaintMouth(pen, body, d.contains("mouth") ? d.at("mouth") : nlohmann::json::object(), c);
}

void PaintCreature(Pen& pen, const nlohmann::json& d) {
    std::string kind = Str(d, "kind", "fish");
    if (kind == "fish") {
        PaintFish(pen, d);
    } else if (!PaintSpecialCreature(pen, kind, d)) {
        throw std::runtime_error("unknown creature kind '" + kind + "'");
    }
}

} // namespace artgen
