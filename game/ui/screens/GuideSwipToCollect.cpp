#include "game/ui/screens/GuideSwipToCollect.h"

#include "game/core/MainControl.h"

#include "engine/core/Time.h"

namespace game {

void GuideSwipToCollect::OnClick() {
    GuideUI::OnClick();
    // A frenzy begun while the cast was paused has already started the climb (the hook does
    // that); Fishing now would leave the frenzy without its end.
    MainControl& control = MainControl::Instance();
    if (control.gameState() == GameState::Bottom) control.Fishing();
    engine::Time::timeScale = 1;
}

} // namespace game
