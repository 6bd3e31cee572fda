#include "game/ui/screens/About.h"

#include "engine/log/Log.h"
#include "engine/platform/HostBridge.h"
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

void About::Open(const std::string& address) {
    // Only our own configured pages are opened, and only web addresses.
    if (address.rfind("https://", 0) != 0) {
        engine::Log::Error("About: refusing to open \"" + address + "\"");
        return;
    }
    if (engine::HostBridge* host = engine::HostBridge::Current()) host->Call("openURL", {address});
}

} // namespace game
