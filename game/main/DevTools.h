#pragma once

#include <SDL.h>

namespace engine {
class Scene;
class SdlWindow;
} // namespace engine

/// The developer console as the executable has it: built into test builds' scenes and drawn
/// over the game. A build without Dear ImGui links the version that does nothing.
class DevTools {
public:
    /// Adds the console (and its debug drawings) to the scene being built.
    static void BuildInto(engine::Scene& scene);
    /// Hands the console the window's keys, typing and wheel while it wants them.
    static void AttachWindow(engine::SdlWindow& window);
    /// Forgets the window (before it closes).
    static void DetachWindow(engine::SdlWindow& window);
    /// Draws the console's last frame over `area` of what `renderer` drew (after the game).
    static void DrawOver(SDL_Renderer* renderer, const SDL_Rect& area);
};
