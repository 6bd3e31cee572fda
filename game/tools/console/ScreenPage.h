#pragma once

namespace game {

class DebugerManager;

/// The developer console's screen page: density, resolution and the full-screen switch.
class ScreenPage {
public:
    /// Draws the page inside the console's window (between its frame's start and end).
    static void Draw(DebugerManager& console);
};

} // namespace game
