#pragma once

#include "game/core/ScreenSwitch.h"
#include "game/foundation/OptimizedComponent.h"

#include "engine/core/Object.h"

#include <vector>

namespace engine {
class Button;
}

namespace game {

class MapManager;

/// The main screen between casts and the in-round display: shows one or the other, binds the
/// main screen's buttons and shows the cash elements only to players from a paid campaign.
class UIManager : public OptimizedComponent, public ScreenSwitch {
public:
    static UIManager* Instance() { return instance_.get(); }
    /// Registers the instance (also as the round's ScreenSwitch) and binds the six buttons.
    void Awake() override;
    /// Follows the attribution notices, refreshes the display and checks for a new boat.
    void Start() override;

    /// Shows (after refreshing the offline earnings) or hides the main screen.
    void MainUI(bool show) override;
    /// Shows or hides the in-round display.
    void GamingUI(bool show) override;
    /// Cash elements for non-organic players, their stand-in art for the others, and the
    /// reminder markers from the player's progress.
    void RefreshDisplay() override;

    /// Opens the settings dialog while the round is idle.
    void Setting();
    /// Opens the cash wallet while the round is idle.
    void Crash();
    /// Opens the collection book (also the boat button's target) while the round is idle.
    void Archive();
    /// Opens the leaderboard, in any state.
    void RankList();
    /// Shows the map dialog directly, in any state.
    void ShowMap();

    engine::Ref<engine::GameObject> mainUI;
    engine::Ref<engine::GameObject> gamingUI;
    /// Shown to non-organic players only.
    engine::Ref<engine::GameObject> cash;
    engine::Ref<engine::GameObject> rankList;
    engine::Ref<engine::GameObject> phoneButton;
    /// Shown to organic players only, in place of the cash elements.
    std::vector<engine::Ref<engine::GameObject>> imgList;

    engine::Ref<engine::Button> setting;
    engine::Ref<engine::Button> crash;
    engine::Ref<engine::Button> archive;
    engine::Ref<engine::Button> btnMount;
    engine::Ref<engine::Button> rankListBtn;
    engine::Ref<engine::Button> map;
    engine::Ref<MapManager> mapManager;

    engine::Ref<engine::GameObject> firstGuideMount;
    engine::Ref<engine::GameObject> newBoatRemind;
    engine::Ref<engine::GameObject> newFishRemind;

private:
    static bool Idle();
    static inline engine::Ref<UIManager> instance_;
};

} // namespace game
