#pragma once

#include <string>

namespace engine {

/// The graphics device the game draws with.
struct GraphicsInfo {
    std::string deviceName;
    /// How it is driven ("SDL opengl", "SDL software", "none").
    std::string deviceType;
    /// Its own memory in megabytes; -1 when the device does not say.
    int memoryMB = -1;
    std::string deviceId;
    std::string vendor;
    std::string vendorId;
};

/// The display the game is shown on.
struct DisplayInfo {
    /// Dots per inch; 0 when unknown (no display).
    float dpi = 0;
    /// The display's resolution and refresh rate (0 when unknown).
    int width = 0;
    int height = 0;
    int refreshRate = 0;
    /// The game fills the display.
    bool fullScreen = false;
    /// Full screen can be switched on and off.
    bool canSwitchFullScreen = false;
};

/// What the backend knows of the machine's graphics and display. A backend installs its own;
/// without one, there is no display (headless).
class PlatformInfo {
public:
    virtual ~PlatformInfo() = default;
    virtual GraphicsInfo Graphics() const;
    virtual DisplayInfo Display() const;
    /// Switches full screen on or off at the display's resolution; false with `error` when it cannot.
    virtual bool SetFullScreen(bool on, std::string& error);

    /// The installed one, or the headless default.
    static PlatformInfo& Current();
    /// Installs `info` (not owned); nullptr goes back to the headless default.
    static void Install(PlatformInfo* info);
};

} // namespace engine
