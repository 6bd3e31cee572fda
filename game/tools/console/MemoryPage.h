#pragma once

namespace game {

class DebugerManager;

/// The developer console's memory page: this process's figures from the system.
class MemoryPage {
public:
    /// Draws the page inside the console's window (between its frame's start and end).
    static void Draw(DebugerManager& console);
};

} // namespace game
