/*
 * Draws a sea's walls, the things growing on them and its background fish, in metres with y up.
 * PaintSeaRow shapes the two side walls, then picks a kind, colour and size for each decoration
 * and hands it to PaintSeaProp, which finds the painter in a table. Props stand on y = 0 and grow
 * upwards, so the row moves and turns the axes before each one. Generators are seeded from the
 * inputs, and far scenery is drawn flat where near scenery gets shading and ink.
 */
#include "tools/artgen/SeaPainter.h"

#include "tools/artgen/Desc.h"

#include <cmath>
#include <map>
#include <random>
#include <stdexcept>

namespace artgen {

namespace {

const Color kInk = Color::Hex("#1f2446");

// Completes the current path. Far shapes become flat silhouettes; near ones fade from light at
// yTop to dark at y = 0 and get an outline, so yTop should be the shape's height.
void Finish(Pen& pen, const Color& c, bool far, double yTop) {
    if (far) {
        pen.Fill(c);
    } else {
        pen.FillLinear(c.Lighter(0.18), c.Darker(0.18), {0, yTop}, {0, 0});
        pen.Outline(kInk.WithAlpha(0.8));
    }
    pen.Done();
}

// Only adds lines to the current path; the caller strokes the whole tree at once. Depth 3 gives 1
// + 2 + 4 + 8 = 15 segments, each level 0.72 times as long as the last. The first subtree uses up
// its random numbers before the second begins, so swapping the two calls changes the shape.
void Branch(Pen& pen, Point at, double angle, double len, int depth, std::mt19937& rng) {
    Point end{at.x + std::cos(angle) * len, at.y + std::sin(angle) * len};
    cairo_move_to(pen.cr, at.x, at.y);
    cairo_line_to(pen.cr, end.x, end.y);
    if (depth == 0) return;
    std::uniform_real_distribution<double> u(0.25, 0.6);
    Branch(pen, end, angle + u(rng), len * 0.72, depth - 1, rng);
    Branch(pen, end, angle - u(rng), len * 0.72, depth - 1, rng);
}

} // namespace

namespace {

// One painter per kind of decoration.
using PropFn = void (*)(Pen&, const std::string&, const Color&, double, bool, std::mt19937&);

void PropCoral([[maybe_unused]] Pen& pen, [[maybe_unused]] const std::string& prop,
               [[maybe_unused]] const Color& c, [[maybe_unused]] double s, [[maybe_unused]] bool far,
               [[maybe_unused]] std::mt19937& rng) {
    Branch(pen, {0, 0}, M_PI / 2, s * 0.36, 3, rng);
    // Stroke widths are in pixels while s is in metres. At size 1 and 50 pixels per metre this is
    // 6 pixels; with an outline of 2 the ink below is 10 wide and shows 2 on each side.
    double w = s * 0.12 * pen.PixelsPerUnit();
    if (!far) pen.Stroke(kInk.WithAlpha(0.8), w + 2 * pen.outline);
    pen.Stroke(ToneFill(c, Tone::Normal), w);
    pen.Done();
}

void PropRock([[maybe_unused]] Pen& pen, [[maybe_unused]] const std::string& prop,
              [[maybe_unused]] const Color& c, [[maybe_unused]] double s, [[maybe_unused]] bool far,
              [[maybe_unused]] std::mt19937& rng) {
    std::uniform_real_distribution<double> u(0.8, 1.1);
    std::vector<Point> p;
    for (int i = 0; i <= 8; ++i) {
        double a = M_PI * i / 8;
        // Nine points over a half ellipse, each coordinate pushed in or out by its own factor.
        // Braces evaluate from left to right, so x takes its random number before y and the rock
        // stays repeatable.
        p.push_back({std::cos(a) * s * 0.75 * u(rng), std::sin(a) * s * u(rng)});
    }
    pen.Smooth(p, true, 0.8);
    Finish(pen, c, far, s);
}

// Serves both kelp and seagrass, told apart by the name. Kelp has two blades of height 1.0 and
// 0.85 times the size; seagrass has four thinner ones from 0.45 to 0.81.
void PropKelp([[maybe_unused]] Pen& pen, [[maybe_unused]] const std::string& prop,
              [[maybe_unused]] const Color& c, [[maybe_unused]] double s, [[maybe_unused]] bool far,
              [[maybe_unused]] std::mt19937& rng) {
    int blades = prop == "kelp" ? 2 : 4;
    for (int b = 0; b < blades; ++b) {
        double x0 = (b - (blades - 1) / 2.0) * s * 0.08;
        double h = s * (prop == "kelp" ? 1.0 - b * 0.15 : 0.45 + 0.12 * b);
        double w = s * (prop == "kelp" ? 0.07 : 0.03);
        std::vector<Point> left, right;
        for (int i = 0; i <= 12; ++i) {
            double t = i / 12.0, y = t * h;
            // Adding b shifts the sway, so the blades do not bend in step. The half width below
            // shrinks to 40 percent at the tip.
            double x = x0 + std::sin(t * 5 + b) * s * 0.07;
            double ww = w * (1 - t * 0.6);
            left.push_back({x - ww, y});
            right.push_back({x + ww, y});
        }
        cairo_move_to(pen.cr, left[0].x, left[0].y);
        for (const Point& p : left) cairo_line_to(pen.cr, p.x, p.y);
        // Goes back down the right side, which makes one closed outline of the two edges. The test
        // comes before the decrement, so the unsigned index stops at zero without wrapping into
        // the body.
        for (size_t i = right.size(); i-- > 0;) cairo_line_to(pen.cr, right[i].x, right[i].y);
        cairo_close_path(pen.cr);
    }
    Finish(pen, c, far, s);
}

void PropAnemone([[maybe_unused]] Pen& pen, [[maybe_unused]] const std::string& prop,
                 [[maybe_unused]] const Color& c, [[maybe_unused]] double s, [[maybe_unused]] bool far,
                 [[maybe_unused]] std::mt19937& rng) {
    for (int i = 0; i < 9; ++i) {
        // The tentacles fan out from 27 to 153 degrees.
        double a = M_PI * (0.15 + 0.7 * i / 8);
        cairo_move_to(pen.cr, 0, s * 0.3);
        cairo_curve_to(pen.cr, std::cos(a) * s * 0.3, s * 0.4 + std::sin(a) * s * 0.2, std::cos(a) * s * 0.5,
                       s * 0.3 + std::sin(a) * s * 0.6, std::cos(a) * s * 0.45,
                       s * 0.3 + std::sin(a) * s * 0.7);
    }
    double w = s * 0.07 * pen.PixelsPerUnit();
    if (!far) pen.Stroke(kInk.WithAlpha(0.8), w + 2 * pen.outline);
    pen.Stroke(c.Lighter(0.2), w);
    pen.Done();
    // The foot is painted last and reaches 0.34 of the size, which hides the tentacles' common
    // root at 0.3.
    pen.RoundedRect(-s * 0.16, 0, s * 0.32, s * 0.34, s * 0.1);
    Finish(pen, c.Darker(0.1), far, s * 0.34);
}

void PropShell([[maybe_unused]] Pen& pen, [[maybe_unused]] const std::string& prop,
               [[maybe_unused]] const Color& c, [[maybe_unused]] double s, [[maybe_unused]] bool far,
               [[maybe_unused]] std::mt19937& rng) {
    cairo_move_to(pen.cr, -s * 0.5, 0);
    cairo_curve_to(pen.cr, -s * 0.5, s * 0.9, s * 0.5, s * 0.9, s * 0.5, 0);
    cairo_close_path(pen.cr);
    Finish(pen, c, far, s);
    if (!far) {
        for (int i = -2; i <= 2; ++i) {
            cairo_move_to(pen.cr, 0, 0.02);
            // The ribs get shorter towards the sides, 0.6, 0.48 and 0.36 of the size, and so stay
            // inside the curved shell.
            cairo_line_to(pen.cr, i * s * 0.17, s * 0.6 - std::abs(i) * s * 0.12);
        }
        pen.Stroke(kInk.WithAlpha(0.5), pen.outline * 0.7);
        pen.Done();
    }
}

void PropStarfish([[maybe_unused]] Pen& pen, [[maybe_unused]] const std::string& prop,
                  [[maybe_unused]] const Color& c, [[maybe_unused]] double s, [[maybe_unused]] bool far,
                  [[maybe_unused]] std::mt19937& rng) {
    pen.Star(0, s * 0.45, s * 0.5, s * 0.22, 5, 0);
    Finish(pen, c, far, s);
}

void PropVent([[maybe_unused]] Pen& pen, [[maybe_unused]] const std::string& prop,
              [[maybe_unused]] const Color& c, [[maybe_unused]] double s, [[maybe_unused]] bool far,
              [[maybe_unused]] std::mt19937& rng) {
    pen.Polygon({{-s * 0.3, 0}, {-s * 0.12, s}, {s * 0.12, s}, {s * 0.3, 0}});
    Finish(pen, c, far, s);
    for (int i = 0; i < 4; ++i) {
        // The puffs grow from 0.14 to 0.32 of the size as they rise, and the drawing ends about
        // 2.07 sizes up, well above the chimney. They are filled as one path, so a
        // half-transparent colour does not darken where they overlap.
        double r = s * (0.14 + i * 0.06);
        pen.Ellipse(std::sin(i * 1.3) * s * 0.1, s * (1.15 + i * 0.22), r, r * 0.8);
    }
    pen.Fill(far ? c.WithAlpha(0.5) : Color::Hex("#4a4a5a80"));
    pen.Done();
}

void PropCrystal([[maybe_unused]] Pen& pen, [[maybe_unused]] const std::string& prop,
                 [[maybe_unused]] const Color& c, [[maybe_unused]] double s, [[maybe_unused]] bool far,
                 [[maybe_unused]] std::mt19937& rng) {
    bool crystal = prop == "crystal";
    // A soft halo goes behind both kinds and fades to nothing at 0.7 of the size.
    pen.Ellipse(0, s * 0.45, s * 0.7, s * 0.6);
    pen.FillRadial(c.WithAlpha(far ? 0.25 : 0.45), c.WithAlpha(0), {0, s * 0.45}, s * 0.7);
    pen.Done();
    for (int i = 0; i < 3; ++i) {
        // Three stems at -0.2, 0 and 0.2 of the size, the middle one 0.9 tall and the others 0.6.
        double x = (i - 1) * s * 0.2, h = s * (0.9 - std::abs(i - 1) * 0.3);
        if (crystal) {
            pen.Polygon({{x - s * 0.08, 0},
                         {x - s * 0.1, h * 0.75},
                         {x, h},
                         {x + s * 0.1, h * 0.75},
                         {x + s * 0.08, 0}});
        } else {
            cairo_move_to(pen.cr, x, 0);
            cairo_curve_to(pen.cr, x + s * 0.1, h * 0.4, x - s * 0.1, h * 0.7, x, h);
        }
    }
    if (crystal) {
        Finish(pen, c, far, s);
    } else {
        pen.Stroke(c.Lighter(0.4), s * 0.05 * pen.PixelsPerUnit());
        pen.Done();
        for (int i = 0; i < 3; ++i) {
            // Repeats the position and height formula of the stems, so the white dots sit on their
            // tips; change both together.
            pen.Ellipse((i - 1) * s * 0.2, s * (0.9 - std::abs(i - 1) * 0.3), s * 0.06, s * 0.06);
        }
        pen.Fill(Color::Hex("#ffffff"));
        pen.Done();
    }
}

// Maps the names used in the sea data to painters. A new kind needs an entry here, and a painter
// shared by two names must tell them apart itself.
const std::map<std::string, PropFn>& Prop() {
    static const std::map<std::string, PropFn> table{
        {"coral", PropCoral},       {"rock", PropRock},       {"kelp", PropKelp},
        {"seagrass", PropKelp},     {"anemone", PropAnemone}, {"shell", PropShell},
        {"starfish", PropStarfish}, {"vent", PropVent},       {"crystal", PropCrystal},
        {"glowweed", PropCrystal},
    };
    return table;
}

} // namespace

void PaintSeaProp(Pen& pen, const std::string& prop, const Color& c, double s, bool far) {
    // The seed comes from the size in thousandths and the length of the name, so the same prop at
    // the same size has the same shape wherever it is drawn. The size must not be negative, as it
    // is converted to unsigned.
    std::mt19937 rng(static_cast<unsigned>(s * 1000) + static_cast<unsigned>(prop.size()));
    auto it = Prop().find(prop);
    if (it == Prop().end()) throw std::runtime_error("unknown sea prop '" + prop + "'");
    it->second(pen, prop, c, s, far, rng);
}

void PaintSeaRow(Pen& pen, const nlohmann::json& sea, int layer, int variant) {
    bool far = layer == 2;
    const nlohmann::json& l = sea.at(far ? "far" : "near");
    Color wall = Col(l, "wall", Color::Hex("#2a4a6a"));
    double hw = kSeaRowWidth / 2, hh = kSeaRowHeight / 2;
    double depth = Num(l, "wallWidth", far ? 1.8 : 1.1);
    // Only the decorations draw from this generator. It runs on from the left side to the right,
    // so another count also changes what grows on the right.
    std::mt19937 rng(static_cast<unsigned>(layer * 97 + variant * 13 + Num(sea, "seed", 1)));
    for (int side = 0; side < 2; ++side) {
        double s = side == 0 ? -1 : 1;
        // The wall's outline is the same for every variant so any two rows meet seamlessly;
        // variants differ only in what grows on it.
        double phase = side * 2.3 + layer;
        auto edge = [&](double y) {
            // Harmonics of the row height so the wall meets itself when rows are stacked.
            double k = 2 * M_PI * (y + hh) / kSeaRowHeight;
            return depth * (0.75 + 0.3 * std::sin(k + phase) + 0.12 * std::sin(2 * k + phase * 1.3) +
                            0.06 * std::sin(4 * k + phase));
        };
        // The outer side lies 0.1 m beyond the picture, which leaves no gap at its border.
        cairo_move_to(pen.cr, s * (hw + 0.1), -hh);
        for (int i = 0; i <= 48; ++i) {
            double y = -hh + kSeaRowHeight * i / 48;
            cairo_line_to(pen.cr, s * (hw - edge(y)), y);
        }
        cairo_line_to(pen.cr, s * (hw + 0.1), hh);
        cairo_close_path(pen.cr);
        if (far) {
            pen.Fill(wall);
            pen.Done();
        } else {
            pen.FillLinear(wall.Lighter(0.1), wall.Darker(0.2), {s * (hw - depth), 0}, {s * hw, 0});
            {
                // Pebbles and pits give the near wall some texture; placed by row height so
                // stacked rows still match at their seams.
                Saved clip(pen.cr);
                cairo_clip_preserve(pen.cr);
                cairo_new_path(pen.cr);
                // The seed leaves out the variant, so both variants carry the same pebbles.
                // Centres keep 0.3 m from the row's ends and the vertical radius is below 0.22, so
                // no pebble is cut at a seam.
                std::mt19937 tex(static_cast<unsigned>(side * 7 + layer));
                std::uniform_real_distribution<double> uy(-hh + 0.3, hh - 0.3), ud(0.1, 1.0), ur(0.08, 0.22);
                for (int i = 0; i < 26; ++i) {
                    double y = uy(tex), r = ur(tex);
                    double x = s * (hw - edge(y) * ud(tex));
                    pen.Ellipse(x, y, r * 1.3, r);
                }
                pen.Fill(wall.Darker(0.14).WithAlpha(0.6));
                pen.Done();
            }
            pen.Outline(kInk.WithAlpha(0.7));
            pen.Done();
            // A lit rim along the wall's edge.
            for (int i = 0; i <= 48; ++i) {
                double y = -hh + kSeaRowHeight * i / 48;
                // Shifted 0.07 m into the wall, so the light runs just inside its edge.
                double x = s * (hw - edge(y) + 0.07);
                if (i == 0) {
                    cairo_move_to(pen.cr, x, y);
                } else {
                    cairo_line_to(pen.cr, x, y);
                }
            }
            pen.Stroke(wall.Lighter(0.35).WithAlpha(0.8), 0.06 * pen.PixelsPerUnit());
            pen.Done();
        }
        const nlohmann::json& props = l.at("props");
        const nlohmann::json& colors = l.at("colors");
        std::uniform_real_distribution<double> u(0, 1);
        int count = static_cast<int>(Num(l, "count", 4));
        for (int i = 0; i < count; ++i) {
            // Each prop stays in the middle part of its own slot, which spreads them over the
            // height: with four, the first lies between 5 and 20 percent of the row.
            double y = -hh + kSeaRowHeight * (i + 0.2 + 0.6 * u(rng)) / count;
            // The lists of props and colours must not be empty when count is above zero, since
            // their sizes are divisors here.
            std::string prop = props.at(static_cast<size_t>(rng() % props.size())).get<std::string>();
            Color c = Color::Hex(colors.at(static_cast<size_t>(rng() % colors.size())).get<std::string>());
            // Stones take the wall's own colour; only living things are bright.
            if (prop == "rock") c = wall.Lighter(0.12);
            // Kelp towers over the rocks; shells and starfish stay small.
            static const std::map<std::string, double> scale{{"kelp", 1.7},     {"shell", 0.45},
                                                             {"starfish", 0.5}, {"anemone", 0.8},
                                                             {"vent", 1.2},     {"crystal", 0.9}};
            auto k = scale.find(prop);
            // Kinds without an entry use 1.0. Kelp with the default size ranges from 1.2 * 0.7 *
            // 1.7 = 1.43 m to 2.65 m.
            double size =
                Num(l, "propSize", 1.2) * (0.7 + 0.6 * u(rng)) * (k == scale.end() ? 1.0 : k->second);
            Saved sv(pen.cr);
            // Roots the prop 0.1 m inside the wall, so its foot does not float beside the uneven
            // edge.
            cairo_translate(pen.cr, s * (hw - edge(y) + 0.1), y);
            // Positive angles turn to the left with y up, so on both sides the prop leans 0.1 to
            // 0.4 radians towards the outer border.
            cairo_rotate(pen.cr, -s * (0.1 + 0.3 * u(rng)));
            PaintSeaProp(pen, prop, c, size, far);
        }
    }
}

// The fish faces right with its nose at half its length; callers mirror it for the other way. The
// lower half retraces the upper one with y negated, and the body narrows to 0.04 m before the
// tail.
void PaintBackgroundFish(Pen& pen, const Color& c, int shape) {
    double h = shape == 0 ? 0.22 : shape == 1 ? 0.32 : 0.14;
    double len = shape == 2 ? 1.8 : 1.3;
    cairo_move_to(pen.cr, len / 2, 0);
    cairo_curve_to(pen.cr, len * 0.35, h * 1.1, -len * 0.2, h * 1.0, -len * 0.32, 0.02);
    cairo_line_to(pen.cr, -len / 2, h * 0.9);
    cairo_line_to(pen.cr, -len * 0.44, 0);
    cairo_line_to(pen.cr, -len / 2, -h * 0.9);
    cairo_line_to(pen.cr, -len * 0.32, -0.02);
    cairo_curve_to(pen.cr, -len * 0.2, -h * 1.0, len * 0.35, -h * 1.1, len / 2, 0);
    cairo_close_path(pen.cr);
    pen.Fill(c);
    pen.Done();
}

void PaintFishRow(Pen& pen, const nlohmann::json& sea, int variant) {
    Color c = Col(sea, "bgFish", Color::Hex("#1a3a5a80"));
    // The seed uses the variant alone, so the schools have the same places in every sea and only
    // their colour differs.
    std::mt19937 rng(static_cast<unsigned>(variant * 31 + 7));
    std::uniform_real_distribution<double> ux(-kSeaRowWidth / 2 + 1.5, kSeaRowWidth / 2 - 1.5);
    std::uniform_real_distribution<double> uy(-kSeaRowHeight / 2 + 1, kSeaRowHeight / 2 - 1);
    // A few small schools, each a handful of fish swimming the same way.
    for (int school = 0; school < 3; ++school) {
        double cx = ux(rng), cy = uy(rng);
        bool left = (rng() % 2) == 0;
        int shape = static_cast<int>(rng() % 3);
        double scale = 0.5 + 0.3 * (rng() % 3);
        for (int i = 0; i < 5; ++i) {
            Saved s(pen.cr);
            // Three fish in the first line and two in the second, as i / 3 is an integer division.
            // Odd ones sit 0.3 m higher, which breaks up the grid.
            double dx = (i % 3 - 1) * 1.1 * scale, dy = (i / 3 - 0.5) * 0.8 * scale + (i % 2) * 0.3;
            cairo_translate(pen.cr, cx + dx, cy + dy);
            // The mirroring follows the translation, so it turns the fish round without moving its
            // place in the school.
            cairo_scale(pen.cr, (left ? -1 : 1) * scale, scale);
            PaintBackgroundFish(pen, c, shape);
        }
    }
}

} // namespace artgen
