#include "game/main/DevTools.h"

// This build has no developer interface: nothing to add, hand over or draw.
void DevTools::BuildInto(engine::Scene&) {}
void DevTools::AttachWindow(engine::SdlWindow&) {}
void DevTools::DetachWindow(engine::SdlWindow&) {}
void DevTools::DrawOver(SDL_Renderer*, const SDL_Rect&) {}
