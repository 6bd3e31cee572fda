#pragma once

#include "game/ui/screens/GuideUI.h"

namespace game {

/// A blocking hint shown while the cast waits, paused, at the bottom: the press on its
/// target also starts the climb (unless a frenzy begun meanwhile has) and lets time run again.
class GuideSwipToCollect : public GuideUI {
public:
    void OnClick() override;
};

} // namespace game
