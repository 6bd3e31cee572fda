#pragma once

#include "game/bridge/IIsViedoReady.h"
#include "game/ui/dialogs/RewardDialog.h"

#include "engine/core/Object.h"

namespace game {

/// A reward dialog with a rewarded video: the ad button, or the video-loading marker while
/// no video is ready. During the dialog's first-time hint the ad button stays up.
class VideoDialog : public RewardDialog, public IIsViedoReady {
public:
    /// Shows the ad button when `ready`, the loading marker when not; ignored while guiding.
    void isReady(bool ready) override;

    /// The ad button's object.
    engine::Ref<engine::GameObject> adButton;
    /// Shown instead of the ad button while no video is ready; hidden at start.
    engine::Ref<engine::GameObject> loadingVideoGo;
    /// The dialog's first-time hint is running.
    bool guiding = false;

protected:
    void ShowAdButton(bool ready);
};

} // namespace game
