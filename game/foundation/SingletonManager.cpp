/*
 * Finds the shared controller by tag, not by name, or creates it. Tagging the new object is what
 * lets the next call find it instead of making another, and each child is then reset to the
 * controller's origin.
 */
#include "game/foundation/SingletonManager.h"

namespace game {

void FileUnderGameController(engine::Transform& child) {
    engine::GameObject* controller = engine::GameObject::FindWithTag("GameController");
    if (!controller) {
        controller = engine::GameObject::Create("GameController");
        controller->SetTag("GameController");
    }
    child.SetParent(&controller->transform(), false);
    child.SetLocalPosition({});
    child.SetLocalScale(engine::Vector3::one());
    child.SetLocalRotation(engine::Quaternion::identity());
}

} // namespace game
