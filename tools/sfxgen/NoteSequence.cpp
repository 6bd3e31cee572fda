/*
 * Turns melody text into timed notes: each token loses its gain and beats suffixes, then what
 * remains is resolved to frequencies against the setting's root and scale. A running beat count
 * places each token after the one before, so a rest is just a token that adds beats and no notes.
 * A malformed token ends the parse with `std::invalid_argument`, which RecipeParser turns into an
 * error on the clip's "notes" field.
 */
#include "tools/sfxgen/NoteSequence.h"

#include "tools/sfxgen/Pitch.h"

#include <charconv>
#include <sstream>
#include <stdexcept>
#include <string_view>

namespace sfxgen {

namespace {

struct Token {
    std::vector<double> freqs;
    double beats = 1.0;
    double gain = 1.0;
};

[[noreturn]] void Bad(const std::string& token, const std::string& why) {
    throw std::invalid_argument("token \"" + token + "\": " + why);
}

double ParsePositive(std::string_view text, const std::string& token, const char* what) {
    double v = 0.0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // The whole text has to be consumed, so "0.5x" fails, and `!(v > 0.0)` also rejects NaN, which
    // `v <= 0.0` would let through.
    if (ec != std::errc() || end != text.data() + text.size() || !(v > 0.0)) {
        Bad(token, std::string(what) + " must be a positive number");
    }
    return v;
}

double ParsePitch(std::string_view text, const std::string& token, const NoteSequence::Setting& setting) {
    if (!text.empty() && text.front() >= 'A' && text.front() <= 'G') {
        const auto freq = Pitch::NoteFrequency(text);
        if (!freq) Bad(token, "\"" + std::string(text) + "\" is not a note name like C4, F#3 or Bb2");
        return *freq;
    }
    int accidental = 0;
    // Text starting with A to G has already returned, so a closing lowercase b is a flat: in the
    // major scale "2b" gives 4 - 1 = 3 semitones above the root.
    if (!text.empty() && (text.back() == '#' || text.back() == 'b')) {
        accidental = text.back() == '#' ? 1 : -1;
        text.remove_suffix(1);
    }
    int degree = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), degree);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) {
        Bad(token, "\"" + std::string(text) + "\" is neither a scale degree nor a note name");
    }
    return Pitch::Transpose(setting.rootFreq,
                            Pitch::DegreeSemitones(setting.scaleSteps, degree) + accidental);
}

Token ParseToken(const std::string& token, const NoteSequence::Setting& setting) {
    std::string_view body = token;
    Token result;
    if (const auto at = body.find('@'); at != std::string_view::npos) {
        result.gain = ParsePositive(body.substr(at + 1), token, "gain");
        body = body.substr(0, at);
    }
    if (const auto colon = body.find(':'); colon != std::string_view::npos) {
        result.beats = ParsePositive(body.substr(colon + 1), token, "beats");
        body = body.substr(0, colon);
    }
    if (body == "r") return result;
    if (body.empty()) Bad(token, "no pitch");
    while (true) {
        const auto plus = body.find('+');
        result.freqs.push_back(ParsePitch(body.substr(0, plus), token, setting));
        if (plus == std::string_view::npos) break;
        body = body.substr(plus + 1);
    }
    return result;
}

std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> tokens;
    std::istringstream in(text);
    for (std::string t; in >> t;) {
        if (t != "|") tokens.push_back(t);
    }
    return tokens;
}

} // namespace

std::vector<NoteEvent> NoteSequence::Parse(const std::string& text, const Setting& setting) {
    const double beat = 60.0 / setting.tempo;
    std::vector<NoteEvent> events;
    double cursor = 0.0;
    for (const std::string& t : Split(text)) {
        const Token token = ParseToken(t, setting);
        for (double freq : token.freqs) {
            NoteEvent e;
            e.start = setting.start + cursor * beat;
            // At tempo 120 a beat is 0.5 s, so "0:2" with legato 0.9 sounds for 0.9 s while the
            // next token starts after 1.0 s. Legato does not move the cursor.
            e.length = token.beats * beat * setting.legato;
            e.freq = freq;
            e.gain = token.gain;
            events.push_back(e);
        }
        cursor += token.beats;
    }
    return events;
}

double NoteSequence::Beats(const std::string& text) {
    // Default settings will do, since root, scale and tempo do not change a beat count. Pitches
    // are still parsed, so a bad token throws here too.
    const Setting any;
    double beats = 0.0;
    for (const std::string& t : Split(text)) beats += ParseToken(t, any).beats;
    return beats;
}

} // namespace sfxgen
