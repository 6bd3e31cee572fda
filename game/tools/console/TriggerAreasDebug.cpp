/*
 * Outlines the active colliders of the scene in their world shapes, circles as circles and other
 * shapes as four-cornered boxes.
 */
#include "game/tools/console/TriggerAreasDebug.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/Shape2D.h"

namespace game {
namespace {

constexpr ImU32 kArea = IM_COL32(90, 255, 120, 230);

} // namespace

void TriggerAreasDebug::Draw() {
    for (const engine::Collider2D* collider : engine::Collider2D::All()) {
        if (!collider || !collider->isActiveAndEnabled()) continue;
        const engine::Shape2D shape = collider->WorldShape();
        if (shape.kind == engine::Shape2D::Kind::Circle) {
            List().AddCircle(ToUi(shape.center), Pixels(shape.radius), kArea, 32, Thickness());
            continue;
        }
        // Half extents along the shape's own axes, so a turned box stays turned. With unturned
        // axes and half size (2, 1) the corners are (-2, -1), (2, -1), (2, 1) and (-2, 1) from the
        // centre; going round in this order keeps the closed line from crossing itself.
        const engine::Vector2 x = shape.axisX * shape.halfSize.x;
        const engine::Vector2 y = shape.axisY * shape.halfSize.y;
        const ImVec2 corners[4] = {ToUi(shape.center - x - y), ToUi(shape.center + x - y),
                                   ToUi(shape.center + x + y), ToUi(shape.center - x + y)};
        List().AddPolyline(corners, 4, kArea, ImDrawFlags_Closed, Thickness());
    }
}

} // namespace game
