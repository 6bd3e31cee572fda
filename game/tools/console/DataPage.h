#pragma once

namespace game {

class DebugerManager;

/// The developer console's data page: balances and levels, edited through their real setters.
class DataPage {
public:
    /// Draws the page inside the console's window (between its frame's start and end).
    static void Draw(DebugerManager& console);
};

} // namespace game
