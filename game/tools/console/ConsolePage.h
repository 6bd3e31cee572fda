#pragma once

namespace game {

class DebugerManager;

/// The developer console's log page: filters with counts, the captured entries and the one chosen.
class ConsolePage {
public:
    /// Draws the page inside the console's window (between its frame's start and end).
    static void Draw(DebugerManager& console);
};

} // namespace game
