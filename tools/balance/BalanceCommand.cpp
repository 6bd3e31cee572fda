/*
 * Turns the command line of the balance tool into a BalanceCommand, or into an error message. The
 * loop checks one option at a time and stops at the first bad one. Options that alter the player
 * are only collected there and applied at the end, so their order on the command line does not
 * matter.
 */
#include "tools/balance/BalanceCommand.h"

#include <charconv>
#include <sstream>

namespace balance {

namespace {

// Accepts the text only if the whole of it is a number that fits the type. "12x", an empty text, a
// leading blank or plus sign and, for unsigned types, a minus sign are all refused.
template <class T> bool Read(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// An empty piece is refused, so "1,,2" fails, while a comma at the very end adds no piece and is
// accepted. Repeated seeds are kept. After a failure the list may be partly filled.
bool ReadSeeds(const std::string& text, std::vector<uint64_t>& seeds) {
    seeds.clear();
    std::istringstream in(text);
    std::string one;
    while (std::getline(in, one, ',')) {
        uint64_t seed = 0;
        if (!Read(one, seed)) return false;
        seeds.push_back(seed);
    }
    return !seeds.empty();
}

} // namespace

// The defaults in this text are written out by hand. They repeat those of BalanceCommand, the
// player kinds and the parser, and have to be changed together with them.
std::string BalanceUsage() {
    return "usage: tidewick_balance [options]\n"
           "Plays Tidewick headless with a bot from a fresh install and writes one CSV row per cast.\n"
           "\n"
           "  --player KIND        skilled (default), weak or videos\n"
           "  --casts N            casts per game (300)\n"
           "  --seeds A,B,...      one game per seed (1)\n"
           "  --steer M_PER_S      fastest sideways move of the hook (skilled 6, weak 2)\n"
           "  --taps N             taps a second in a boss fight (6)\n"
           "  --break MINUTES      break when the energy runs out (90)\n"
           "  --videos, --no-videos  take every rewarded video, or none\n"
           "  --video-seconds S    length of a rewarded video (30)\n"
           "  --dt SECONDS         frame length (0.0333)\n"
           "  --jobs N             games played side by side (1)\n"
           "  --csv FILE           where the rows go (standard output)\n"
           "  --report DOCS        play skilled, weak and videos on the seeds (default 1,2,3) and write\n"
           "                       DOCS/balance.csv, DOCS/balance.png and the tables of DOCS/balance.md\n"
           "  --redraw DOCS        the same from the rows already in DOCS/balance.csv\n"
           "  --quiet              no progress lines\n"
           "  --help               this text\n";
}

std::optional<BalanceCommand> ParseBalanceCommand(const std::vector<std::string>& args, std::string* error) {
    BalanceCommand c;
    bool seedsGiven = false;
    std::optional<float> steer, taps, breakMinutes, videoSeconds;
    std::optional<bool> videos;
    auto fail = [error](const std::string& message) {
        if (error) *error = message;
        return std::nullopt;
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument as the option's value and moves the loop past it, whatever it
        // looks like; false at the end of the line.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            // No command together with an empty message is how the caller tells a request for help
            // from a mistake.
            if (error) error->clear();
            return std::nullopt;
        } else if (a == "--videos") {
            videos = true;
        } else if (a == "--no-videos") {
            videos = false;
        } else if (a == "--quiet") {
            c.progressEvery = 0;
        } else if (!value(v)) {
            // Options without a value must be tested above this branch, or they would swallow the
            // argument after them. All branches below can rely on v.
            return fail(a.rfind("--", 0) == 0 ? a + " needs a value" : "unknown argument " + a);
        } else if (a == "--player") {
            std::optional<PlayerKind> kind = KindNamed(v);
            if (!kind) return fail("unknown player " + v + " (skilled, weak or videos)");
            // Replaces the whole kind. This is why the knobs wait in optionals: written directly,
            // a "--steer 4" would be lost to a later "--player weak".
            c.kind = *kind;
        } else if (a == "--casts") {
            if (!Read(v, c.casts) || c.casts < 1) return fail("--casts wants a whole number above 0");
        } else if (a == "--seeds") {
            if (!ReadSeeds(v, c.seeds)) return fail("--seeds wants whole numbers separated by commas");
            seedsGiven = true;
        } else if (a == "--jobs") {
            if (!Read(v, c.jobs) || c.jobs < 1) return fail("--jobs wants a whole number above 0");
        } else if (a == "--csv") {
            c.csv = v;
        } else if (a == "--report" || a == "--redraw") {
            c.mode = a == "--report" ? BalanceCommand::Mode::Report : BalanceCommand::Mode::Redraw;
            c.docs = v;
        } else {
            float number = 0;
            // Written as !(number > 0) so that "nan" is refused too; number <= 0 would be false
            // for it.
            if (!Read(v, number) || !(number > 0)) return fail(a + " wants a number above 0");
            if (a == "--steer") {
                steer = number;
            } else if (a == "--taps") {
                taps = number;
            } else if (a == "--break") {
                breakMinutes = number;
            } else if (a == "--video-seconds") {
                videoSeconds = number;
            } else if (a == "--dt") {
                c.dt = number;
            } else {
                return fail("unknown option " + a);
            }
        }
    }
    // The knobs change the chosen kind; it is then a kind of its own.
    const bool custom = steer || taps || breakMinutes || videoSeconds || videos;
    // "--steer 4 --player weak" ends as the weak player with a steering speed of 4, named "custom"
    // so its rows are not taken for those of the plain kind.
    if (steer) c.kind.steerSpeed = *steer;
    if (taps) c.kind.tapRate = *taps;
    if (breakMinutes) c.kind.breakMinutes = *breakMinutes;
    if (videoSeconds) c.kind.videoSeconds = *videoSeconds;
    if (videos) c.kind.watchVideos = *videos;
    if (custom) c.kind.name = "custom";
    // Needs the flag, since an explicit "--seeds 1" looks the same as the default list and must be
    // respected.
    if (c.mode == BalanceCommand::Mode::Report && !seedsGiven) c.seeds = {1, 2, 3};
    if (c.mode == BalanceCommand::Mode::Report && custom) return fail("--report plays its own three kinds");
    return c;
}

} // namespace balance
