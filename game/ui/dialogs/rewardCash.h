#pragma once

#include "game/economy/IInjectFunction.h"
#include "game/ui/dialogs/VideoDialog.h"

namespace game {

/// The cash prize of a caught bottle, paid only after a video; the request goes out after a
/// short wait behind the cash overlay.
class rewardCash : public VideoDialog, public IInjectFunction {
public:
    /// Seconds between the tap and the video request (game time).
    static constexpr float kVideoDelay = 1.5f;

    void Inject(IInjectFunction::Call eve) override { this->eve = std::move(eve); }

    /// The settlement's continuation.
    IInjectFunction::Call eve;

protected:
    void BeforShow() override;
    void AfterHiddenUI() override;
    void OnClick() override;

private:
    void RequestVideo();
    void Collect();
};

} // namespace game
