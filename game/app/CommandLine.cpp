/*
 * Turns the argument list into a CommandLine by registering one handler per option on an
 * ArgumentParser and then letting it run over the arguments. The handlers write straight into a
 * local result through references; a value handler returns an empty string to accept its value, or
 * the message to report. Rules that involve two options are checked after parsing, and the result
 * is handed out only when everything passed.
 */
#include "game/app/CommandLine.h"

#include "engine/cli/ArgumentParser.h"

#include <charconv>

namespace game {

namespace {
// The whole text must be the number: "12" gives 12, while "12x" stops at the x and fails, as do an
// empty text, a leading space or plus sign, and a value too large for T. On failure by from_chars
// itself, out keeps its old value.
template <class T> bool ParseNumber(const std::string& text, T& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}
} // namespace

std::optional<CommandLine> CommandLine::Parse(const std::vector<std::string>& args, std::string& error) {
    CommandLine cl;
    engine::ArgumentParser p;
    // The game names every stray argument an unknown option.
    p.unknownArgument = p.unknownOption;
    p.Flag({"--help", "-h"}, [&] { cl.help = true; });
    p.Flag({"--headless"}, [&] { cl.headless = true; });
    p.Option({"--frames"}, [&](const std::string& v) -> std::string {
        int n = 0;
        // 0 is accepted; "-1" parses as an int and is refused only by the second test.
        if (!ParseNumber(v, n) || n < 0) return "--frames takes a whole number of frames, not \"" + v + "\"";
        cl.frames = n;
        return {};
    });
    p.Option({"--data-dir"}, [&](const std::string& v) -> std::string {
        cl.dataDir = v;
        return v.empty() ? "--data-dir needs a folder" : "";
    });
    p.Option({"--seed"}, [&](const std::string& v) -> std::string {
        uint64_t s = 0;
        // For an unsigned type from_chars takes no minus sign, so "-1" is refused here rather than
        // wrapping to a huge seed.
        if (!ParseNumber(v, s)) return "--seed takes a whole number, not \"" + v + "\"";
        cl.seed = s;
        return {};
    });
    p.Option({"--screenshot"}, [&](const std::string& v) -> std::string {
        cl.screenshot = v;
        return v.empty() ? "--screenshot needs a file name" : "";
    });
    p.Option({"--attribution"}, [&](const std::string& v) -> std::string {
        // The match is exact, so "Organic" with a capital is refused.
        if (v == "organic") {
            cl.attribution = Attribution::Organic;
        } else if (v == "non-organic") {
            cl.attribution = Attribution::NonOrganic;
        } else if (v == "unknown") {
            cl.attribution = Attribution::Unknown;
        } else {
            return "--attribution takes organic, non-organic or unknown, not \"" + v + "\"";
        }
        return {};
    });
    p.Option({"--attribution-delay"}, [&](const std::string& v) -> std::string {
        float seconds = 0;
        // from_chars also reads "nan" and "inf". Written as !(seconds >= 0), the test catches NaN,
        // which seconds < 0 would let through; infinity fails the upper limit.
        if (!ParseNumber(v, seconds) || !(seconds >= 0) || seconds > 3600)
            return "--attribution-delay takes seconds from 0 to 3600, not \"" + v + "\"";
        cl.attributionDelay = seconds;
        // A given 0 still sets the optional, which keeps it distinct from leaving the option out.
        return {};
    });
    p.Option({"--record-frames"}, [&](const std::string& v) -> std::string {
        cl.recordFrames = v;
        return v.empty() ? "--record-frames needs a folder" : "";
    });
    // The handler outlives this call, so it copies the name pointer and the limit; the name must
    // therefore be a literal or live as long as the parser. The reference to out stays good
    // because it is bound to a field of cl.
    auto count = [&p](const char* name, int most, int& out) {
        p.Option({name}, [name, most, &out](const std::string& v) -> std::string {
            int n = 0;
            if (!ParseNumber(v, n) || n < 1 || n > most)
                return std::string(name) + " takes a whole number from 1 to " + std::to_string(most) + ", not \"" +
                       v + "\"";
            out = n;
            return {};
        });
    };
    count("--record-seconds", 3600, cl.recordSeconds);
    count("--record-rate", 120, cl.recordRate);
    count("--digest-every", 100000, cl.digestEvery);
    p.Option({"--record-time-scale"}, [&](const std::string& v) -> std::string {
        float scale = 0;
        // NaN is refused by the negated comparison here too; 0.08 and 1 pass, 0 and 1.5 do not.
        if (!ParseNumber(v, scale) || !(scale > 0) || scale > 1)
            return "--record-time-scale takes a time scale above 0, at most 1, not \"" + v + "\"";
        cl.recordTimeScale = scale;
        return {};
    });
    auto file = [&p](const char* name, std::string& out) {
        p.Option({name}, [name, &out](const std::string& v) -> std::string {
            out = v;
            return v.empty() ? std::string(name) + " needs a file" : "";
        });
    };
    file("--record-input", cl.recordInput);
    file("--replay", cl.replay);
    // The handlers run inside this call, so every option has to be registered above it.
    if (!p.Parse(args, error)) return std::nullopt;
    // Tested once both values are known, so the order of the two options on the command line does
    // not matter.
    if (!cl.replay.empty() && !cl.recordInput.empty()) {
        error = "--replay and --record-input cannot be used together";
        return std::nullopt;
    }
    return cl;
}

std::string CommandLine::Usage() {
    // The defaults quoted here (30, 30, 0.08 and 30) repeat the field initialisers of CommandLine
    // by hand, so change both together.
    return "usage: tidewick [options]\n"
           "  --headless        run without a window (also used when no display can be opened)\n"
           "  --frames N        run N frames, then quit\n"
           "  --data-dir DIR    where the save file and logs live (default: the user's data folder)\n"
           "  --seed N          seed of the random source\n"
           "  --screenshot FILE write a PNG of the last frame before quitting (1080x1920 when headless)\n"
           "  --attribution A   how the desktop host answers attribution: organic (default),\n"
           "                    non-organic or unknown\n"
           "  --attribution-delay S  answer attribution S seconds after start instead of at once\n"
           "  --record-frames DIR    write numbered pictures of the game into DIR (00001.jpg, then\n"
           "                    00002.png, ...) while it runs in slow motion, then leave it frozen\n"
           "  --record-seconds N     length of the recording in seconds of game time (default 30)\n"
           "  --record-rate N        pictures per second of game time (default 30)\n"
           "  --record-time-scale X  how slowly the game runs while recording (default 0.08)\n"
           "  --record-input FILE    write the run's seed, start state and every input to FILE\n"
           "  --replay FILE     play the run recorded in FILE instead of live input, checking\n"
           "                    its state digests; ends after its last frame or at the first\n"
           "                    difference (exit status 3)\n"
           "  --digest-every N  frames between two state digests of a recording (default 30)\n"
           "  --help            show this help\n";
}

} // namespace game
