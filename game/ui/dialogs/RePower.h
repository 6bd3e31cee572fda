#pragma once

#include "game/ui/dialogs/VideoDialog.h"

namespace game {

/// The energy refill offer, after a video.
class RePower : public VideoDialog {
protected:
    void BeforShow() override {}
    void AfterHiddenUI() override {}
    void OnClick() override;

private:
    void Refill();
};

} // namespace game
