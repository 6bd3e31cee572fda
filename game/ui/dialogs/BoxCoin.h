#pragma once

#include "game/ui/dialogs/VideoDialog.h"

namespace game {

/// The coin item of the reward box, paid only after a video.
class BoxCoin : public VideoDialog {
protected:
    void BeforShow() override;
    void AfterHiddenUI() override {}
    void OnClick() override;

private:
    void Pay();
};

} // namespace game
