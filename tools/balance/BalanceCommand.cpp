/*
 * Turns the command line into a BalanceCommand and holds the usage text. Handlers registered with
 * the argument parser check values and store them, while work that depends on several options
 * waits until parsing has ended. The player's knobs therefore sit in optionals first and are laid
 * over the chosen kind at the end. A handler reports a bad value by returning a message; an empty
 * string means the value was accepted.
 */
#include "tools/balance/BalanceCommand.h"

#include "engine/cli/ArgumentParser.h"

#include <charconv>
#include <sstream>
#include <utility>

namespace balance {

namespace {

// Succeeds only when the whole text is one number: from_chars stops at the first character it
// cannot use, so "12x" as an integer leaves ptr at the x and fails. Empty text, a leading space or
// plus sign, and a value outside the range of T fail too. After a failure `out` may already have
// changed.
template <class T> bool Read(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// Replaces the list, so the default seed does not stay in front of the given ones. "1,,2" fails on
// its empty middle item, while "1,2," gives 1 and 2, because getline yields nothing after a final
// comma. Order and duplicates are kept.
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
    // Tells an explicit `--seeds 1` from the default list, which looks the same.
    bool seedsGiven = false;
    bool help = false;
    std::optional<float> steer, taps, breakMinutes, videoSeconds;
    std::optional<bool> videos;
    auto fail = [error](const std::string& message) {
        if (error) *error = message;
        return std::nullopt;
    };
    engine::ArgumentParser p;
    p.Flag({"--help", "-h"}, [&] { help = true; }, true);
    p.Flag({"--videos"}, [&] { videos = true; });
    p.Flag({"--no-videos"}, [&] { videos = false; });
    p.Flag({"--quiet"}, [&] { c.progressEvery = 0; });
    p.Option({"--player"}, [&](const std::string& v) -> std::string {
        std::optional<PlayerKind> kind = KindNamed(v);
        if (!kind) return "unknown player " + v + " (skilled, weak or videos)";
        c.kind = *kind;
        return {};
    });
    p.Option({"--casts"}, [&](const std::string& v) -> std::string {
        return Read(v, c.casts) && c.casts >= 1 ? "" : "--casts wants a whole number above 0";
    });
    p.Option({"--seeds"}, [&](const std::string& v) -> std::string {
        seedsGiven = true;
        return ReadSeeds(v, c.seeds) ? "" : "--seeds wants whole numbers separated by commas";
    });
    p.Option({"--jobs"}, [&](const std::string& v) -> std::string {
        return Read(v, c.jobs) && c.jobs >= 1 ? "" : "--jobs wants a whole number above 0";
    });
    p.Option({"--csv"}, [&](const std::string& v) {
        c.csv = v;
        return std::string();
    });
    const std::pair<const char*, BalanceCommand::Mode> modes[] = {{"--report", BalanceCommand::Mode::Report},
                                                                  {"--redraw", BalanceCommand::Mode::Redraw}};
    // Init-captures below: clang 14 (the fuzz build) cannot capture a structured binding.
    for (const auto& [name, mode] : modes) {
        p.Option({name}, [&c, mode = mode](const std::string& v) {
            c.mode = mode;
            c.docs = v;
            return std::string();
        });
    }
    // The knobs of the player: numbers above 0.
    const std::pair<const char*, std::optional<float>*> knobs[] = {
        {"--steer", &steer}, {"--taps", &taps}, {"--break", &breakMinutes}, {"--video-seconds", &videoSeconds}};
    for (const auto& [name, knob] : knobs) {
        p.Option({name}, [name = name, knob = knob](const std::string& v) -> std::string {
            float number = 0;
            // Written as !(number > 0) so that NaN, which from_chars can read, is refused too:
            // comparing it with 0 gives false.
            if (!Read(v, number) || !(number > 0)) return std::string(name) + " wants a number above 0";
            *knob = number;
            return {};
        });
    }
    p.Option({"--dt"}, [&](const std::string& v) -> std::string {
        float number = 0;
        if (!Read(v, number) || !(number > 0)) return "--dt wants a number above 0";
        // The frame length is no knob of the player, so it does not make the kind custom and may
        // go with --report.
        c.dt = number;
        return {};
    });
    std::string message;
    if (!p.Parse(args, message)) return fail(message);
    if (help) {
        // An empty message lets the caller tell a help request from a failure, as both return
        // nothing.
        if (error) error->clear();
        return std::nullopt;
    }
    // The knobs change the chosen kind; it is then a kind of its own.
    const bool custom = steer || taps || breakMinutes || videoSeconds || videos;
    // Applied after parsing, so that choosing a kind cannot overwrite a knob: `--steer 3 --player
    // weak` still gives the weak player with a steering speed of 3.
    if (steer) c.kind.steerSpeed = *steer;
    if (taps) c.kind.tapRate = *taps;
    if (breakMinutes) c.kind.breakMinutes = *breakMinutes;
    if (videoSeconds) c.kind.videoSeconds = *videoSeconds;
    // Tests whether either flag was given, not its value, so --no-videos gets here and counts as
    // custom too.
    if (videos) c.kind.watchVideos = *videos;
    if (custom) c.kind.name = "custom";
    if (c.mode == BalanceCommand::Mode::Report && !seedsGiven) c.seeds = {1, 2, 3};
    if (c.mode == BalanceCommand::Mode::Report && custom) return fail("--report plays its own three kinds");
    return c;
}

} // namespace balance
