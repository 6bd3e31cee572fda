/*
 * Passes an address to SDL_OpenURL, logs SDL's error text if that fails, and uninstalls itself on
 * destruction if still installed.
 */
#include "engine/backend/sdl/SdlUrlOpener.h"

#include "engine/log/Log.h"

#include <SDL.h>

namespace engine {

SdlUrlOpener::~SdlUrlOpener() {
    if (UrlOpener::Current() == this) UrlOpener::Install(nullptr);
}

bool SdlUrlOpener::Open(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Error(std::string("SDL_OpenURL: ") + SDL_GetError());
        return false;
    }
    return true;
}

} // namespace engine
