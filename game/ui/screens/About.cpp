/*
 * Ties each of the four buttons to a method that passes its own address field to `Open`, where the
 * engine's URL opener is called, so a change to how pages open belongs there.
 */
#include "game/ui/screens/About.h"

#include "engine/platform/UrlOpener.h"
#include "engine/ui/Button.h"

namespace game {

void About::Awake() {
    if (engine::Button* b = GP.get()) b->onClick.AddListener([this] { OpenStore(); });
    if (engine::Button* b = FB.get()) b->onClick.AddListener([this] { openFB(); });
    if (engine::Button* b = PP.get()) b->onClick.AddListener([this] { openPP(); });
    if (engine::Button* b = TOS.get()) b->onClick.AddListener([this] { openTOS(); });
}

void About::OpenStore() { Open(storeUrl); }
void About::openFB() { Open(FBUrl); }
void About::openPP() { Open(PPUrl); }
void About::openTOS() { Open(TOSURl); }

void About::Open(const std::string& address) { engine::OpenURL(address); }

} // namespace game
