#pragma once

#include <string>
#include <vector>

namespace game {

/// The leaderboard's built-in display names (the text asset "Data/HeadNames", one a line) and
/// the names not drawn yet in this run. Created on first use, one per run.
class HeadName {
public:
    static constexpr const char* kNamesAsset = "Data/HeadNames";

    static HeadName& Instance();
    /// Forgets the list and the draws, as at a new start of the game.
    static void Reset();

    /// A name drawn uniformly from those not drawn yet in this run, and taken off them; names
    /// repeat only where the list holds one twice. When every name is drawn they are all
    /// put back.
    std::string GetRandomName();

    std::vector<std::string> names;
    std::vector<std::string> _tempNames;

private:
    bool warned_ = false;
};

} // namespace game
