#pragma once

#include "game/economy/IInjectFunction.h"
#include "game/ui/dialogs/PopUIBase.h"

#include "engine/core/Object.h"

#include <string>
#include <vector>

namespace engine {
class Button;
}

namespace game {

/// Asks for a star score after a round with a bottle, once per run; a full score opens the
/// store page. Its buttons stay usable while it closes.
class RateUs : public PopUIBase, public IInjectFunction {
public:
    /// The dialog has been shown in this run.
    static inline bool Rated = false;

    void Inject(IInjectFunction::Call eve) override { this->eve = std::move(eve); }
    /// First showing: binds the stars and both buttons.
    void Awake() override;

    /// The star buttons in order; their number is the full score.
    std::vector<engine::Ref<engine::Button>> btnStars;
    /// One filled-star image per star, same order.
    std::vector<engine::Ref<engine::GameObject>> starts;
    engine::Ref<engine::Button> btnSubmit;
    engine::Ref<engine::Button> btnClose;
    /// The pointing hand of the star hint.
    engine::Ref<engine::GameObject> guideHand;
    /// Stars chosen.
    int selectStartCount = 0;
    /// The store page opened by a full score.
    std::string storeUrl;
    /// The settlement's continuation.
    IInjectFunction::Call eve;

protected:
    void BeforShow() override { Refresh(); }
    void AfterHiddenUI() override;

private:
    void Refresh();
    void Choose(int stars);
    void Submit();
};

} // namespace game
