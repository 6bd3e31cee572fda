#pragma once

#include <string>

namespace artgen {

/// A straight-alpha RGBA colour, each channel in [0, 1].
struct Color {
    double r = 0, g = 0, b = 0, a = 1;

    /// Parses "#rrggbb" or "#rrggbbaa"; throws std::invalid_argument on anything else.
    static Color Hex(const std::string& text);
    /// This colour with its alpha multiplied by `k`.
    Color WithAlpha(double k) const { return {r, g, b, a * k}; }
    /// Linear mix towards `o` by `t` (0 keeps this colour, 1 gives `o`).
    Color Mix(const Color& o, double t) const;
    /// Darker by `t` (0..1), mixing towards a deep navy rather than black so shadows stay friendly.
    Color Darker(double t) const;
    /// Lighter by `t` (0..1), mixing towards white.
    Color Lighter(double t) const;
    /// Perceived brightness in [0, 1].
    double Luminance() const;
};

/// How a painter turns its design colours into the colours it draws.
enum class Tone {
    Normal,     ///< colours as designed
    Gold,       ///< every colour mapped onto a gold ramp by its brightness
    Silhouette, ///< one dark fill and a slightly lighter outline, for locked entries
};

/// Maps a fill colour through a tone.
Color ToneFill(const Color& c, Tone tone);
/// Maps an outline colour through a tone.
Color ToneLine(const Color& c, Tone tone);

} // namespace artgen
