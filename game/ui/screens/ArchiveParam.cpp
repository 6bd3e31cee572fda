#include "game/ui/screens/ArchiveParam.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

void ArchiveParam::Change(const engine::Sprite* sprite, const std::string& name, bool isNew) {
    if (engine::Image* picture = img.get()) {
        picture->sprite = sprite;
        // An empty picture shows nothing rather than a white box.
        picture->SetEnabled(sprite != nullptr);
    }
    if (engine::Text* label = fishname.get()) label->SetText(name);
    if (engine::GameObject* marker = newTip.get()) marker->SetActive(isNew);
}

} // namespace game
