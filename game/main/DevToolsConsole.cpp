/*
 * Connects the developer console to the scene, the window's input and the drawn frame. Attaching a
 * window creates the interface its event hook feeds, and DrawOver prefers that one, making a
 * separate interface on first use when no window is attached.
 */
#include "game/main/DevTools.h"

#include "game/tools/console/ConsoleBuilder.h"

#include "engine/backend/sdl/SdlWindow.h"
#include "engine/backend/sdl_devui/SdlDevUi.h"

#include <memory>

namespace {
std::unique_ptr<engine::SdlDevUi> gWindowUi;
std::unique_ptr<engine::SdlDevUi> gSurfaceUi;
} // namespace

void DevTools::BuildInto(engine::Scene& scene) { game::BuildDeveloperConsole(scene); }

void DevTools::AttachWindow(engine::SdlWindow& window) {
    gWindowUi = std::make_unique<engine::SdlDevUi>(window.sdl());
    window.SetEventHook({[](const SDL_Event& e) { return gWindowUi->HandleEvent(e); },
                         [] { return gWindowUi->WantsTextInput(); }});
}

void DevTools::DetachWindow(engine::SdlWindow& window) {
    // The hook goes first because its callbacks dereference gWindowUi, which is null after the
    // reset.
    window.SetEventHook({});
    gWindowUi.reset();
}

void DevTools::DrawOver(SDL_Renderer* renderer, const SDL_Rect& area) {
    // A window's interface draws on its own renderer; anything else (a screenshot surface)
    // gets one of its own.
    if (!gWindowUi && !gSurfaceUi) gSurfaceUi = std::make_unique<engine::SdlDevUi>();
    (gWindowUi ? *gWindowUi : *gSurfaceUi).Draw(renderer, area);
}
