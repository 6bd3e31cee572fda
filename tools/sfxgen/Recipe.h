#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace sfxgen {

/// Basic oscillator shapes.
enum class Waveform { Sine, Square, Triangle, Saw, Noise };

/// One harmonic of a tone: a copy of the waveform at `ratio` times the note's frequency.
struct Partial {
    double ratio = 1.0;
    double gain = 1.0;
    /// Extra exponential decay time constant in seconds; 0 keeps the partial as long as the note.
    double decay = 0.0;
};

/// Attack, decay, sustain, release, all fitted inside the note's length (seconds, sustain 0..1).
struct EnvelopeSpec {
    double attack = 0.005;
    double decay = 0.1;
    double sustain = 1.0;
    double release = 0.05;
};

/// Filter shapes; low and high pass are one-pole unless a resonance `q` is given.
enum class FilterType { LowPass, HighPass, BandPass };

/// One stage of a layer's filter chain.
struct FilterSpec {
    FilterType type = FilterType::LowPass;
    /// Cutoff (centre for band pass) in Hz at the start of the note.
    double cutoff = 1000.0;
    /// Cutoff at the end of the note; 0 keeps `cutoff` throughout.
    double cutoffTo = 0.0;
    /// Resonance; 0 selects the one-pole form for low and high pass.
    double q = 0.0;
};

/// Vibrato: a sine wobble of the pitch.
struct VibratoSpec {
    double rate = 0.0;
    /// Swing in semitones either side.
    double depth = 0.0;
};

/// The timbre shared by every note a layer plays.
struct ToneSpec {
    Waveform wave = Waveform::Sine;
    std::vector<Partial> partials{Partial{}};
    EnvelopeSpec env;
    std::vector<FilterSpec> filters;
    VibratoSpec vibrato;
    /// Linear amplitude of the layer.
    double gain = 1.0;
    /// Stereo position -1 (left) to 1 (right); ignored for mono clips.
    double pan = 0.0;
    /// Copies of each note, detuned across `detune` cents and spread across the stereo field.
    int unison = 1;
    double detune = 0.0;
};

/// One note as rendered: when, how long, which pitch.
struct NoteEvent {
    /// Seconds from the start of the clip.
    double start = 0.0;
    /// Seconds from note on to the end of its release.
    double length = 0.0;
    /// Frequency in Hz at note on; ignored by noise.
    double freq = 440.0;
    /// Frequency reached after `glideTime`; 0 keeps `freq`.
    double freqTo = 0.0;
    double glideTime = 0.0;
    /// Multiplies the layer gain.
    double gain = 1.0;
    /// Sounds at full level throughout, without the envelope (loop drones).
    bool flat = false;
};

/// A layer: a timbre and the notes it plays, already expanded to events.
struct LayerRecipe {
    ToneSpec tone;
    std::vector<NoteEvent> events;
    /// A drone sounds through a whole loop; its one event runs past the loop's end and is crossfaded
    /// into the loop's start.
    bool drone = false;
};

/// Feedback delay on the whole clip.
struct EchoSpec {
    double delay = 0.0;
    double feedback = 0.0;
    double mix = 0.0;
};

/// Small room reverb on the whole clip.
struct ReverbSpec {
    /// 0..1: longer tail with larger values.
    double size = 0.5;
    /// 0..1: darker tail with larger values.
    double damp = 0.5;
    double mix = 0.0;
};

/// Everything needed to render one clip.
struct ClipRecipe {
    std::string name;
    double duration = 1.0;
    int channels = 1;
    /// A looping clip folds whatever sounds past its end back onto its start.
    bool loop = false;
    /// Seconds rendered past the end of a loop before folding.
    double tail = 3.0;
    /// Loudness relative to the common target, in dB.
    double levelDb = 0.0;
    EchoSpec echo;
    ReverbSpec reverb;
    std::uint64_t seed = 0;
    std::vector<LayerRecipe> layers;
};

/// The whole description file: output format, loudness target and every clip.
struct RecipeBook {
    int sampleRate = 44100;
    /// Gated RMS level every clip is brought to before its own `levelDb`, in dBFS.
    double targetRmsDb = -18.0;
    /// No sample may exceed this level, in dBFS.
    double peakDb = -1.0;
    std::vector<ClipRecipe> clips;

    /// The clip named `name`, or nullptr.
    const ClipRecipe* Find(const std::string& name) const {
        for (const ClipRecipe& c : clips) {
            if (c.name == name) return &c;
        }
        return nullptr;
    }
};

} // namespace sfxgen
