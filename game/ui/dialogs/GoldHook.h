#pragma once

#include "game/ui/dialogs/VideoDialog.h"

namespace game {

/// The gold-hook item of the reward box: after a video every fish of the next cast is gold.
class GoldHook : public VideoDialog {
protected:
    void BeforShow() override {}
    void AfterHiddenUI() override {}
    void OnClick() override;

private:
    void Grant();
};

} // namespace game
