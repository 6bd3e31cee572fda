/*
 * Computes the body outline from a few description numbers. Envelope gives a relative height along
 * the body, TopY and BottomY scale it around the centre line, and Path joins the sampled edges
 * into one closed shape.
 */
#include "tools/artgen/FishBody.h"

#include "tools/artgen/Desc.h"

#include <algorithm>
#include <cmath>

namespace artgen {

// Clamping hump to 0.1..0.9 keeps both divisors in Envelope above zero. The default tailLength of
// 0.2 puts rootX at -0.3.
FishBody::FishBody(const nlohmann::json& d)
    : height(Num(d, "height", 0.36)), hump(std::clamp(Num(d, "hump", 0.55), 0.1, 0.9)),
      topShare(Num(d, "topShare", 0.55)), nose(std::clamp(Num(d, "nose", 0.5), 0.0, 1.0)),
      noseY(Num(d, "noseY", 0.0)), rootX(-0.5 + Num(d, "tailLength", 0.2)),
      peduncle(Num(d, "peduncle", 0.28)) {}

double FishBody::T(double x) const { return std::clamp((x - rootX) / (0.5 - rootX), 0.0, 1.0); }

// Rises from peduncle at the root to 1 at hump, then falls to 0 at the nose; both branches give 1
// at hump, so the outline has no step.
double FishBody::Envelope(double t) const {
    t = std::clamp(t, 0.0, 1.0);
    if (t < hump) {
        double s = t / hump;
        return peduncle + (1 - peduncle) * std::pow(std::sin(s * M_PI / 2), 1.3);
    }
    double s = (t - hump) / (1 - hump);
    // A blunt nose keeps its height until late (ellipse), a pointed one tapers early.
    double q = 0.95 - 0.5 * nose;
    return std::pow(std::max(0.0, 1 - std::pow(s, 2.1)), q);
}

// The cube bends mainly the head: at t = 0.5 only an eighth of noseY applies.
double FishBody::CentreY(double t) const { return noseY * t * t * t; }

double FishBody::TopY(double t) const { return CentreY(t) + height * topShare * Envelope(t); }

double FishBody::BottomY(double t) const { return CentreY(t) - height * (1 - topShare) * Envelope(t); }

Point FishBody::At(double t, double k) const {
    double e = Envelope(t);
    double amp = k >= 0 ? height * topShare : height * (1 - topShare);
    return {X(t), CentreY(t) + k * amp * e};
}

void FishBody::Path(Pen& pen) const {
    const int n = 90;
    // Denser samples towards the nose, where a blunt head turns fastest.
    auto tAt = [](int i) {
        double u = static_cast<double>(i) / n;
        return 1 - (1 - u) * (1 - u);
    };
    cairo_move_to(pen.cr, X(0), BottomY(0));
    cairo_line_to(pen.cr, X(0), TopY(0));
    for (int i = 1; i <= n; ++i) {
        double t = tAt(i);
        cairo_line_to(pen.cr, X(t), TopY(t));
    }
    // Skips i = n because both edges meet at the nose.
    for (int i = n - 1; i >= 1; --i) {
        double t = tAt(i);
        cairo_line_to(pen.cr, X(t), BottomY(t));
    }
    cairo_close_path(pen.cr);
}

} // namespace artgen
