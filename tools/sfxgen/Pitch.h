#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace sfxgen {

/// Note names, scales and their frequencies (equal temperament, A4 = 440 Hz).
class Pitch {
public:
    /// Frequency of a note name such as "C4", "F#3" or "Bb5"; nothing if the text is not a note.
    static std::optional<double> NoteFrequency(std::string_view name);
    /// Semitone steps of a named scale from its root ("major", "minor", "majorPentatonic",
    /// "minorPentatonic", "dorian", "mixolydian", "chromatic"); nothing for an unknown name.
    static std::optional<std::vector<int>> ScaleSteps(std::string_view scale);
    /// Semitones above the root of scale degree `degree` (0 is the root; negative and
    /// past-the-octave degrees wrap into lower and higher octaves).
    static int DegreeSemitones(const std::vector<int>& steps, int degree);
    /// `freq` moved by `semitones`.
    static double Transpose(double freq, double semitones);
};

} // namespace sfxgen
