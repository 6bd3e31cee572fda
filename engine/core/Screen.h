#pragma once

namespace engine {

/// The drawable area in pixels, set by the backend (the headless one uses the 1080x1920
/// portrait reference).
struct Screen {
    static inline int width = 1080;
    static inline int height = 1920;
    static void Reset() {
        width = 1080;
        height = 1920;
    }
};

} // namespace engine
