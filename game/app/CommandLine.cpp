/*
 * Turns the argument list into a CommandLine in one pass, starting from the struct's defaults and
 * overwriting a field for each option met. Values are checked as they are read, and the first
 * problem ends the parse with a message in `error`, which is left alone on success. Rules that
 * involve two options wait until the pass is over. The help text is kept separately as a literal.
 */
#include "game/app/CommandLine.h"

#include <charconv>

namespace game {

namespace {
// The whole text has to be a number: "12x", "" and " 5" all fail, because from_chars skips no
// spaces and the end is compared. A value too large for T fails through `ec`.
template <class T> bool ParseNumber(const std::string& text, T& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}
} // namespace

// A repeated option replaces its earlier value. Parsing goes on after --help, so a bad option
// behind it is still an error.
std::optional<CommandLine> CommandLine::Parse(const std::vector<std::string>& args, std::string& error) {
    CommandLine cl;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Fetches the option's value and moves `i` onto it, so the loop does not read it as an
        // option next. The argument is taken as it stands, even if it begins with dashes. `a`
        // stays bound to the option's name, which the messages need.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            cl.help = true;
        } else if (a == "--headless") {
            cl.headless = true;
        } else if (a == "--frames") {
            int n = 0;
            if (!value(v)) return std::nullopt;
            // Zero is accepted and differs from leaving the option out: the optional then holds 0
            // instead of being empty.
            if (!ParseNumber(v, n) || n < 0) {
                error = "--frames takes a whole number of frames, not \"" + v + "\"";
                return std::nullopt;
            }
            cl.frames = n;
        } else if (a == "--data-dir") {
            if (!value(cl.dataDir)) return std::nullopt;
            // An empty folder is refused because an empty dataDir already means the default one.
            if (cl.dataDir.empty()) {
                error = "--data-dir needs a folder";
                return std::nullopt;
            }
        } else if (a == "--seed") {
            // With an unsigned type, from_chars accepts no minus sign, so "-1" is refused instead
            // of wrapping to a huge seed. The full 64-bit range is allowed.
            uint64_t s = 0;
            if (!value(v)) return std::nullopt;
            if (!ParseNumber(v, s)) {
                error = "--seed takes a whole number, not \"" + v + "\"";
                return std::nullopt;
            }
            cl.seed = s;
        } else if (a == "--screenshot") {
            if (!value(cl.screenshot)) return std::nullopt;
            if (cl.screenshot.empty()) {
                error = "--screenshot needs a file name";
                return std::nullopt;
            }
        } else if (a == "--attribution") {
            if (!value(v)) return std::nullopt;
            if (v == "organic") {
                cl.attribution = Attribution::Organic;
            } else if (v == "non-organic") {
                cl.attribution = Attribution::NonOrganic;
            } else if (v == "unknown") {
                cl.attribution = Attribution::Unknown;
            } else {
                error = "--attribution takes organic, non-organic or unknown, not \"" + v + "\"";
                return std::nullopt;
            }
        } else if (a == "--attribution-delay") {
            float seconds = 0;
            if (!value(v)) return std::nullopt;
            // Written as a negated comparison so that "nan", which from_chars can parse, is
            // refused too: each comparison with it is false. "inf" falls to the upper limit.
            if (!ParseNumber(v, seconds) || !(seconds >= 0) || seconds > 3600) {
                error = "--attribution-delay takes seconds from 0 to 3600, not \"" + v + "\"";
                return std::nullopt;
            }
            cl.attributionDelay = seconds;
        } else if (a == "--record-frames") {
            if (!value(cl.recordFrames)) return std::nullopt;
            if (cl.recordFrames.empty()) {
                error = "--record-frames needs a folder";
                return std::nullopt;
            }
        } else if (a == "--record-seconds" || a == "--record-rate" || a == "--digest-every") {
            int n = 0;
            if (!value(v)) return std::nullopt;
            // Three options share one parse and differ only in their upper limit and target field:
            // "--record-rate 120" passes, while 121 is refused, though the same number is fine for
            // --record-seconds. An option added to this branch needs its own case in both choices,
            // or it would take the limit or the field of the last one.
            const int most = a == "--record-rate" ? 120 : a == "--digest-every" ? 100000 : 3600;
            if (!ParseNumber(v, n) || n < 1 || n > most) {
                error = a + " takes a whole number from 1 to " + std::to_string(most) + ", not \"" + v + "\"";
                return std::nullopt;
            }
            (a == "--record-seconds" ? cl.recordSeconds
             : a == "--record-rate"  ? cl.recordRate
                                     : cl.digestEvery) = n;
        } else if (a == "--record-time-scale") {
            float scale = 0;
            if (!value(v)) return std::nullopt;
            // The range is open at 0 and closed at 1, so full speed is allowed and a frozen game
            // is not. The negated test again keeps out "nan".
            if (!ParseNumber(v, scale) || !(scale > 0) || scale > 1) {
                error = "--record-time-scale takes a time scale above 0, at most 1, not \"" + v + "\"";
                return std::nullopt;
            }
            cl.recordTimeScale = scale;
        } else if (a == "--record-input" || a == "--replay") {
            // The target field is chosen first, so both options can share the reading and the
            // check for an empty name.
            std::string& file = a == "--replay" ? cl.replay : cl.recordInput;
            if (!value(file)) return std::nullopt;
            if (file.empty()) {
                error = a + " needs a file";
                return std::nullopt;
            }
        } else {
            error = "unknown option " + a;
            return std::nullopt;
        }
    }
    // Checked after the loop so that the order of the two options does not matter. Empty names
    // were refused above, so a non-empty field means that the option was given.
    if (!cl.replay.empty() && !cl.recordInput.empty()) {
        error = "--replay and --record-input cannot be used together";
        return std::nullopt;
    }
    return cl;
}

// The defaults quoted here (30 seconds, 30 pictures, 0.08, 30 frames, organic) are plain text that
// repeats the initialisers in CommandLine; a change to one must be made in the other.
std::string CommandLine::Usage() {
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
