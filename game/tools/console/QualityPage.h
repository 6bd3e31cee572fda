#pragma once

namespace game {

class DebugerManager;

/// The developer console's quality page: the graphics quality level, one step down or up.
class QualityPage {
public:
    /// Draws the page inside the console's window (between its frame's start and end).
    static void Draw(DebugerManager& console);
};

} // namespace game
