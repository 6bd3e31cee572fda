#pragma once

#include <SDL.h>

namespace engine {

class DevUi;

/// Puts the developer interface on SDL: draws its triangles with SDL_Renderer (the
/// window's, or a software surface's for screenshots) through ImGui's own SDL_Renderer
/// backend, and, for a window, hands it the keys, typing and wheel it wants through ImGui's
/// SDL2 platform backend (cursors, clipboard). Pointer presses reach it through engine::Input
/// like the game's. Follows whichever interface is live (`DevUi::Current()`); costs nothing
/// while there is none.
class SdlDevUi {
public:
    /// For `window` (nullptr: drawing on surfaces only).
    explicit SdlDevUi(SDL_Window* window = nullptr);
    ~SdlDevUi();
    SdlDevUi(const SdlDevUi&) = delete;
    SdlDevUi& operator=(const SdlDevUi&) = delete;

    /// Takes a window event the interface wants (keys and typing while one of its text fields
    /// has the focus, the wheel over its windows); false leaves it to the game.
    bool HandleEvent(const SDL_Event& event);
    /// One of the interface's text fields has the focus.
    bool WantsTextInput();

    /// Draws the interface's last frame over `area` of `renderer`'s output (after the game).
    void Draw(SDL_Renderer* renderer, const SDL_Rect& area);

private:
    void Follow();
    void BindRenderer(SDL_Renderer* renderer);
    void Unbind();

    SDL_Window* window_;
    DevUi* bound_ = nullptr;
    bool platform_ = false;
    SDL_Renderer* renderer_ = nullptr;
    int fontGeneration_ = -1;
};

} // namespace engine
