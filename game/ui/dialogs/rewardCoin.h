#pragma once

#include "game/economy/IInjectFunction.h"
#include "game/ui/dialogs/VideoDialog.h"

#include "engine/core/Object.h"

namespace game {

/// The round's coin payout: the haul's value plainly, or three times after a video.
class rewardCoin : public VideoDialog, public IInjectFunction {
public:
    /// "c" and six blanks: what the amount label shows before the amount.
    static constexpr const char* kAmountPrefix = "c      ";

    void Inject(IInjectFunction::Call eve) override { this->eve = std::move(eve); }

    /// Hidden while the dialog is up.
    engine::Ref<engine::GameObject> bg;
    /// The settlement's continuation.
    IInjectFunction::Call eve;

protected:
    void BeforShow() override;
    void AfterHiddenUI() override;
    void OnClick() override;
    void OnDoubleClick() override;

private:
    void Triple();
};

} // namespace game
