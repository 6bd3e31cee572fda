#pragma once

#include "game/ui/dialogs/RewardDialog.h"

namespace game {

/// The caught bottle: shows the cash balance and leads to the cash prize.
class Bottle : public RewardDialog {
public:
    /// Store key set once the bottle's first-time hint has been shown.
    static constexpr const char* kGuideKey = "guideClickOpen";

protected:
    void BeforShow() override;
    void AfterHiddenUI() override {}
    void OnClick() override;
};

} // namespace game
