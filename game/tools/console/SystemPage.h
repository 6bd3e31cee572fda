#pragma once

namespace game {

class DebugerManager;

/// The developer console's system page: machine, processor, graphics and device.
class SystemPage {
public:
    /// Draws the page inside the console's window (between its frame's start and end).
    static void Draw(DebugerManager& console);
};

} // namespace game
