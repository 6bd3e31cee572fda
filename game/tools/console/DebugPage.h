#pragma once

namespace game {

class DebugerManager;

/// The developer console's debug page: the switches of the debug drawings.
class DebugPage {
public:
    /// Draws the page inside the console's window (between its frame's start and end).
    static void Draw(DebugerManager& console);
};

} // namespace game
