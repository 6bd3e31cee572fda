#pragma once

#include <string>

namespace engine {

/// What the running application is: its names and version, as the build gave them.
struct ApplicationInfo {
    std::string productName;
    /// The store identifier ("com.company.product").
    std::string identifier;
    /// The version text of this build ("1.0.0"; a test build carries "99" in it, "1.99.0").
    std::string version;
    std::string companyName;
    /// The version of the platform layer the game runs on.
    std::string engineVersion;
};

/// The application as a whole: its information, the frame rate it asks for, and the request
/// to quit. Static holder; the game fills the information at start.
class Application {
public:
    static const ApplicationInfo& info() { return info_; }
    static void SetInfo(ApplicationInfo info) { info_ = std::move(info); }

    /// Frames per second the frame loop aims at; 0: the loop's own pace (the display's refresh).
    static int targetFrameRate() { return targetFrameRate_; }
    static void SetTargetFrameRate(int framesPerSecond) {
        targetFrameRate_ = framesPerSecond > 0 ? framesPerSecond : 0;
    }

    /// Asks the frame loop to end after the current frame.
    static void Quit() { quitRequested_ = true; }
    static bool quitRequested() { return quitRequested_; }

    /// Back to the start of a run (information kept: it belongs to the build).
    static void Reset() {
        targetFrameRate_ = 0;
        quitRequested_ = false;
    }

private:
    static inline ApplicationInfo info_;
    static inline int targetFrameRate_ = 0;
    static inline bool quitRequested_ = false;
};

} // namespace engine
