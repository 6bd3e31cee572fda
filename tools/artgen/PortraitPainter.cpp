/*
 * Turns a player's name into a face and draws it. LookFor hashes the name, seeds a generator with
 * the hash and draws the features from it in a fixed order. PaintPortrait then lays the shapes
 * down from back to front, so the order of its calls decides what covers what. The helpers share
 * no state but the pen and the Look, and their coordinates lie in a 100 x 100 box with y growing
 * downwards.
 */
#include "tools/artgen/PortraitPainter.h"

#include "tools/artgen/UiPainter.h"

#include <cmath>
#include <cstdint>
#include <random>

namespace artgen {

namespace {

const char* const kBackgrounds[] = {"#8ad8ff", "#ffd27a", "#b8f0a8", "#ffb0c0",
                                    "#c8b8ff", "#a8f0e8", "#ffc8a0", "#d8e8a0"};
const char* const kSkins[] = {"#ffe0c4", "#ffd2a8", "#f0b88a", "#d8956a", "#b07048", "#8a5638"};
const char* const kHair[] = {"#2a1e1a", "#6a3a1e", "#c8883a", "#f0d070",
                             "#a83a2a", "#4a4a5a", "#e8e8f0", "#3a2a5a"};
const char* const kShirts[] = {"#3a8ae8", "#ff5a6e", "#2fae3c", "#ffb020",
                               "#8a5ae8", "#20a8a0", "#e86a2a", "#5a6a8a"};
// LookFor draws styles 0 to 7. Style 7 has no case of its own and lands in the default branch of
// HairOnTop, so raising this count without adding a case just gives more bobs.
constexpr int kHairStyles = 8;

// N is deduced from the array, so the index stays in range when a table grows. A new length still
// changes rng() % N, and many existing names then get another colour from that table.
template <std::size_t N> Color Pick(const char* const (&list)[N], std::mt19937& rng) {
    return Color::Hex(list[rng() % N]);
}

// FNV-1a: a stable hash of the name's bytes, so a face never changes between builds.
uint32_t Hash(std::string_view text) {
    uint32_t h = 2166136261u;
    // Reading the bytes as unsigned char keeps those above 127 from being sign-extended, so the
    // hash is the same whether char is signed or not.
    for (unsigned char c : text) h = (h ^ c) * 16777619u;
    return h;
}

void Backdrop(Pen& pen, const Look& k) {
    pen.RoundedRect(3, 3, 94, 94, 22);
    pen.FillLinear(k.background.Lighter(0.25), k.background, {0, 0}, {0, 100});
    pen.Outline(UiInk());
    pen.Done();
}

void HairBehind(Pen& pen, const Look& k) {
    const Color ink = UiInk();
    if (k.hairStyle == 2) {
        pen.RoundedRect(24, 26, 52, 58, 24);
        pen.FillOutline(k.hair, ink);
    } else if (k.hairStyle == 5) {
        // Curls all round the head.
        for (int i = 0; i < 9; ++i) {
            // The nine angles run from 0.95 to 2.05 pi, which passes over the head because y grows
            // downwards: i = 4 gives 1.5 pi and a curl at (50, 22), while the first and last sit
            // near y 52 at the sides.
            const double a = 3.14159 * (0.95 + 1.1 * i / 8.0);
            pen.Ellipse(50 + 28 * std::cos(a), 48 + 26 * std::sin(a), 10, 10);
            pen.FillOutline(k.hair, ink);
        }
    }
}

// Draws the hair that lies over the face. Style 2 has the same front as style 0 and differs only
// in the long hair that HairBehind put down earlier; style 5 needs both functions too.
void HairOnTop(Pen& pen, const Look& k) {
    const Color ink = UiInk();
    switch (k.hairStyle) {
    case 0:
    case 2:
        cairo_move_to(pen.cr, 25, 48);
        cairo_curve_to(pen.cr, 22, 18, 78, 18, 75, 48);
        cairo_curve_to(pen.cr, 66, 36, 44, 34, 25, 48);
        pen.FillOutline(k.hair, ink);
        break;
    case 1: // a cap in the shirt's colour
        cairo_move_to(pen.cr, 24, 46);
        cairo_curve_to(pen.cr, 24, 16, 76, 16, 76, 46);
        cairo_line_to(pen.cr, 24, 46);
        pen.FillOutline(k.shirt, ink);
        // The brim spans x 46 to 86, beyond the face's right side at 75, so the cap points to the
        // right.
        pen.RoundedRect(46, 40, 40, 8, 4);
        pen.FillOutline(k.shirt.Darker(0.2), ink);
        break;
    case 3: // a bun
        // The bun goes first, so that the hair drawn next covers its lower edge.
        pen.Ellipse(50, 22, 12, 10);
        pen.FillOutline(k.hair, ink);
        cairo_move_to(pen.cr, 25, 46);
        cairo_curve_to(pen.cr, 24, 22, 76, 22, 75, 46);
        cairo_curve_to(pen.cr, 60, 34, 40, 34, 25, 46);
        pen.FillOutline(k.hair, ink);
        break;
    case 4: // bald with a beard
        cairo_move_to(pen.cr, 28, 56);
        cairo_curve_to(pen.cr, 30, 84, 70, 84, 72, 56);
        cairo_curve_to(pen.cr, 62, 66, 38, 66, 28, 56);
        pen.FillOutline(k.hair, ink);
        break;
    case 5: // the curls' crown
        cairo_move_to(pen.cr, 26, 44);
        cairo_curve_to(pen.cr, 26, 22, 74, 22, 74, 44);
        cairo_curve_to(pen.cr, 62, 34, 38, 34, 26, 44);
        pen.FillOutline(k.hair, ink);
        break;
    case 6: // spikes
        pen.Polygon({{25, 46},
                     {24, 28},
                     {33, 34},
                     {36, 18},
                     {44, 30},
                     {50, 14},
                     {56, 30},
                     {64, 18},
                     {67, 34},
                     {76, 28},
                     {75, 46},
                     {62, 36},
                     {38, 36}});
        pen.FillOutline(k.hair, ink);
        break;
    default: // a bob with a straight fringe
        cairo_move_to(pen.cr, 23, 62);
        cairo_curve_to(pen.cr, 18, 18, 82, 18, 77, 62);
        // The inner edge steps back from the outer curve: it leaves a strand five units wide down
        // each side to y 62 and a level fringe at y 42.
        cairo_line_to(pen.cr, 72, 62);
        cairo_line_to(pen.cr, 72, 42);
        cairo_line_to(pen.cr, 28, 42);
        cairo_line_to(pen.cr, 28, 62);
        cairo_close_path(pen.cr);
        pen.FillOutline(k.hair, ink);
        break;
    }
}

void Eyes(Pen& pen, const Look& k) {
    const Color ink = UiInk();
    for (double x : {41.0, 59.0}) {
        // Value 1 closes both eyes and value 2 only the one at x 59; with 0 both stay open.
        const bool wink = k.eyes == 2 && x > 50;
        if (k.eyes == 1 || wink) {
            // Happy, closed eyes.
            cairo_move_to(pen.cr, x - 4, 53);
            cairo_curve_to(pen.cr, x - 2, 49, x + 2, 49, x + 4, 53);
            pen.Stroke(ink, 2.6);
            pen.Done();
        } else {
            pen.Ellipse(x, 52, 3.2, 4);
            pen.Fill(ink);
            pen.Done();
            pen.Ellipse(x - 1, 50.5, 1.1, 1.1);
            pen.Fill({1, 1, 1, 1});
            pen.Done();
        }
        pen.Ellipse(x + (x < 50 ? -5 : 5), 61, 4, 2.5);
        pen.Fill(Color::Hex("#ff8a8a80"));
        pen.Done();
    }
    if (k.freckles) {
        for (double x : {34.0, 37.0, 63.0, 66.0}) {
            // The odd x values sit one unit lower: 34 and 66 give y 58, 37 and 63 give 59, so the
            // two cheeks mirror each other.
            pen.Ellipse(x, 58 + (int(x) % 2), 0.9, 0.9);
            pen.Fill(k.skin.Darker(0.45));
            pen.Done();
        }
    }
    if (k.glasses) {
        // The lenses are 8 wide to each side, so they end at x 49 and 51, just where the bridge
        // runs. All three parts form one path and get one stroke.
        for (double x : {41.0, 59.0}) pen.Ellipse(x, 52, 8, 7);
        cairo_move_to(pen.cr, 49, 52);
        cairo_line_to(pen.cr, 51, 52);
        pen.Stroke(ink, 3);
        pen.Done();
    }
}

void Mouth(Pen& pen, const Look& k) {
    const Color ink = UiInk();
    if (k.mouth == 1) {
        // A wide open grin.
        cairo_move_to(pen.cr, 42, 63);
        cairo_curve_to(pen.cr, 44, 72, 56, 72, 58, 63);
        cairo_close_path(pen.cr);
        pen.FillOutline(Color::Hex("#b8404a"), ink);
    } else {
        // Half the mouth's width: value 0 smiles from x 43 to 57, value 2 from 46 to 54.
        const double w = k.mouth == 2 ? 4 : 7;
        cairo_move_to(pen.cr, 50 - w, 64);
        cairo_curve_to(pen.cr, 50 - w / 2, 68, 50 + w / 2, 68, 50 + w, 64);
        pen.Stroke(ink, 3);
        pen.Done();
    }
}

} // namespace

Look LookFor(std::string_view name) {
    std::mt19937 rng(Hash(name));
    Look k;
    // The order of these draws is part of the result: a draw added, removed or moved changes the
    // later features of existing names.
    k.background = Pick(kBackgrounds, rng);
    k.skin = Pick(kSkins, rng);
    k.hair = Pick(kHair, rng);
    k.shirt = Pick(kShirts, rng);
    k.hairStyle = static_cast<int>(rng() % kHairStyles);
    // Four names in five get open eyes. The second draw happens only for the others, so for them
    // the features below come from one number further on.
    k.eyes = static_cast<int>(rng() % 5 == 0 ? 1 + rng() % 2 : 0);
    k.mouth = static_cast<int>(rng() % 3);
    k.glasses = rng() % 5 == 0;
    k.freckles = rng() % 6 == 0;
    // The bearded style skips this draw altogether. As the last one it shifts nothing after it.
    k.earrings = k.hairStyle != 4 && rng() % 5 == 0;
    return k;
}

void PaintPortrait(Pen& pen, const Look& k) {
    const Color ink = UiInk();
    Backdrop(pen, k);
    // The clip repeats the backdrop's shape and holds until the function returns. The shoulders
    // need it: their ellipse is centred at y 104 and would otherwise run out below the frame.
    Saved clip(pen.cr);
    pen.RoundedRect(3, 3, 94, 94, 22);
    pen.Clip();
    pen.Ellipse(50, 104, 40, 26);
    pen.FillLinear(k.shirt.Lighter(0.15), k.shirt.Darker(0.15), {0, 78}, {0, 100});
    pen.Outline(ink);
    pen.Done();
    HairBehind(pen, k);
    pen.Ellipse(50, 50, 25, 27);
    pen.FillLinear(k.skin.Lighter(0.1), k.skin.Darker(0.08), {0, 24}, {0, 77});
    pen.Outline(ink);
    pen.Done();
    // Earrings come after the face, whose sides are at x 25 and 75, and before the front hair,
    // which may cover them.
    if (k.earrings) {
        for (double x : {25.0, 75.0}) {
            pen.Ellipse(x, 62, 2.6, 2.6);
            pen.FillOutline(Color::Hex("#ffd24a"), ink);
        }
    }
    // Hair must precede the mouth: at the centre the beard fills y 63.5 to 77, which is where the
    // mouth is drawn.
    HairOnTop(pen, k);
    Eyes(pen, k);
    Mouth(pen, k);
}

void PaintDefaultPortrait(Pen& pen) {
    pen.RoundedRect(3, 3, 94, 94, 22);
    pen.FillLinear(Color::Hex("#dfe6f2"), Color::Hex("#aab4c8"), {0, 0}, {0, 100});
    pen.Outline(UiInk());
    pen.Done();
    Saved clip(pen.cr);
    pen.RoundedRect(3, 3, 94, 94, 22);
    pen.Clip();
    // Head and shoulders share one colour and have no outline, so the gap between them shapes the
    // figure: the head ends at y 70 and the shoulders start at 76.
    pen.Ellipse(50, 104, 40, 28);
    pen.Fill(Color::Hex("#7a86a0"));
    pen.Done();
    pen.Ellipse(50, 46, 22, 24);
    pen.Fill(Color::Hex("#7a86a0"));
    pen.Done();
}

} // namespace artgen
