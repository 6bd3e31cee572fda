/*
 * Converts between musical notation and frequency by counting semitones and raising 2 to a twelfth
 * of the count. It keeps no state, and unknown names come back as an empty optional, leaving the
 * error message to the caller.
 */
#include "tools/sfxgen/Pitch.h"

#include <cmath>

namespace sfxgen {

std::optional<double> Pitch::NoteFrequency(std::string_view name) {
    static constexpr int kLetterSemitones[] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') return std::nullopt;
    int semitone = kLetterSemitones[name[0] - 'A'];
    std::size_t i = 1;
    if (name[i] == '#') {
        ++semitone;
        ++i;
    } else if (name[i] == 'b') {
        --semitone;
        ++i;
    }
    // The length test comes first so that "C#" is refused before `name[i]` reads past its end; it
    // also limits octaves to one digit.
    if (i + 1 != name.size() || name[i] < '0' || name[i] > '9') return std::nullopt;
    const int octave = name[i] - '0';
    // C4 gives 12 * 5 + 0 = 60 and A4 gives 69, the reference note. An accidental may cross the
    // octave: "Cb4" is 59, the same as B3.
    const int midi = 12 * (octave + 1) + semitone;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

std::optional<std::vector<int>> Pitch::ScaleSteps(std::string_view scale) {
    if (scale == "major") return std::vector<int>{0, 2, 4, 5, 7, 9, 11};
    if (scale == "minor") return std::vector<int>{0, 2, 3, 5, 7, 8, 10};
    if (scale == "majorPentatonic") return std::vector<int>{0, 2, 4, 7, 9};
    if (scale == "minorPentatonic") return std::vector<int>{0, 3, 5, 7, 10};
    if (scale == "dorian") return std::vector<int>{0, 2, 3, 5, 7, 9, 10};
    if (scale == "mixolydian") return std::vector<int>{0, 2, 4, 5, 7, 9, 10};
    if (scale == "chromatic") return std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    return std::nullopt;
}

int Pitch::DegreeSemitones(const std::vector<int>& steps, int degree) {
    // The size is a divisor below, so `steps` must not be empty. With the major scale, degree -1
    // gives octave -1, index 6 and -12 + 11 = -1 semitone; degree -7 gives index 0 and -12.
    const int n = static_cast<int>(steps.size());
    // Floor division so that degree -1 is the top note of the octave below.
    const int octave = (degree >= 0) ? degree / n : -((-degree + n - 1) / n);
    const int index = degree - octave * n;
    return 12 * octave + steps[static_cast<std::size_t>(index)];
}

double Pitch::Transpose(double freq, double semitones) { return freq * std::pow(2.0, semitones / 12.0); }

} // namespace sfxgen
