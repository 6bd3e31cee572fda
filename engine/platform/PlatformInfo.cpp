/*
 * Serves as its own headless default: the base class answers with placeholder values and refuses
 * full screen, until a backend installs an object that overrides it. The installed object must
 * stay alive until it is replaced.
 */
#include "engine/platform/PlatformInfo.h"

namespace engine {
namespace {
PlatformInfo* gInstalled = nullptr;
} // namespace

GraphicsInfo PlatformInfo::Graphics() const {
    GraphicsInfo info;
    info.deviceName = "none (headless)";
    info.deviceType = "none";
    return info;
}

DisplayInfo PlatformInfo::Display() const { return {}; }

bool PlatformInfo::SetFullScreen(bool, std::string& error) {
    error = "there is no window (headless)";
    return false;
}

PlatformInfo& PlatformInfo::Current() {
    static PlatformInfo headless;
    return gInstalled ? *gInstalled : headless;
}

void PlatformInfo::Install(PlatformInfo* info) { gInstalled = info; }

} // namespace engine
