#include "game/ui/screens/GuideHint.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"

namespace game {

void GuideHint::OnEnable() { shownFrame_ = engine::Time::frameCount; }

void GuideHint::Update() {
    // The press that made the hint appear does not take it away again.
    if (engine::Time::frameCount > shownFrame_ && engine::Input::GetMouseButtonDown())
        gameObject()->SetActive(false);
}

} // namespace game
