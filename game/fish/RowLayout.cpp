/*
 * Recomputes the rows from the first child's position each frame. Inactive children take up no
 * row: with the first at y = -5 and a spacing of 12, active ones land at -5, -17 and -29.
 */
#include "game/fish/RowLayout.h"

namespace game {

void RowLayout::LateUpdate() {
    engine::Transform& self = *transform();
    const std::size_t count = self.childCount();
    if (count == 0) return;
    const engine::Vector3 first = self.GetChild(0)->localPosition();
    int row = 0;
    for (std::size_t i = 0; i < count; ++i) {
        engine::Transform* child = self.GetChild(i);
        if (!child->gameObject()->activeSelf()) continue;
        child->SetLocalPosition({first.x, first.y - spacing * static_cast<float>(row), first.z});
        ++row;
    }
}

} // namespace game
