#pragma once

#include "game/ui/dialogs/PopUIBase.h"

#include "engine/core/Object.h"

#include <map>
#include <string>
#include <vector>

namespace engine {
class Atlas;
class Button;
class RectTransform;
class Transform;
struct Sprite;
} // namespace engine

namespace game {

class ArchiveParam;

/// The collection book: a fish tab with every species of every sea and every boss (a
/// question mark and a silhouette until caught, the picture, name and a "new" marker once
/// caught), and a boat tab listing every boat, the one in use, and a button to sail each
/// unlocked one. Opening it clears the main screen's new-fish and new-boat reminders;
/// closing it clears the "new" markers of fish.
class Archive : public PopUIBase {
public:
    /// Ids from here on are rare species; from kFirstBoss bosses; above kLastBoss ignored.
    static constexpr int kFirstRare = 100;
    static constexpr int kFirstBoss = 1001;
    static constexpr int kLastBoss = 2000;
    /// Names of the entries until caught.
    static constexpr const char* kLockedName = "???";
    static constexpr const char* kLockedRareName = "????";
    static constexpr const char* kLockedBossName = "?????";

    /// Binds the close and tab buttons.
    void Awake() override;
    /// Schedules the layout rebuild at the end of the frame.
    void OnEnable() override;
    void OnDisable() override;

    void OnClickFish();
    void OnClickBoat();

    engine::Ref<engine::Button> closs;
    engine::Ref<engine::Button> btnFish;
    engine::Ref<engine::Button> btnBoat;
    engine::Ref<engine::GameObject> fishContent;
    engine::Ref<engine::GameObject> boatContent;
    /// Points at the boat tab the first time a boat is available.
    engine::Ref<engine::GameObject> boatHand;
    /// One content list per sea, by the species' map; the bosses; the boats.
    std::vector<engine::Ref<engine::GameObject>> parent;
    engine::Ref<engine::GameObject> bossParent;
    engine::Ref<engine::GameObject> boatParent;
    /// Rebuilt once at the end of a frame after entries change.
    engine::Ref<engine::RectTransform> layoutGroupTr;
    /// Templates of an ordinary species, a rare one, the spacer before a rare one, a boss
    /// and a boat.
    std::string param;
    std::string rateParam;
    std::string archive;
    std::string bossParam;
    std::string boatParam;

    /// Species or boss id to its entry; empty until the fish tab is first shown.
    std::map<int, engine::Ref<ArchiveParam>> paramList;
    bool showFish = true;
    bool createdBoat = false;

    /// The last picture atlas loaded and its name.
    std::string atlasString;
    const engine::Atlas* atlasSprits = nullptr;

protected:
    void BeforShow() override;
    void AfterHiddenUI() override;

private:
    void RefreshTabs();
    void CreateBoats();
    void CreateFishes();
    void UpdateFishes();
    ArchiveParam* AddEntry(const std::string& templ, engine::Transform* under, int id,
                           const engine::Sprite* sprite, const char* name);
    const engine::Sprite* Picture(const std::string& atlas, const std::string& sprite);
    void ScheduleRebuild();
    bool IsNew(int id) const;

    bool rebuildPending_ = false;
};

} // namespace game
