/*
 * Turns JSON text into a fully expanded `RecipeBook`, checking ranges and combinations of fields
 * on the way. Control runs from the book to its clips, then to each clip's layers, where repeats
 * and melodies become plain lists of note events. Each JSON object is read through its own
 * `JsonFields`, which carries the owner and path for error messages and is closed with `Finish`
 * after its last field has been read. Random jitter is drawn here, from generators seeded per clip
 * and layer, so the same text gives the same events.
 */
#include "tools/sfxgen/RecipeParser.h"

#include "tools/sfxgen/JsonFields.h"
#include "tools/sfxgen/NoteSequence.h"
#include "tools/sfxgen/Pitch.h"
#include "tools/sfxgen/RecipeError.h"
#include "tools/sfxgen/Rng.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

namespace sfxgen {

namespace {

using nlohmann::json;

constexpr double kMaxSeconds = 120.0;
constexpr double kMaxFreq = 20000.0;
// Upper limit, in seconds, of how far a drone runs past the loop's end; `ParseLayer` shortens it
// for clips under one second.
constexpr double kDroneCrossfade = 0.25;

Waveform ParseWave(JsonFields& f) {
    const std::string wave = f.String("wave", "sine");
    if (wave == "sine") return Waveform::Sine;
    if (wave == "square") return Waveform::Square;
    if (wave == "triangle") return Waveform::Triangle;
    if (wave == "saw") return Waveform::Saw;
    if (wave == "noise") return Waveform::Noise;
    // The function has no return after this, so it depends on `Fail` leaving by an exception.
    // Other helpers do too, such as those that dereference an optional right after the check.
    f.Fail("wave", "expected one of sine, square, triangle, saw, noise, got \"" + wave + "\"");
}

std::vector<Partial> ParsePartials(JsonFields& f) {
    // A missing list means one plain partial at the note's own frequency, while a list that is
    // present but empty is an error, as it would leave the tone with nothing to sound.
    if (!f.Has("partials")) return {Partial{}};
    const json& list = f.Required("partials");
    if (!list.is_array() || list.empty()) f.Fail("partials", "expected a non-empty list");
    std::vector<Partial> partials;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string key = "partials[" + std::to_string(i) + "]";
        const json& item = list[i];
        Partial p;
        if (item.is_array()) {
            // Short form [ratio, gain] or [ratio, gain, decay].
            if (item.size() < 2 || item.size() > 3 ||
                !std::all_of(item.begin(), item.end(), [](const json& v) { return v.is_number(); })) {
                f.Fail(key, "expected [ratio, gain] or [ratio, gain, decay] numbers");
            }
            p.ratio = item[0].get<double>();
            p.gain = item[1].get<double>();
            p.decay = item.size() == 3 ? item[2].get<double>() : 0.0;
            if (p.ratio <= 0.0 || p.decay < 0.0) f.Fail(key, "ratio must be > 0 and decay >= 0");
        } else {
            // The long form gets its own reader with the full path, so a mistake inside it is
            // reported under a key such as "partials[1]" within the layer.
            JsonFields pf(item, f.Owner(), f.PathOf(key));
            p.ratio = pf.RequiredNumber("ratio", 0.01, 64.0);
            p.gain = pf.Number("gain", 1.0, -4.0, 4.0);
            p.decay = pf.Number("decay", 0.0, 0.0, kMaxSeconds);
            pf.Finish();
        }
        partials.push_back(p);
    }
    return partials;
}

EnvelopeSpec ParseEnvelope(JsonFields& f) {
    EnvelopeSpec e;
    JsonFields ef = f.Object("env");
    e.attack = ef.Number("attack", e.attack, 0.0, kMaxSeconds);
    e.decay = ef.Number("decay", e.decay, 0.0, kMaxSeconds);
    e.sustain = ef.Number("sustain", e.sustain, 0.0, 1.0);
    e.release = ef.Number("release", e.release, 0.0, kMaxSeconds);
    ef.Finish();
    return e;
}

std::vector<FilterSpec> ParseFilters(JsonFields& f) {
    std::vector<FilterSpec> filters;
    if (!f.Has("filters")) return filters;
    const json& list = f.Required("filters");
    if (!list.is_array()) f.Fail("filters", "expected a list");
    for (std::size_t i = 0; i < list.size(); ++i) {
        JsonFields ff(list[i], f.Owner(), f.PathOf("filters[" + std::to_string(i) + "]"));
        FilterSpec spec;
        const std::string type = ff.RequiredString("type");
        if (type == "lowpass") {
            spec.type = FilterType::LowPass;
        } else if (type == "highpass") {
            spec.type = FilterType::HighPass;
        } else if (type == "bandpass") {
            spec.type = FilterType::BandPass;
        } else {
            ff.Fail("type", "expected lowpass, highpass or bandpass, got \"" + type + "\"");
        }
        spec.cutoff = ff.RequiredNumber("cutoff", 10.0, kMaxFreq);
        // The default 0 lies below the accepted range on purpose: it marks "no sweep" and cannot
        // be confused with a cutoff given in the recipe.
        spec.cutoffTo = ff.Number("cutoffTo", 0.0, 10.0, kMaxFreq);
        // For low and high pass, 0 selects the one-pole form. Band pass has no such form, so it
        // starts from a real resonance instead.
        spec.q = ff.Number("q", spec.type == FilterType::BandPass ? 0.707 : 0.0, 0.0, 40.0);
        ff.Finish();
        filters.push_back(spec);
    }
    return filters;
}

// Reads the timbre fields straight from the layer's object. `Finish` is left to `ParseLayer`,
// because the event fields are still to be read from the same `f`.
ToneSpec ParseTone(JsonFields& f, int channels) {
    ToneSpec tone;
    tone.wave = ParseWave(f);
    tone.partials = ParsePartials(f);
    tone.env = ParseEnvelope(f);
    tone.filters = ParseFilters(f);
    JsonFields vf = f.Object("vibrato");
    tone.vibrato.rate = vf.Number("rate", 0.0, 0.0, 50.0);
    tone.vibrato.depth = vf.Number("depth", 0.0, 0.0, 12.0);
    vf.Finish();
    tone.gain = f.Number("gain", 1.0, 0.0, 4.0);
    tone.pan = f.Number("pan", 0.0, -1.0, 1.0);
    if (channels == 1 && tone.pan != 0.0) f.Fail("pan", "a mono clip cannot pan");
    tone.unison = f.Integer("unison", 1, 1, 8);
    tone.detune = f.Number("detune", 0.0, 0.0, 100.0);
    return tone;
}

// A pitch given either as a note name (`noteKey`) or in Hz (`freqKey`); 0 when neither is given.
double ParseFrequency(JsonFields& f, const std::string& noteKey, const std::string& freqKey) {
    // Two sources for one pitch are refused rather than ranked, so neither value is silently
    // ignored.
    if (f.Has(noteKey) && f.Has(freqKey))
        f.Fail(freqKey, "give either \"" + noteKey + "\" or \"" + freqKey + "\"");
    if (f.Has(noteKey)) {
        const std::string name = f.RequiredString(noteKey);
        const auto freq = Pitch::NoteFrequency(name);
        if (!freq) f.Fail(noteKey, "\"" + name + "\" is not a note name like C4, F#3 or Bb2");
        return *freq;
    }
    // Given values start at 1 Hz, so 0 can only mean that neither key was present. Callers rely on
    // this: a start pitch of 0 becomes 440 Hz, while an end pitch of 0 means no glide.
    return f.Number(freqKey, 0.0, 1.0, kMaxFreq);
}

std::vector<NoteEvent> ParseToneEvents(JsonFields& f, double start, double clipDuration, Rng& rng) {
    NoteEvent base;
    base.start = start;
    const double room = clipDuration - start;
    // Without a length the note fills the clip from its start to the end: a start of 0.5 in a 2 s
    // clip gives 1.5 s.
    base.length = f.Number("length", room, 0.001, kMaxSeconds);
    base.freq = ParseFrequency(f, "note", "freq");
    if (base.freq == 0.0) base.freq = 440.0;
    base.freqTo = ParseFrequency(f, "noteTo", "freqTo");
    base.glideTime = f.Number("glideTime", 0.0, 0.0, kMaxSeconds);

    JsonFields rf = f.Object("repeat");
    const int count = rf.Integer("count", 1, 1, 1000);
    // Defaults to the note's length, so repeats follow each other end to end unless an interval is
    // given.
    const double interval = rf.Number("interval", base.length, 0.001, kMaxSeconds);
    const double pitchStep = rf.Number("pitchStep", 0.0, -48.0, 48.0);
    const double gainStep = rf.Number("gainStep", 1.0, 0.0, 4.0);
    const double jitterPitch = rf.Number("jitterPitch", 0.0, 0.0, 24.0);
    const double jitterTime = rf.Number("jitterTime", 0.0, 0.0, kMaxSeconds);
    std::vector<double> accents{1.0};
    if (rf.Has("accents")) {
        const json& list = rf.Required("accents");
        // The order inside the test matters: `is_number` guards the conversion, which would throw
        // a JSON exception on a text entry. The list must not be empty either, since its size is a
        // divisor in the loop below.
        if (!list.is_array() || list.empty() || !std::all_of(list.begin(), list.end(), [](const json& v) {
                return v.is_number() && v.get<double>() >= 0;
            })) {
            rf.Fail("accents", "expected a non-empty list of gains >= 0");
        }
        accents = list.get<std::vector<double>>();
    }
    rf.Finish();

    std::vector<NoteEvent> events;
    for (int k = 0; k < count; ++k) {
        NoteEvent e = base;
        // Each start is computed from `k` and not from the previous note, so jitter does not add
        // up over the repeats. Jitter only delays a note. Time is drawn before pitch, and nothing
        // is drawn for a jitter of 0; changing that order would change the sound of existing
        // recipes.
        e.start = start + k * interval + (jitterTime > 0.0 ? rng.Range(0.0, jitterTime) : 0.0);
        const double shift = k * pitchStep + (jitterPitch > 0.0 ? rng.Range(-jitterPitch, jitterPitch) : 0.0);
        e.freq = Pitch::Transpose(base.freq, shift);
        // The glide target moves by the same shift as the start, which keeps the glide's interval
        // equal in every repeat. A target of 0 stays 0, as it means no glide.
        if (base.freqTo > 0.0) e.freqTo = Pitch::Transpose(base.freqTo, shift);
        // With gainStep 0.5 and accents [1, 0.5], the first three notes get 1, 0.5 * 0.5 = 0.25
        // and 0.25 * 1 = 0.25; the accents start over after the last one.
        e.gain = std::pow(gainStep, k) * accents[static_cast<std::size_t>(k) % accents.size()];
        events.push_back(e);
    }
    return events;
}

std::string JoinedNotes(JsonFields& f) {
    const json& v = f.Required("notes");
    if (v.is_string()) return v.get<std::string>();
    if (v.is_array() && std::all_of(v.begin(), v.end(), [](const json& s) { return s.is_string(); })) {
        std::string text;
        // The added space keeps the last token of one text apart from the first of the next: ["0
        // 1", "2"] becomes "0 1 2 " and not "0 12".
        for (const json& s : v) text += s.get<std::string>() + " ";
        return text;
    }
    f.Fail("notes", "expected a text or a list of texts");
}

std::vector<NoteEvent> ParseSequenceEvents(JsonFields& f, double start) {
    NoteSequence::Setting setting;
    setting.start = start;
    setting.tempo = f.RequiredNumber("tempo", 20.0, 1000.0);
    setting.legato = f.Number("legato", 0.9, 0.05, 4.0);
    const std::string root = f.RequiredString("root");
    const auto rootFreq = Pitch::NoteFrequency(root);
    if (!rootFreq) f.Fail("root", "\"" + root + "\" is not a note name like C4, F#3 or Bb2");
    setting.rootFreq = *rootFreq;
    const std::string scale = f.String("scale", "major");
    const auto steps = Pitch::ScaleSteps(scale);
    if (!steps) {
        f.Fail("scale",
               "expected major, minor, majorPentatonic, minorPentatonic, dorian, mixolydian or chromatic, "
               "got \"" +
                   scale + "\"");
    }
    setting.scaleSteps = *steps;
    const std::string text = JoinedNotes(f);
    try {
        std::vector<NoteEvent> events = NoteSequence::Parse(text, setting);
        // Text made up of rests and bar lines parses without error but yields no events, so it is
        // caught here.
        if (events.empty()) f.Fail("notes", "plays no note");
        return events;
    } catch (const std::invalid_argument& e) {
        // Only token errors arrive here, to be given the clip and field. `RecipeError` derives
        // from `std::runtime_error`, so it passes this handler untouched.
        f.Fail("notes", e.what());
    }
}

LayerRecipe ParseLayer(JsonFields& f, const ClipRecipe& clip, Rng& rng) {
    LayerRecipe layer;
    const std::string type = f.RequiredString("type");
    if (type != "tone" && type != "notes") f.Fail("type", "expected tone or notes, got \"" + type + "\"");
    const double start = f.Number("start", 0.0, 0.0, clip.duration);
    layer.tone = ParseTone(f, clip.channels);
    layer.drone = f.Bool("drone", false);
    if (layer.drone) {
        if (!clip.loop) f.Fail("drone", "only a looping clip can hold a drone");
        if (type != "tone") f.Fail("drone", "only a tone layer can be a drone");
        for (const char* key : {"start", "length", "repeat"}) {
            if (f.Has(key)) f.Fail(key, "a drone always covers the whole loop");
        }
        NoteEvent e;
        // The extra stretch is what gets crossfaded into the loop's start. A 4 s loop gives 4.25
        // s; a 0.4 s loop gives 0.4 + 0.1 = 0.5 s, so the overlap stays within a quarter of the
        // loop.
        e.length = clip.duration + std::min(kDroneCrossfade, clip.duration / 4.0);
        e.freq = ParseFrequency(f, "note", "freq");
        if (e.freq == 0.0) e.freq = 440.0;
        e.flat = true;
        layer.events.push_back(e);
        f.Finish();
        return layer;
    }
    layer.events =
        type == "tone" ? ParseToneEvents(f, start, clip.duration, rng) : ParseSequenceEvents(f, start);
    // Checked on the finished events, so intervals, jitter and beats all count. In a 1 s clip,
    // three repeats 0.5 s apart fail, because the third starts at exactly 1.0 s. Notes that merely
    // ring past the end are accepted.
    for (const NoteEvent& e : layer.events) {
        if (e.start >= clip.duration) {
            f.Fail(type == "tone" ? "repeat" : "notes",
                   "a note starts at " + std::to_string(e.start) + " s, at or after the clip's end");
        }
    }
    f.Finish();
    return layer;
}

ClipRecipe ParseClip(const json& item, std::size_t index) {
    // The zero-based index identifies the clip until a usable name is found, so errors about the
    // name itself can still be located.
    std::string owner = "clip #" + std::to_string(index);
    if (item.is_object() && item.contains("name") && item["name"].is_string()) {
        owner = "clip \"" + item["name"].get<std::string>() + "\"";
    }
    JsonFields f(item, owner, "");
    ClipRecipe clip;
    clip.name = f.RequiredString("name");
    if (!std::all_of(clip.name.begin(), clip.name.end(),
                     [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; })) {
        f.Fail("name", "use only letters, digits and _ (it becomes a file name)");
    }
    clip.duration = f.RequiredNumber("duration", 0.01, kMaxSeconds);
    clip.channels = f.Integer("channels", 1, 1, 2);
    clip.loop = f.Bool("loop", false);
    // Depends on `loop` having been read already: a looping clip gets 3 s by default, any other
    // clip gets 0 and may not set the field.
    clip.tail = f.Number("tail", clip.loop ? 3.0 : 0.0, 0.0, kMaxSeconds);
    if (!clip.loop && f.Has("tail")) f.Fail("tail", "only a looping clip has a tail to fold");
    clip.levelDb = f.Number("levelDb", 0.0, -40.0, 12.0);
    clip.seed = static_cast<std::uint64_t>(f.Integer("seed", 0, 0, 1 << 30));
    // A seed of 0, whether given or left out, is replaced by a hash of the name, so clips differ
    // without explicit seeds. Renaming such a clip therefore changes its random draws.
    if (clip.seed == 0) clip.seed = Rng::Hash(clip.name);

    JsonFields ef = f.Object("echo");
    clip.echo.delay = ef.Number("delay", 0.0, 0.0, 5.0);
    clip.echo.feedback = ef.Number("feedback", 0.0, 0.0, 0.95);
    clip.echo.mix = ef.Number("mix", 0.0, 0.0, 2.0);
    ef.Finish();
    JsonFields vf = f.Object("reverb");
    clip.reverb.size = vf.Number("size", 0.5, 0.0, 1.0);
    clip.reverb.damp = vf.Number("damp", 0.5, 0.0, 1.0);
    clip.reverb.mix = vf.Number("mix", 0.0, 0.0, 2.0);
    vf.Finish();

    // Layers come after the clip's own fields because `ParseLayer` reads the duration, channel
    // count and loop flag from `clip`.
    const json& layers = f.Required("layers");
    if (!layers.is_array() || layers.empty()) f.Fail("layers", "expected a non-empty list");
    for (std::size_t l = 0; l < layers.size(); ++l) {
        // Each layer has its own generator, so adding jitter to one layer leaves the draws of the
        // others alone. The layer's position is part of the seed, so reordering layers does change
        // them.
        Rng rng(clip.seed ^ Rng::Hash("pattern" + std::to_string(l)));
        JsonFields lf(layers[l], owner, "layers[" + std::to_string(l) + "]");
        clip.layers.push_back(ParseLayer(lf, clip, rng));
    }
    f.Finish();
    return clip;
}

} // namespace

RecipeBook RecipeParser::Parse(const std::string& text) {
    json root;
    try {
        root = json::parse(text);
    } catch (const json::parse_error& e) {
        // Rewrapped so that callers see malformed JSON as the same exception type as the other
        // recipe mistakes.
        throw RecipeError(std::string("recipes: not valid JSON: ") + e.what());
    }
    JsonFields f(root, "recipes", "");
    RecipeBook book;
    book.sampleRate = f.Integer("sampleRate", 44100, 8000, 192000);
    book.targetRmsDb = f.Number("targetRmsDb", -18.0, -60.0, -3.0);
    book.peakDb = f.Number("peakDb", -1.0, -40.0, 0.0);
    const json& clips = f.Required("clips");
    if (!clips.is_array() || clips.empty()) f.Fail("clips", "expected a non-empty list");
    std::set<std::string> names;
    for (std::size_t i = 0; i < clips.size(); ++i) {
        ClipRecipe clip = ParseClip(clips[i], i);
        // Names must be unique because they become file names and `RecipeBook::Find` returns the
        // first match only.
        if (!names.insert(clip.name).second) {
            throw RecipeError("clip \"" + clip.name + "\": field \"name\": another clip has the same name");
        }
        book.clips.push_back(std::move(clip));
    }
    f.Finish();
    return book;
}

RecipeBook RecipeParser::ParseFile(const std::string& path) {
    std::ifstream file(path);
    if (!file) throw RecipeError("recipes: cannot read " + path);
    std::ostringstream text;
    text << file.rdbuf();
    return Parse(text.str());
}

} // namespace sfxgen
