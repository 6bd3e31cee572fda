/*
 * Parses colours, blends them, and maps design colours to the tone a sprite is drawn in. Shading
 * builds on the linear mix, and the gold tone picks its place on a ramp by brightness. Fill and
 * outline are mapped separately, so a shape keeps a visible edge in each tone.
 */
#include "tools/artgen/Color.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace artgen {

namespace {

double HexByte(const std::string& s, size_t at) { return std::stoi(s.substr(at, 2), nullptr, 16) / 255.0; }

const Color kShadow{0.10, 0.12, 0.24, 1};
const Color kSilhouetteFill{0.17, 0.21, 0.32, 1};
const Color kSilhouetteLine{0.29, 0.35, 0.49, 1};

} // namespace

Color Color::Hex(const std::string& text) {
    // The digits are checked before parsing because std::stoi would also accept signs and leading
    // spaces.
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#' ||
        text.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos) {
        throw std::invalid_argument("bad colour '" + text + "' (want #rrggbb or #rrggbbaa)");
    }
    Color c{HexByte(text, 1), HexByte(text, 3), HexByte(text, 5), 1};
    if (text.size() == 9) c.a = HexByte(text, 7);
    return c;
}

Color Color::Mix(const Color& o, double t) const {
    return {r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t, a + (o.a - a) * t};
}

Color Color::Darker(double t) const {
    Color c = Mix(kShadow, t);
    // The mix blends alpha as well, so the original alpha is put back to keep translucent colours
    // translucent.
    c.a = a;
    return c;
}

Color Color::Lighter(double t) const {
    Color c = Mix({1, 1, 1, 1}, t);
    c.a = a;
    return c;
}

double Color::Luminance() const { return 0.299 * r + 0.587 * g + 0.114 * b; }

Color ToneFill(const Color& c, Tone tone) {
    switch (tone) {
    case Tone::Normal:
        return c;
    case Tone::Gold: {
        // Dark colours become deep amber, light ones pale butter, so patterns survive the gilding.
        double l = std::clamp(0.12 + c.Luminance() * 0.8, 0.0, 1.0);
        const Color deep{0.74, 0.40, 0.02, 1}, mid{1.0, 0.72, 0.08, 1}, pale{1.0, 0.93, 0.5, 1};
        // The two halves of the ramp meet at mid when l is 0.6. Black gives l = 0.12, a fifth of
        // the way from deep to mid; white gives 0.92, which is 0.8 of the way from mid to pale.
        Color g = l < 0.6 ? deep.Mix(mid, l / 0.6) : mid.Mix(pale, (l - 0.6) / 0.4);
        g.a = c.a;
        return g;
    }
    case Tone::Silhouette:
        // Fills above half alpha become solid and fainter ones are doubled, so 0.35 turns into
        // 0.7.
        return kSilhouetteFill.WithAlpha(c.a > 0.5 ? 1.0 : c.a * 2);
    }
    return c;
}

Color ToneLine(const Color& c, Tone tone) {
    switch (tone) {
    case Tone::Normal:
        return c;
    case Tone::Gold: {
        Color g{0.55, 0.30, 0.04, c.a};
        // A small share of the fill's gold keeps outlines of bright and dark parts slightly
        // different.
        return g.Mix(ToneFill(c, tone), 0.15);
    }
    case Tone::Silhouette:
        return kSilhouetteLine.WithAlpha(c.a);
    }
    return c;
}

} // namespace artgen
