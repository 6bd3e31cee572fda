#pragma once

#include "game/economy/IInjectFunction.h"
#include "game/ui/dialogs/VideoDialog.h"

#include "engine/core/Object.h"

#include <cstdint>
#include <deque>
#include <string>

namespace engine {
class Atlas;
class Image;
} // namespace engine

namespace game {

/// The cards of the species caught for the first time this round, one after another within
/// one showing. Each pays its unlock reward plainly or ten times after a video; one video
/// pays ten times on every further card of the same showing.
class NewFish : public VideoDialog, public IInjectFunction {
public:
    void Inject(IInjectFunction::Call eve) override { this->eve = std::move(eve); }

    /// The species on display.
    int unlockID = 0;
    /// Its unlock reward, 0 once paid.
    int64_t fishMoney = 0;
    /// A video was completed during this showing.
    bool isClickAD = false;
    /// The last picture atlas loaded and its name.
    const engine::Atlas* atlasSprits = nullptr;
    std::string atlasString;

    /// Marker of a rare species (id 100 and above).
    engine::Ref<engine::GameObject> rare;
    /// The species' picture.
    engine::Ref<engine::Image> icon;
    /// The species' name.
    engine::Ref<engine::Text> fishName;
    /// The settlement's continuation.
    IInjectFunction::Call eve;

protected:
    void BeforShow() override;
    void AfterHiddenUI() override;
    void OnClick() override;
    void OnDoubleClick() override;

private:
    void Fill();
    void TenTimes();

    std::deque<int> cards;
};

} // namespace game
