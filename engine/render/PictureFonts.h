#pragma once

#include "engine/render/Sprite.h"

#include <string>
#include <string_view>

namespace engine {

/// Fonts that draw one character as a picture: a coin in place of the "c" before an amount
/// of coins, say. Such a font sets its text in an ordinary face; a backend that draws text
/// puts the picture, as tall as a capital letter and a little more, where the character
/// stands on a single-line label (wrapped text shows the plain character), and sets blanks
/// narrow, as spacing between the picture and the figures rather than as words apart.
/// Measuring the text counts the same widths, so layouts stay true.
class PictureFonts {
public:
    struct Entry {
        /// The face the rest of the text is set in ("" for the UI face).
        std::string face;
        char glyph = 0;
        /// Owned by its atlas.
        const Sprite* picture = nullptr;
    };

    /// Makes font `name` a face `face` that draws `glyph` as `picture` (replacing any earlier
    /// definition of `name`). A null picture leaves the character as it is.
    static void Add(std::string_view name, std::string_view face, char glyph, const Sprite* picture);
    /// The definition of font `name`, or nullptr when it is an ordinary face.
    static const Entry* Find(std::string_view name);
    static void Reset();

    enum class Piece { Text, Picture, Blank };
    /// Calls `fn(piece, text)` for each piece of `line` in order: runs of other characters,
    /// each picture character and each blank.
    template <class Fn> static void ForEachPiece(std::string_view line, char glyph, Fn&& fn) {
        std::size_t start = 0;
        for (std::size_t i = 0; i < line.size(); ++i) {
            if (line[i] != glyph && line[i] != ' ') continue;
            if (i > start) fn(Piece::Text, line.substr(start, i - start));
            fn(line[i] == ' ' ? Piece::Blank : Piece::Picture, line.substr(i, 1));
            start = i + 1;
        }
        if (start < line.size()) fn(Piece::Text, line.substr(start));
    }

    /// The picture's width for text of line height `lineHeight`, gap after it included.
    static float Advance(const Entry& entry, float lineHeight);
    /// The width of a blank for text of line height `lineHeight`.
    static float BlankAdvance(float lineHeight) { return lineHeight * kBlankShare; }
    /// The picture's drawn height for text of line height `lineHeight`.
    static float Height(float lineHeight) { return lineHeight * kHeightShare; }

private:
    static constexpr float kHeightShare = 0.8f;
    static constexpr float kGapShare = 0.08f;
    static constexpr float kBlankShare = 0.1f;
};

} // namespace engine
