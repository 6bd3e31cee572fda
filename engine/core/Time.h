#pragma once

namespace engine {

/// The frame's clock. The frame loop sets it at the start of every frame; game code reads it.
struct Time {
    /// Seconds of scaled time since the previous frame; 0 while the time scale is 0.
    static inline float deltaTime = 0;
    /// Real seconds since the previous frame, whatever the time scale.
    static inline float unscaledDeltaTime = 0;
    /// Factor from real to game time; 0 freezes everything that runs on scaled time.
    static inline float timeScale = 1;
    /// Scaled seconds since the run started.
    static inline double time = 0;
    /// Real seconds since the run started.
    static inline double unscaledTime = 0;
    /// Frames started since the run started (the first frame is 1).
    static inline int frameCount = 0;

    static float realtimeSinceStartup() { return static_cast<float>(unscaledTime); }
    /// Back to the start of a run (the time scale to 1).
    static void Reset() {
        deltaTime = unscaledDeltaTime = 0;
        timeScale = 1;
        time = unscaledTime = 0;
        frameCount = 0;
    }
};

} // namespace engine
