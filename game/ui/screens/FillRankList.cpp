/*
 * Builds a leaderboard of randomly generated players and keeps a separate row for the real one.
 * InitCashRank draws names and cash, sorts by cash, writes each entry to the row Row returns for
 * its rank, and finishes with FillSelf. FillSelf reads the balance and name afresh and does not
 * touch the generated list, so UpDataSelfRankList can call it alone. Cash reaches the rows as
 * whole hundredths.
 */
#include "game/ui/screens/FillRankList.h"

#include "game/economy/MoneyData.h"
#include "game/ui/screens/HeadName.h"
#include "game/ui/screens/RankListManager.h"
#include "game/ui/screens/RankParam.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/platform/Random.h"

#include <algorithm>
#include <cmath>

namespace game {

int FillRankList::SelfRank(float balance) {
    // In single precision as the ranking has always been worked out: product, sum, floor.
    const float product = 100.0f * balance;
    const float sum = 15000.0f - product;
    const float floored = std::floor(sum);
    // The cast drops the half left by an odd number: a balance of 12.25 gives 13775, halved to
    // 6887.5, cut to 6887, so rank 6987.
    const int rank = static_cast<int>(floored * 0.5f) + 100;
    // Above 151.98 the formula runs past first place into zero and below.
    return std::max(rank, 1);
}

void FillRankList::InitCashRank() {
    cashUserDataList.clear();
    HeadName& names = HeadName::Instance();
    for (int i = 0; i < kPlayers; ++i) {
        RankListData player;
        player.name = names.GetRandomName();
        const float r = engine::Random::Range(0.0f, 1.0f);
        // In hundredths: a draw of 0.25 gives 2500 + 10000 = 12500, shown as 125.00.
        player.cash = static_cast<int32_t>(r * 10000) + 10000;
        cashUserDataList.push_back(std::move(player));
    }
    std::sort(cashUserDataList.begin(), cashUserDataList.end(),
              [](const RankListData& a, const RankListData& b) { return a.cash > b.cash; });
    RankListManager* manager = RankListManager::Instance();
    for (int k = 1; k <= kPlayers; ++k) {
        const RankListData& player = cashUserDataList[static_cast<std::size_t>(k - 1)];
        if (RankParam* row = Row(k)) {
            row->ChangeUI(k, manager ? manager->GetHeadImg(player.name) : nullptr, player.name, player.cash);
        }
    }
    FillSelf();
}

RankParam* FillRankList::Row(int rank) {
    const std::size_t configured = thisRankParam03.size();
    if (static_cast<std::size_t>(rank) <= configured)
        return thisRankParam03[static_cast<std::size_t>(rank - 1)].get();
    // Ranks start at 1. With four configured rows, rank 5 is copy 0 and rank 6 is copy 1, so
    // thisRankParam03 must keep its size once copies exist.
    const std::size_t copy = static_cast<std::size_t>(rank) - configured - 1;
    while (copies_.size() <= copy) {
        engine::GameObject* father = thisFather.get();
        engine::GameObject* made =
            engine::Templates::Instantiate(rowTemplate, father ? &father->transform() : nullptr);
        RankParam* row = made ? made->GetComponent<RankParam>() : nullptr;
        // Nothing is stored on failure, so copies_ stays in step with the ranks and the next call
        // tries again.
        if (!row) return nullptr;
        made->SetName("rank" + std::to_string(configured + copies_.size() + 1));
        made->SetActive(true);
        copies_.push_back(row);
    }
    return copies_[copy].get();
}

void FillRankList::UpDataSelfRankList() { FillSelf(); }

void FillRankList::FillSelf() {
    RankParam* own = thisObj.get();
    if (!own) return;
    MoneyData* wallet = MoneyData::Instance();
    const float balance = wallet ? wallet->GetGoldMoney() : 0.0f;
    RankListManager* manager = RankListManager::Instance();
    own->ChangeUI(SelfRank(balance), manager ? manager->nullHead : nullptr,
                  manager ? manager->GetPlayerName() : std::string(RankListManager::kDefaultName),
                  static_cast<int>(std::lround(balance * 100)));
}

} // namespace game
