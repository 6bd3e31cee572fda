/*
 * Switches between the main screen and the in-round display and routes the main screen's buttons
 * to their dialogs. Awake registers the object as the round's ScreenSwitch and binds the buttons;
 * Start subscribes to attribution changes. Those notices and the boat unlock hook all end in
 * RefreshDisplay, which derives each marker's visibility afresh from the attribution and the
 * player's progress, so it can be run at any time.
 */
#include "game/ui/screens/UIManager.h"

#include "game/bridge/AnalysisController.h"
#include "game/core/MainControl.h"
#include "game/data/PlayerData.h"
#include "game/economy/OfflineSystem.h"
#include "game/ui/dialogs/PopUIManager.h"
#include "game/ui/screens/Map.h"
#include "game/ui/screens/MapManager.h"
#include "game/ui/screens/RankListManager.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"

#include <functional>

namespace game {

namespace {

// An unset or expired reference is skipped, so callers need not test their objects first.
void SetActive(const engine::Ref<engine::GameObject>& object, bool on) {
    if (engine::GameObject* go = object.get()) go->SetActive(on);
}

void OpenDialog(PopUIEnum id) {
    if (PopUIManager* pop = PopUIManager::Instance()) pop->ShowUI(id);
}

} // namespace

void UIManager::Awake() {
    instance_ = this;
    ScreenSwitch::Register(this, this);
    // A boat unlocked by an upgrade shows its marker at once.
    engine::Ref<UIManager> self = this;
    PlayerData::SetMountUnlockedHook([self] {
        if (UIManager* ui = self.get()) ui->RefreshDisplay();
    });
    // The entries refer to the members themselves and live only during this call; AddListener gets
    // the handler. Two buttons, archive and btnMount, share one action.
    const struct {
        engine::Ref<engine::Button>& button;
        const char* name;
        std::function<void()> handler;
    } bindings[] = {
        {setting, "setting", [this] { Setting(); }},          {crash, "crash", [this] { Crash(); }},
        {archive, "archive", [this] { Archive(); }},          {btnMount, "btnMount", [this] { Archive(); }},
        {rankListBtn, "rankListBtn", [this] { RankList(); }}, {map, "map", [this] { ShowMap(); }},
    };
    // Binding stops at the first missing button: without archive, setting and crash respond, but
    // btnMount, rankListBtn and map stay unbound.
    for (const auto& binding : bindings) {
        engine::Button* button = binding.button.get();
        if (!button) {
            engine::Log::Error(std::string("UIManager: no button ") + binding.name);
            return;
        }
        button->onClick.AddListener(binding.handler);
    }
}

void UIManager::Start() {
    // The notices outlive a scene that is rebuilt, so each listener checks its owner.
    engine::Ref<UIManager> self = this;
    auto refresh = [self] {
        if (UIManager* ui = self.get()) ui->RefreshDisplay();
    };
    AnalysisController::OnAFStatusChanged.push_back(refresh);
    AnalysisController::OffAFStatusChanged.push_back(refresh);
    RefreshDisplay();
    // Comes after Awake has set the unlock hook, so a boat unlocked by this check refreshes the
    // markers again.
    PlayerData::CheckUnlockMount();
}

void UIManager::MainUI(bool show) {
    if (show) {
        // Runs before the main screen is activated, and not at all when it is being hidden.
        if (OfflineSystem* offline = OfflineSystem::Instance()) offline->Show();
    }
    SetActive(mainUI, show);
}

void UIManager::GamingUI(bool show) { SetActive(gamingUI, show); }

void UIManager::RefreshDisplay() {
    const bool nonOrganic = AnalysisController::IsNonOrganic();
    SetActive(cash, nonOrganic);
    SetActive(rankList, nonOrganic);
    SetActive(phoneButton, nonOrganic);
    // Takes the opposite of the flag used for the cash elements, so the two sets are not shown
    // together.
    for (const engine::Ref<engine::GameObject>& art : imgList) SetActive(art, !nonOrganic);
    SetActive(firstGuideMount, PlayerData::IsFirstGuideMount());
    SetActive(newBoatRemind, PlayerData::IsGuideMount());
    SetActive(newFishRemind, PlayerData::IsGuideNewFish());
}

bool UIManager::Idle() { return MainControl::Instance().gameState() == GameState::Idle; }

void UIManager::Setting() {
    // A press in any other round state is dropped without a message; Crash and Archive follow the
    // same rule.
    if (Idle()) OpenDialog(PopUIEnum::setting);
}

void UIManager::Crash() {
    if (Idle()) OpenDialog(PopUIEnum::crash);
}

void UIManager::Archive() {
    if (Idle()) OpenDialog(PopUIEnum::archive);
}

void UIManager::RankList() {
    if (RankListManager* board = RankListManager::Instance()) board->ShowUI();
}

void UIManager::ShowMap() {
    // The assigned manager takes precedence, with the global instance as fallback. The dialog is
    // shown directly rather than through PopUIManager, and nothing happens when either is absent.
    if (MapManager* maps = mapManager.get() ? mapManager.get() : MapManager::Instance()) {
        if (PopUIBase* dialog = maps->self.get()) dialog->ShowUI();
    }
}

} // namespace game
