// tidewick_balance: the balance bot's command line. Every game is its own process (the game
// keeps its progress in process-wide holders), so games played side by side never meet.

#include "tools/balance/BalanceCommand.h"
#include "tools/balance/BalancePlot.h"
#include "tools/balance/BalanceReport.h"
#include "tools/balance/BalanceRun.h"
#include "tools/balance/CastRow.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using balance::BalanceCommand;

// The work of one child process. PlayAll fills in csv before it forks, so parent and child agree
// on the path; pid stays -1 until the fork has succeeded.
struct Game {
    balance::PlayerKind kind;
    uint64_t seed;
    std::string csv; // the child's rows
    pid_t pid = -1;
};

// Plays one game into `g.csv`; the exit status of a child.
int PlayOne(const BalanceCommand& c, const Game& g) {
    balance::RunOptions o;
    o.kind = g.kind;
    o.casts = c.casts;
    o.seed = g.seed;
    o.dt = c.dt;
    o.assetsDir = TIDEWICK_ASSETS_DIR;
    o.generatedDir = TIDEWICK_GENERATED_ASSETS_DIR;
    std::ofstream out(g.csv);
    out << balance::CsvHeader() << '\n';
    o.onRow = [&](const balance::CastRow& r) {
        out << balance::CsvLine(r) << '\n';
        // The test for a positive interval comes first, as a remainder by zero is undefined. An
        // interval of 50 reports casts 50, 100, 150 and so on.
        if (c.progressEvery > 0 && r.cast % c.progressEvery == 0)
            std::fprintf(stderr, "%s seed %llu: cast %d of %d, %.1f hours in\n", g.kind.name.c_str(),
                         static_cast<unsigned long long>(g.seed), r.cast, c.casts, r.minutesTotal / 60.0);
    };
    const balance::RunResult result = balance::PlayRun(o);
    // Flushed before the stream is tested at the end, so that a failed write, on a full disk for
    // example, becomes exit status 1.
    out.flush();
    if (!result.trapped.empty()) {
        std::fprintf(stderr, "%s seed %llu: the game held the player: %s\n", g.kind.name.c_str(),
                     static_cast<unsigned long long>(g.seed), result.trapped.c_str());
        // A status of its own for a held player, though PlayAll takes any status but 0 as a
        // failure.
        return 3;
    }
    return out ? 0 : 1;
}

// Plays every game, `jobs` at a time, and returns all their rows in the order of `games`.
bool PlayAll(const BalanceCommand& c, std::vector<Game>& games, std::vector<balance::CastRow>& rows) {
    namespace fs = std::filesystem;
    // The process id keeps two bots running at the same time out of each other's folder.
    const fs::path dir = fs::temp_directory_path() / ("tidewick_balance." + std::to_string(getpid()));
    fs::create_directories(dir);
    bool ok = true;
    std::size_t next = 0, running = 0;
    for (std::size_t i = 0; i < games.size(); ++i)
        games[i].csv = (dir / (games[i].kind.name + "." + std::to_string(games[i].seed) + ".csv")).string();
    // Fills the free slots before it waits. With 2 jobs and 3 games it forks twice, waits for
    // either child, forks the third game, then waits for the two still running.
    while (next < games.size() || running > 0) {
        if (next < games.size() && running < static_cast<std::size_t>(c.jobs)) {
            // Output still in a stdio buffer would be copied into the child by fork and could
            // appear twice.
            std::fflush(nullptr);
            const pid_t pid = fork();
            // The child has to end here: back in the loop it would start games of its own. _Exit
            // also skips the exit handlers and static destructors inherited from the parent.
            if (pid == 0) std::_Exit(PlayOne(c, games[next]));
            if (pid < 0) {
                std::perror("tidewick_balance: fork");
                ok = false;
                break;
            }
            games[next++].pid = pid;
            ++running;
            continue;
        }
        int status = 0;
        // Takes whichever child ends first. The order does not matter, since the rows are read
        // from the files afterwards.
        const pid_t done = wait(&status);
        if (done < 0) break;
        --running;
        // A child killed by a signal has no exit status, so WIFEXITED is asked first.
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) ok = false;
    }
    for (const Game& g : games) {
        std::ifstream in(g.csv);
        const std::vector<balance::CastRow> got = balance::ReadCsv(in);
        rows.insert(rows.end(), got.begin(), got.end());
        // A game with too few rows counts as failed even if its child exited with 0; the rows it
        // did write are kept.
        if (static_cast<int>(got.size()) != c.casts) ok = false;
    }
    fs::remove_all(dir);
    return ok;
}

bool WriteRows(const std::string& path, const std::vector<balance::CastRow>& rows) {
    std::ofstream out(path);
    out << balance::CsvHeader() << '\n';
    for (const balance::CastRow& r : rows) out << balance::CsvLine(r) << '\n';
    return static_cast<bool>(out);
}

// Writes the picture and the tables of the report from `rows`.
bool WriteReport(const std::string& docs, const std::vector<balance::CastRow>& rows) {
    // The picture is drawn first, so a failure there leaves balance.md untouched.
    const balance::RunSet runs(rows);
    std::string error;
    const std::string png = docs + "/balance.png";
    if (!balance::DrawBalancePlot(runs, png, &error)) {
        std::cerr << "tidewick_balance: " << error << '\n';
        return false;
    }
    const std::string mdPath = docs + "/balance.md";
    // The whole page is read because the text around the two markers has to survive the rewrite. A
    // page that cannot be opened gives an empty string, which holds neither marker.
    std::ifstream in(mdPath);
    std::stringstream text;
    text << in.rdbuf();
    std::string md = text.str();
    if (!balance::ReplaceBetween(md, "<!-- tables from the bot -->", "<!-- end of the tables -->",
                                 balance::ReportTables(runs))) {
        std::cerr << "tidewick_balance: " << mdPath << " has no \"<!-- tables from the bot -->\" section\n";
        return false;
    }
    std::ofstream(mdPath) << md;
    std::cerr << "tidewick_balance: wrote " << png << " and the tables of " << mdPath << '\n';
    return true;
}

} // namespace

int main(int argc, char** argv) {
    std::string error;
    const std::optional<BalanceCommand> parsed =
        balance::ParseBalanceCommand(std::vector<std::string>(argv + 1, argv + argc), &error);
    if (!parsed) {
        std::cerr << (error.empty() ? "" : "tidewick_balance: " + error + "\n") << balance::BalanceUsage();
        // No command and no error text means that just the usage is wanted, which is a success; a
        // bad command line gives 2.
        return error.empty() ? 0 : 2;
    }
    const BalanceCommand& c = *parsed;

    // Redrawing plays nothing: the report is made again from the rows saved in balance.csv.
    if (c.mode == BalanceCommand::Mode::Redraw) {
        std::ifstream in(c.docs + "/balance.csv");
        if (!in) {
            std::cerr << "tidewick_balance: cannot read " << c.docs << "/balance.csv\n";
            return 1;
        }
        return WriteReport(c.docs, balance::ReadCsv(in)) ? 0 : 1;
    }

    std::vector<Game> games;
    const std::vector<balance::PlayerKind> kinds =
        c.mode == BalanceCommand::Mode::Report
            ? std::vector{balance::Skilled(), balance::Weak(), balance::VideoWatcher()}
            : std::vector{c.kind};
    // Kinds outside, seeds inside: the rows come out grouped by kind, and three kinds with two
    // seeds make six games.
    for (const balance::PlayerKind& kind : kinds)
        for (uint64_t seed : c.seeds) games.push_back({kind, seed, {}, -1});
    std::vector<balance::CastRow> rows;
    const bool played = PlayAll(c, games, rows);
    if (!played) std::cerr << "tidewick_balance: not every game ran its " << c.casts << " casts\n";

    if (c.mode == BalanceCommand::Mode::Report) {
        // An incomplete set of games must not replace the saved rows or the report.
        if (!played) return 1;
        if (!WriteRows(c.docs + "/balance.csv", rows)) return 1;
        return WriteReport(c.docs, rows) ? 0 : 1;
    }
    // Outside report mode the rows are handed over even when a game failed; the exit status still
    // tells of it.
    if (c.csv.empty() || c.csv == "-") {
        std::cout << balance::CsvHeader() << '\n';
        for (const balance::CastRow& r : rows) std::cout << balance::CsvLine(r) << '\n';
    } else if (!WriteRows(c.csv, rows)) {
        std::cerr << "tidewick_balance: cannot write " << c.csv << '\n';
        return 1;
    }
    return played ? 0 : 1;
}
