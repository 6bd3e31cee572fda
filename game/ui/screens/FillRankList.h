#pragma once

#include "game/foundation/OptimizedComponent.h"
#include "game/ui/screens/RankListData.h"

#include "engine/core/Object.h"

#include <string>
#include <vector>

namespace game {

class RankParam;

/// Fills the leaderboard: a hundred generated players from 200.00 down to 100.00, and the
/// player's own row with the real cash balance and the rank it earns.
class FillRankList : public OptimizedComponent {
public:
    /// Players listed above the player's own row.
    static constexpr int kPlayers = 100;

    /// Generates the hundred players (names drawn, cash 100.00 to 200.00), lists them from
    /// the most cash down and fills the player's row.
    void InitCashRank();
    /// Fills the player's row again from the current balance and name.
    void UpDataSelfRankList();
    /// The rank shown for a cash balance of `balance` dollars: 7600 at 0, fifty places up for
    /// each dollar, never above first.
    static int SelfRank(float balance);

    /// The first four rows, set in the scene; copies of the last one hold the others.
    std::vector<engine::Ref<RankParam>> thisRankParam03;
    /// The list's content, where copied rows go.
    engine::Ref<engine::GameObject> thisFather;
    /// The player's own row.
    engine::Ref<RankParam> thisObj;
    /// Template of the copied rows (the last configured row's look).
    std::string rowTemplate;
    /// The generated players, most cash first.
    std::vector<RankListData> cashUserDataList;

private:
    RankParam* Row(int rank);
    void FillSelf();

    std::vector<engine::Ref<RankParam>> copies_;
};

} // namespace game
