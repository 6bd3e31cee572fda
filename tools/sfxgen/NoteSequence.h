#pragma once

#include "tools/sfxgen/Recipe.h"

#include <string>
#include <vector>

namespace sfxgen {

/// Reads a melody written as space-separated tokens into note events.
///
/// A token is `pitch[+pitch...][:beats][@gain]` or `r[:beats]` for a rest; `|` tokens are bar lines
/// and are skipped. A pitch is a scale degree (`0` the root, `-1` the note below, `7` an octave up in
/// a seven-note scale), optionally followed by `#` or `b` for a semitone up or down, or a note name
/// (`C4`, `F#3`, `Bb2`). Beats default to 1 and gain to 1.
class NoteSequence {
public:
    /// Where and how the notes sound.
    struct Setting {
        double rootFreq = 261.63;
        std::vector<int> scaleSteps{0, 2, 4, 5, 7, 9, 11};
        double tempo = 100.0;
        /// Seconds from the clip's start to the first token.
        double start = 0.0;
        /// Fraction of each token's beats that its notes sound (1 joins them up; more overlaps).
        double legato = 0.9;
    };

    /// The events of `text`; throws `std::invalid_argument` naming the first bad token.
    static std::vector<NoteEvent> Parse(const std::string& text, const Setting& setting);
    /// Length of `text` in beats (rests included).
    static double Beats(const std::string& text);
};

} // namespace sfxgen
