/*
 * Offers a cash exchange wherever an upgrade is out of reach. SkillControl passes in which
 * upgrades are affordable, and all three buttons lead to one handler. The used-up flag is static,
 * so one press on any button counts for all.
 */
#include "game/economy/Skill2Cash2Coin.h"

#include "game/bridge/AnalysisController.h"
#include "game/core/DialogOpener.h"
#include "game/economy/MoneyData.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace game {

namespace {
constexpr float kMinimumCash = 1.0f;

void ShowButton(const engine::Ref<engine::Button>& button, bool show) {
    if (engine::Button* live = button.get()) live->gameObject()->SetActive(show);
}
} // namespace

void Skill2Cash2Coin::Start() {
    for (engine::Ref<engine::Button>* button : {&click01, &click02, &click03}) {
        if (engine::Button* live = button->get()) live->onClick.AddListener([this] { OnClick(); });
    }
}

void Skill2Cash2Coin::Refresh(bool _is01, bool _is02, bool _is03) {
    ShowButton(click01, !_is01);
    ShowButton(click02, !_is02);
    ShowButton(click03, !_is03);
}

void Skill2Cash2Coin::OnClick() {
    if (isOnec) return;
    if (MoneyData::Instance()->GetGoldMoney() > kMinimumCash && AnalysisController::IsNonOrganic()) {
        if (DialogOpener* pop = DialogOpener::Current()) pop->ShowUI(PopUIEnum::cash2coin);
    }
    // Set even if no dialog opened: a press while holding exactly 1.0 cash spends the offer too.
    isOnec = true;
}

} // namespace game
