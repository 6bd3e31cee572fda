#pragma once

namespace game {

class DebugerManager;

/// The developer console's environment page: names and versions of the build, and quitting.
class EnvironmentPage {
public:
    /// Draws the page inside the console's window (between its frame's start and end).
    static void Draw(DebugerManager& console);
};

} // namespace game
