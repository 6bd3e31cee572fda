#pragma once

#include "game/foundation/OptimizedComponent.h"

#include "engine/core/Object.h"

#include <string>

namespace engine {
class Image;
class Text;
struct Sprite;
} // namespace engine

namespace game {

/// One species or boss of the collection book: its picture, its name and the "new" marker.
class ArchiveParam : public OptimizedComponent {
public:
    /// Shows `sprite` (none: an empty picture), `name` and the "new" marker when `isNew`.
    void Change(const engine::Sprite* sprite, const std::string& name, bool isNew);

    engine::Ref<engine::Image> img;
    engine::Ref<engine::Text> fishname;
    engine::Ref<engine::GameObject> newTip;
};

} // namespace game
