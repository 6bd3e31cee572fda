#pragma once

#include "game/ui/dialogs/VideoDialog.h"

namespace game {

/// The coins earned while the game was closed: taken plainly or three times after a video.
/// Closing it leaves them waiting.
class Offline : public VideoDialog {
protected:
    void BeforShow() override;
    void AfterHiddenUI() override {}
    void OnClick() override;
    void OnDoubleClick() override;

private:
    void Pay(int count);
};

} // namespace game
