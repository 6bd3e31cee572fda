#pragma once

#include "game/boss/BossQueue.h"
#include "game/core/BossEncounter.h"
#include "game/data/BossInfo.h"
#include "game/foundation/SingletonManager.h"

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#include <map>
#include <string_view>
#include <vector>

namespace game {

class Boss;
class BossUI;

/// Decides in which casts a boss turns up, which one and at what depth, and runs the
/// encounter from the moment the rising hook passes that depth until the fight is decided.
/// Each map has its own bosses; a boss becomes due after a number of eligible casts (casts
/// whose line reaches its least depth), and due bosses wait in the queue. The state machine
/// drives it as its BossEncounter.
class BossManager : public SingletonManager<BossManager>, public BossEncounter {
public:
    /// One boss of the current map and its cast counter.
    struct BossSpawnInfo {
        int id = 0;
        /// Eligible casts since the boss last became due (or since the map was chosen).
        int playNum = 0;
        /// The boss has ever become due (mirrors the stored flag).
        bool appeared = false;
        /// Eligible casts before the very first appearance.
        int firstAppearNum = 0;
        /// Eligible casts between appearances, drawn once when the entry is made.
        int appearInterval = 0;
        /// The line must reach at least this depth for a cast to count, metres.
        int appearDepth = 0;
    };

    /// Prefix of the stored "has appeared" flags; the boss id follows it in decimal.
    static constexpr std::string_view bossFlag = "IsAppeared";
    /// The stored flag's key of boss `id` ("IsAppeared" + id).
    static std::string AppearedKey(int id);
    /// An encounter depth for a line of `lineDepth` metres: between the boss's least depth and
    /// the smaller of its greatest depth and `distance` above the line's end, both included.
    static int DrawEncounterDepth(const BossInfo& info, int lineDepth);

    /// Rebuilds the entries of the map's bosses (counters from 0, intervals drawn afresh, the
    /// stored flags read) and empties the queue.
    void ChangeMap(int mapId);
    /// Counts the cast, queues the bosses that became due and, unless this is a gold-hook or a
    /// cash-bottle cast, places one for this cast.
    void CheckSpawnBoss() override;
    /// The boss has reached the hook: the fight state and the fight screen.
    void ShowFight();
    /// A tap on the boss.
    void HurtBoss();
    /// Decides the encounter: the boss flies; a beaten boss joins the haul; the round goes on
    /// with Rise (caught) or Fishing (escaped).
    void FightEnd(bool success);
    /// Releases a boss left on screen at the end of the round and stops a pending encounter.
    void GameEnd() override;
    /// Outcome of the last fight (isCatched).
    bool IsCatched() const override { return isCatched; }

    /// The boss placed for this cast or met in it, or nullptr.
    Boss* CurrentBoss() const { return boss.get(); }
    /// Depth of this cast's encounter, metres (valid while a boss is placed).
    int EncounterDepth() const { return encounterDepth; }
    /// The watcher for the rising hook is running.
    bool IsWatching() const;

    /// The fight screen (scene value).
    engine::Ref<BossUI> bossUI;
    /// Outcome of the last fight: true when the boss was caught.
    bool isCatched = false;
    /// One entry per boss of the current map, in table order.
    std::vector<BossSpawnInfo> bossSpawnInfoList;
    /// Bosses that are due and not yet shown.
    BossQueue bossQueue;
    /// Boss objects made so far, by id, kept for reuse.
    std::map<int, engine::Ref<Boss>> allBosses;
    /// Record of the boss of the current encounter.
    BossInfo bossInfo;
    /// Seconds between the warning and the boss's entrance.
    float delayShow = 1.5f;

private:
    bool CanAppearBoss() const;
    void CreateBoss(int id, int lineDepth);
    engine::Routine CheckBoss(int depth);
    void ShowWarning();
    void ShowBoss();

    engine::Ref<Boss> boss;
    engine::RoutineHandle watchRoutine;
    int encounterDepth = 0;
    bool mapChosen = false;
};

} // namespace game
