#include "game/ui/screens/GuideSwipToCollect.h"

#include "game/core/MainControl.h"

#include "engine/core/Time.h"

namespace game {

void GuideSwipToCollect::OnClick() {
    GuideUI::OnClick();
    MainControl::Instance().Fishing();
    engine::Time::timeScale = 1;
}

} // namespace game
