/*
 * Synthesises one note at a time and adds it to the buffer, so notes and unison copies pile up in
 * the same samples. Each copy builds its own oscillators and filters, then goes sample by sample
 * through pitch, partials, envelope and filters to the panned output. Random draws happen while a
 * copy is set up, so the order of notes and copies sharing a generator affects the result.
 */
#include "tools/sfxgen/Voice.h"

#include "tools/sfxgen/Envelope.h"
#include "tools/sfxgen/Filter.h"
#include "tools/sfxgen/Oscillator.h"
#include "tools/sfxgen/Pitch.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace sfxgen {

namespace {

// Geometric glide that holds its end value after `over`: from 400 to 100 in 0.2 s gives 400 *
// 0.25^0.5 = 200 at 0.1 s. A `to` of zero or less means no sweep.
double Sweep(double from, double to, double t, double over) {
    if (to <= 0.0 || over <= 0.0) return from;
    return from * std::pow(to / from, std::clamp(t / over, 0.0, 1.0));
}

} // namespace

Voice::Voice(const ToneSpec& tone) : tone(tone) {}

void Voice::Render(const NoteEvent& note, AudioBuffer& out, Rng& rng) const {
    const double sr = out.sampleRate;
    const long first = std::lround(note.start * sr);
    const long count = static_cast<long>(std::ceil(note.length * sr));
    const long frames = static_cast<long>(out.Frames());
    // Returning here draws nothing from the generator, so a note wholly past the end leaves later
    // notes unchanged.
    if (count <= 0 || first >= frames) return;
    const Envelope envelope(tone.env, note.length);
    const int copies = std::max(tone.unison, 1);
    const double glideTime = note.glideTime > 0.0 ? note.glideTime : note.length;

    for (int u = 0; u < copies; ++u) {
        // Copies spread evenly from -1 to 1 over the detune range and the stereo field.
        const double spread = copies > 1 ? 2.0 * u / (copies - 1) - 1.0 : 0.0;
        const double detuneRatio = Pitch::Transpose(1.0, spread * tone.detune / 200.0);
        const double pan = std::clamp(tone.pan + 0.5 * spread, -1.0, 1.0);
        const double angle = (pan + 1.0) * std::numbers::pi / 4.0;
        // Dividing by the square root of the copies keeps the power roughly level: four copies
        // play at half gain each.
        const double copyGain = tone.gain * note.gain / std::sqrt(static_cast<double>(copies));
        // Centre pan gives an angle of pi/4, where cosine and sine times the square root of 2 are
        // both 1, the same gain as mono.
        const double leftGain = out.ChannelCount() > 1 ? std::cos(angle) * std::numbers::sqrt2 : 1.0;
        const double rightGain = std::sin(angle) * std::numbers::sqrt2;

        std::vector<Oscillator> oscillators;
        for (std::size_t p = 0; p < tone.partials.size(); ++p) {
            const double phase = copies > 1 ? rng.Uniform() : 0.0;
            oscillators.emplace_back(tone.wave, sr, phase, rng.NextBits());
        }
        std::vector<Filter> filters;
        for (const FilterSpec& f : tone.filters) filters.emplace_back(f, sr);

        for (long i = 0; i < count && first + i < frames; ++i) {
            const double t = i / sr;
            double freq = Sweep(note.freq, note.freqTo, t, glideTime) * detuneRatio;
            if (tone.vibrato.depth > 0.0) {
                const double wobble = std::sin(2.0 * std::numbers::pi * tone.vibrato.rate * t);
                freq = Pitch::Transpose(freq, tone.vibrato.depth * wobble);
            }
            double sample = 0.0;
            for (std::size_t p = 0; p < oscillators.size(); ++p) {
                const Partial& partial = tone.partials[p];
                double level = partial.gain;
                if (partial.decay > 0.0) level *= std::exp(-t / partial.decay);
                sample += level * oscillators[p].Next(freq * partial.ratio);
            }
            if (!note.flat) sample *= envelope.ValueAt(t);
            for (std::size_t f = 0; f < filters.size(); ++f) {
                const FilterSpec& spec = tone.filters[f];
                sample = filters[f].Process(sample, Sweep(spec.cutoff, spec.cutoffTo, t, note.length));
            }
            // A note starting before the buffer still runs its oscillators and filters, so it
            // enters already under way.
            if (first + i < 0) continue;
            const auto at = static_cast<std::size_t>(first + i);
            out.channels[0][at] += static_cast<float>(sample * copyGain * leftGain);
            if (out.ChannelCount() > 1)
                out.channels[1][at] += static_cast<float>(sample * copyGain * rightGain);
        }
    }
}

} // namespace sfxgen
