#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace game {

/// The game's command-line options.
struct CommandLine {
    bool headless = false;
    /// Frames to run before quitting; none: run until closed.
    std::optional<int> frames;
    /// Where the save file and the logs live; empty: the user's data folder.
    std::string dataDir;
    std::optional<uint64_t> seed;
    /// Write a PNG of the last frame here (with --frames).
    std::string screenshot;
    /// How the computer's stand-in host answers the attribution question.
    enum class Attribution { Organic, NonOrganic, Unknown };
    Attribution attribution = Attribution::Organic;
    /// When set, the attribution answer comes this many seconds after start instead of at once.
    std::optional<float> attributionDelay;

    /// The frame recorder: numbered pictures into this folder (empty: no recording), for this
    /// many seconds of game time, this many a second, with the game slowed to this time scale.
    std::string recordFrames;
    int recordSeconds = 30;
    int recordRate = 30;
    float recordTimeScale = 0.08f;

    /// Writes the seed, the start state and every input of the run to this file (at the end).
    std::string recordInput;
    /// Plays the run recorded in this file instead of the live input.
    std::string replay;
    /// Frames between two state digests of a recording.
    int digestEvery = 30;

    bool help = false;

    /// Parses argv (without the program name). Returns nothing and sets `error` when an
    /// option is unknown or its value is missing or malformed.
    static std::optional<CommandLine> Parse(const std::vector<std::string>& args, std::string& error);
    static std::string Usage();
};

} // namespace game
