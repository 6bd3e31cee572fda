#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {

/// The page around the game: the canvas ("#game") and its size, the pointer, the tab's
/// visibility, the page address, the console, vibration. The page lays the canvas out (the
/// largest 9:16 portrait inside the screen's safe areas, with bars beside it on a wide screen
/// and above and below it on a tall phone); the game draws into it at the screen's own pixel
/// density.
class WebPage {
public:
    /// Sizes the canvas's pixels to its box times the device pixel ratio and sets Screen to
    /// them. Returns true when the size changed (a rotation, a resize, another zoom).
    static bool FitCanvas();
    /// Feeds the pointer events queued since the last call to Input (canvas pixels, y up).
    static void FeedPointer();
    /// Brings the keyboard up while a text field of the game has the focus (TextInput) and
    /// feeds what was typed since the last call to TextInput.
    static void FeedText();
    /// The oldest change of the tab's visibility since the last call: true hidden, false shown.
    static std::optional<bool> TakeVisibilityChange();
    /// The tab is hidden (another tab, a locked phone).
    static bool hidden();

    /// The value of the page address's query parameter `name`, or nothing.
    static std::optional<std::string> Query(const char* name);
    /// Sends every log line to the browser's console (errors as errors, warnings as
    /// warnings) instead of standard error.
    static void LogToConsole();
    /// Runs the vibration motor for `spans` milliseconds (on, off, on, ...); false where the
    /// browser has no vibration.
    static bool Vibrate(const std::vector<int>& spans);
    /// Opens `url` in a new tab; false when the browser would not (a pop-up blocker).
    static bool OpenUrl(const std::string& url);

    /// What the page (and its tests) can read about the game after each frame, as
    /// `window.tidewick`: the frame number, the round state, the coins, the sound switch,
    /// the hook's screen position, the milliseconds the frame's work took and the
    /// milliseconds since the previous frame began.
    struct Status {
        int frame = 0;
        int gameState = 0;
        double coins = 0;
        bool sound = false;
        float hookX = 0;
        float hookY = 0;
        double frameMs = 0;
        double intervalMs = 0;
    };
    static void Report(const Status& status);
};

} // namespace engine
