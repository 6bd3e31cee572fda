/*
 * Checks how JSON sound recipes turn into clips, layers and timed events, and what the parser says
 * when a recipe is wrong. Small recipes are put together as text, parsed, and the resulting events
 * compared with times, pitches and gains worked out by hand. One test looks at the note and scale
 * arithmetic on its own. The last feeds in one mistake at a time and expects an error that says
 * where it is.
 */
#include "tools/sfxgen/RecipeParser.h"

#include "tools/sfxgen/Pitch.h"
#include "tools/sfxgen/RecipeError.h"

#include <gtest/gtest.h>

#include <string>

namespace sfxgen {
namespace {

// A one-clip book around the given clip fields and layer.
std::string Book(const std::string& clipFields, const std::string& layer,
                 const std::string& duration = "1.0") {
    // The pieces are pasted in as raw JSON, so clipFields has to start with its own comma or be
    // empty, and duration is written as text.
    return R"({ "clips": [ { "name": "Plink", "duration": )" + duration + clipFields + R"(, "layers": [ )" +
           layer + " ] } ] }";
}

TEST(RecipeParser, ReadsAToneWithDefaults) {
    const RecipeBook book = RecipeParser::Parse(Book("", R"({ "type": "tone", "note": "A4" })"));
    EXPECT_EQ(book.sampleRate, 44100);
    EXPECT_DOUBLE_EQ(book.targetRmsDb, -18.0);
    EXPECT_DOUBLE_EQ(book.peakDb, -1.0);
    ASSERT_EQ(book.clips.size(), 1u);
    const ClipRecipe& clip = book.clips[0];
    EXPECT_EQ(clip.name, "Plink");
    EXPECT_EQ(clip.channels, 1);
    EXPECT_FALSE(clip.loop);
    ASSERT_EQ(clip.layers.size(), 1u);
    ASSERT_EQ(clip.layers[0].events.size(), 1u);
    EXPECT_NEAR(clip.layers[0].events[0].freq, 440.0, 1e-9);
    // With no length given, the tone fills the whole 1 s clip as a single event.
    EXPECT_NEAR(clip.layers[0].events[0].length, 1.0, 1e-9);
    EXPECT_EQ(clip.layers[0].tone.wave, Waveform::Sine);
}

TEST(RecipeParser, RepeatSpacesPitchesAndGains) {
    const RecipeBook book = RecipeParser::Parse(Book("", R"({ "type": "tone", "freq": 200, "length": 0.05,
        "repeat": { "count": 3, "interval": 0.1, "pitchStep": 12, "gainStep": 0.5, "accents": [1, 0.2] } })"));
    const auto& events = book.clips[0].layers[0].events;
    ASSERT_EQ(events.size(), 3u);
    // A pitchStep of 12 semitones doubles the frequency with each repeat.
    const double freqs[] = {200, 400, 800};
    // The gain is gainStep to the power of the repeat, times an accent. The two accents are used
    // in turn, so the third repeat is back at 1 and gets 0.5 * 0.5 * 1.
    const double gains[] = {1.0, 0.5 * 0.2, 0.25};
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_NEAR(events[k].start, 0.1 * k, 1e-9);
        EXPECT_NEAR(events[k].freq, freqs[k], 1e-6);
        EXPECT_NEAR(events[k].gain, gains[k], 1e-9);
    }
}

TEST(RecipeParser, NotesFollowTheScaleAndTheTempo) {
    // 120 bpm: half a second a beat. C major from C4: degree 2 is E4, -1 is B3, 7 is C5.
    const RecipeBook book = RecipeParser::Parse(Book("", R"({ "type": "notes", "tempo": 120, "root": "C4",
        "legato": 1, "notes": ["0 2:2 | r", "-1+7:0.5@0.5 4#:0.5 G4"] })",
                                                     "4"));
    const auto& events = book.clips[0].layers[0].events;
    struct Expected {
        double start, length, freq, gain;
    };
    // The two events at 2.0 are the chord, and the gain of 0.5 applies to both. 4# is the fifth
    // note of the scale raised a semitone, G#4, and G4 is named outright.
    const Expected expected[] = {
        {0.0, 0.5, 261.63, 1.0},  {0.5, 1.0, 329.63, 1.0},   {2.0, 0.25, 246.94, 0.5},
        {2.0, 0.25, 523.25, 0.5}, {2.25, 0.25, 415.30, 1.0}, {2.5, 0.5, 392.00, 1.0},
    };
    ASSERT_EQ(events.size(), std::size(expected));
    for (std::size_t i = 0; i < events.size(); ++i) {
        EXPECT_NEAR(events[i].start, expected[i].start, 1e-9) << i;
        EXPECT_NEAR(events[i].length, expected[i].length, 1e-9) << i;
        EXPECT_NEAR(events[i].freq, expected[i].freq, 0.01) << i;
        EXPECT_NEAR(events[i].gain, expected[i].gain, 1e-9) << i;
    }
}

TEST(Pitch, NoteNamesAndDegrees) {
    EXPECT_NEAR(*Pitch::NoteFrequency("A4"), 440.0, 1e-9);
    EXPECT_NEAR(*Pitch::NoteFrequency("C4"), 261.626, 1e-3);
    EXPECT_NEAR(*Pitch::NoteFrequency("Bb3"), *Pitch::NoteFrequency("A#3"), 1e-9);
    // H is no note letter here, and a letter without an octave is refused as well.
    EXPECT_FALSE(Pitch::NoteFrequency("H4"));
    EXPECT_FALSE(Pitch::NoteFrequency("C"));
    const std::vector<int> pentatonic = *Pitch::ScaleSteps("majorPentatonic");
    // The scale has five steps, 0, 2, 4, 7 and 9, so degree 5 is the root an octave up. Negative
    // degrees must round down to the octave below: -1 is 9 - 12 = -3 and -6 is 9 - 24 = -15.
    // Division that rounds towards zero would get these wrong.
    EXPECT_EQ(Pitch::DegreeSemitones(pentatonic, 5), 12);
    EXPECT_EQ(Pitch::DegreeSemitones(pentatonic, -1), -3);
    EXPECT_EQ(Pitch::DegreeSemitones(pentatonic, -6), -15);
}

TEST(RecipeParser, MistakesNameTheClipAndTheField) {
    struct Case {
        const char* what;
        std::string text;
        std::string expected;
    };
    // Each message gives the clip, then the path of the field with list indices from 0. A clip
    // without a name is called by its index, and errors outside any clip start with recipes. In
    // the repeat case the eleventh note would start at 10 * 0.1 = 1.0, exactly the clip's end,
    // which already counts as too late.
    const Case cases[] = {
        {"missing duration", R"({ "clips": [ { "name": "Plink", "layers": [ { "type": "tone" } ] } ] })",
         R"(clip "Plink": field "duration": missing)"},
        {"unknown wave", Book("", R"({ "type": "tone", "wave": "sawtooth" })"),
         R"(clip "Plink": field "layers[0].wave": expected one of sine, square, triangle, saw, noise, got "sawtooth")"},
        {"negative attack", Book("", R"({ "type": "tone", "env": { "attack": -1 } })"),
         R"(clip "Plink": field "layers[0].env.attack": expected a number from 0 to 120, got -1)"},
        {"misspelt field", Book("", R"({ "type": "tone", "env": { "atack": 0.1 } })"),
         R"(clip "Plink": field "layers[0].env.atack": unknown field)"},
        {"bad filter in the chain",
         Book(
             "",
             R"({ "type": "tone", "filters": [ { "type": "lowpass", "cutoff": 500 }, { "type": "notch", "cutoff": 1 } ] })"),
         R"(clip "Plink": field "layers[0].filters[1].type": expected lowpass, highpass or bandpass)"},
        {"bad note token",
         Book("", R"({ "type": "notes", "tempo": 120, "root": "C4", "notes": "0 2 x7:1" })"),
         R"(clip "Plink": field "layers[0].notes": token "x7:1")"},
        {"bad root", Book("", R"({ "type": "notes", "tempo": 120, "root": "C", "notes": "0" })"),
         R"(clip "Plink": field "layers[0].root": "C" is not a note name)"},
        {"pan in a mono clip", Book("", R"({ "type": "tone", "pan": 0.5 })"),
         R"(clip "Plink": field "layers[0].pan": a mono clip cannot pan)"},
        {"drone outside a loop", Book("", R"({ "type": "tone", "drone": true })"),
         R"(clip "Plink": field "layers[0].drone": only a looping clip can hold a drone)"},
        {"note after the end",
         Book("", R"({ "type": "tone", "length": 0.1, "repeat": { "count": 20, "interval": 0.1 } })"),
         R"(clip "Plink": field "layers[0].repeat": a note starts at 1.0)"},
        {"wrong type", Book(R"(, "loop": "yes")", R"({ "type": "tone" })"),
         R"(clip "Plink": field "loop": expected true or false)"},
        {"no layers", R"({ "clips": [ { "name": "Plink", "duration": 1, "layers": [] } ] })",
         R"(clip "Plink": field "layers": expected a non-empty list)"},
        {"duplicate names",
         R"({ "clips": [ { "name": "A", "duration": 1, "layers": [ { "type": "tone" } ] },
                         { "name": "A", "duration": 1, "layers": [ { "type": "tone" } ] } ] })",
         R"(clip "A": field "name": another clip has the same name)"},
        {"nameless clip", R"({ "clips": [ { "duration": 1, "layers": [ { "type": "tone" } ] } ] })",
         R"(clip #0: field "name": missing)"},
        {"top-level field", R"({ "peakDb": 3, "clips": [] })",
         R"(recipes: field "peakDb": expected a number from -40 to 0)"},
        {"broken JSON", R"({ "clips": [ )", "recipes: not valid JSON"},
    };
    for (const Case& c : cases) {
        try {
            RecipeParser::Parse(c.text);
            // Reached only when the parser accepts the bad recipe. The failure is recorded without
            // stopping, so the remaining cases still run.
            ADD_FAILURE() << c.what << ": accepted";
        } catch (const RecipeError& e) {
            // Looks for the expected text inside the message, so the parser may add more detail
            // after it.
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos)
                << c.what << ": got message\n  " << e.what() << "\nexpected it to contain\n  " << c.expected;
        }
    }
}

} // namespace
} // namespace sfxgen
