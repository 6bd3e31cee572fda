#pragma once

#include <cstdint>

namespace engine {

class Renderer;
class Scene;

/// What every kept UI result (a skipped layout pass, a replayed canvas) depends on besides the
/// values it records itself: the counted UI values, the components' activity, the UI's
/// structure, the screen's size, the installed renderer and the scene. Two stamps of a scene
/// are equal while none of that has changed in between.
struct UiStamp {
    const Scene* scene = nullptr;
    uint64_t changes = 0;
    uint64_t activity = 0;
    uint64_t structure = 0;
    int screenWidth = 0;
    int screenHeight = 0;
    const Renderer* renderer = nullptr;

    /// The stamp of `scene` as things are now.
    static UiStamp Of(const Scene& scene);
    bool operator==(const UiStamp&) const = default;
};

} // namespace engine
