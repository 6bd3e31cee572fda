/*
 * Decides between casts which rewards to offer and prepares the one the player opens. RandomItem
 * compares running counters with the intervals of the current balance band, then queues coin and
 * gold-hook boxes or draws cash directly. A click opens the dialog of the front item but leaves it
 * queued; EndRandomItem removes it when the round starts.
 */
#include "game/economy/BoxManager.h"

#include "game/bridge/AnalysisController.h"
#include "game/core/DialogOpener.h"
#include "game/data/BoxData.h"
#include "game/data/GuideData.h"
#include "game/data/MapData.h"
#include "game/data/PlayerData.h"
#include "game/data/SkillData.h"
#include "game/economy/BoxCoinData.h"
#include "game/economy/MoneyData.h"
#include "game/foundation/Debuger.h"

#include "engine/platform/Random.h"
#include "engine/ui/Button.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace game {

namespace {
float GoldMoney() {
    MoneyData* wallet = MoneyData::Instance();
    return wallet ? wallet->GetGoldMoney() : 0.0f;
}
} // namespace

void BoxManager::Awake() {
    instance_ = this;
    RewardBox::Register(this, this);
}

void BoxManager::Start() {
    if (engine::Button* button = btn.get()) button->onClick.AddListener([this] { OnBtnClick(); });
}

void BoxManager::ShowBox(bool show) {
    if (engine::GameObject* box = self.get()) box->SetActive(show);
}

void BoxManager::RandomItem() {
    // With two items waiting, no counter moves and no cash is drawn. A call that starts with one
    // item can add both kinds, so the queue holds at most three through this path.
    if (dataQueue.size() >= 2) {
        ShowBox(true);
        return;
    }
    BoxData& boxData = BoxData::Instance();
    const std::vector<BoxDataC>& bands = boxData.DataList();
    const float balance = GoldMoney();
    // The table's last band reaches the ceiling; stopping there keeps a bad table from overrunning.
    while (index + 1 < static_cast<int>(bands.size()) && balance > bands[index].maxCount) ++index;
    // A balance equal to a band's maxCount stays in that band. The index never steps back, so a
    // later drop in balance keeps the higher band.
    const BoxDataC& row = bands[index];

    // An interval of 3 counts three calls and queues a box on the fourth. An interval of 0 never
    // queues one. The gold hook below counts the same way.
    if (coinCount < row.coinInterval) {
        ++coinCount;
    } else if (row.coinInterval != 0) {
        dataQueue.push_back(BoxEnum::coin);
        coinCount = 0;
    }

    bool cashDue = false;
    if (!GuideData::IsGuidedCatchBottle() && PlayerData::PlayCount > 1 && balance <= 0.01f &&
        AnalysisController::IsNonOrganic()) {
        FirstShowCash = true;
        cashCount = row.cashInterval;
        cashDue = true;
    } else {
        FirstShowCash = false;
        if (cashCount < row.cashInterval) {
            ++cashCount;
            // The remembered number stops one short of the interval: an interval of 4 passes on 1,
            // 2, 3 and 3.
            boxData.RemeberCashNum(std::min(cashCount, row.cashInterval - 1));
        } else {
            // An interval of 0 comes here at once, and CanGetCash then refuses if the balance's
            // band gives no cash.
            cashDue = true;
        }
    }
    if (cashDue) {
        if (CanGetCash()) {
            DrawCash(row);
        } else {
            // A refused draw resumes from the remembered count instead of starting again at 0.
            cashCount = boxData.RemeberCashNum();
            Debuger::LogWarning("金满");
        }
    }

    if (goldHookCount < row.goldHookInterval) {
        ++goldHookCount;
    } else if (row.goldHookInterval != 0) {
        dataQueue.push_back(BoxEnum::goldHook);
        goldHookCount = 0;
    }
    if (!dataQueue.empty()) ShowBox(true);
}

// Leaves the amount in the wallet's box field and raises the bottle flag; the cash balance itself
// is unchanged here.
void BoxManager::DrawCash(const BoxDataC& row) {
    BoxData& boxData = BoxData::Instance();
    float cash = engine::Random::Range(row.minCashCount, row.maxCashCount);
    // The first-time range replaces the ordinary draw only if both its bounds are nonzero.
    if (!boxData.isFirstGet(index) && row.minFirstCashCount != 0 && row.maxFirstCashCount != 0) {
        cash = engine::Random::Range(row.minFirstCashCount, row.maxFirstCashCount);
    }
    if (MoneyData* wallet = MoneyData::Instance()) wallet->SetBoxGoldMoney(cash);
    boxData.SetIsCashShow(true);
    cashCount = 0;
    boxData.RemeberCashNum(0);
}

bool BoxManager::CanGetCash() {
    if (!AnalysisController::IsNonOrganic()) return false;
    MoneyData* wallet = MoneyData::Instance();
    if (!wallet) return false;
    const float balance = wallet->GetGoldMoney();
    if (balance >= wallet->GetGoldMoneyLimit()) return false;
    // Finds the band from the balance itself, not from `index`, which may be further on. Both
    // bounds are inclusive, so on a shared bound the earlier row decides; a balance outside all
    // bands gets no cash.
    for (const BoxDataC& row : BoxData::Instance().DataList()) {
        if (row.minCount <= balance && balance <= row.maxCount) return row.cashInterval != 0;
    }
    return false;
}

// The front item goes whether or not its dialog was opened.
void BoxManager::EndRandomItem() {
    if (!dataQueue.empty()) dataQueue.pop_front();
    if (dataQueue.empty()) ShowBox(false);
}

void BoxManager::OnBtnClickCallBack() { ShowBox(false); }

void BoxManager::OnBtnClick() {
    if (dataQueue.empty()) return;
    DialogOpener* pop = DialogOpener::Current();
    switch (dataQueue.front()) {
    case BoxEnum::coin: {
        const std::vector<BoxDataC>& bands = BoxData::Instance().DataList();
        const SkillData& skills = SkillData::Instance();
        const int level = skills.GetDeeplevel();
        // Each row covers 17 line levels: 0 to 16 use row 0, 17 to 33 row 1, and levels past the
        // table use the last row. The table must have at least one row.
        const std::size_t r =
            std::min<std::size_t>(static_cast<std::size_t>(std::max(level, 0) / 17), bands.size() - 1);
        const BoxDataC& row = bands[r];
        float factor = 0;
        switch (MapData::GetIndex()) {
        case 1:
            factor = engine::Random::Range(row.minCoinCount2, row.maxCoinCount2);
            break;
        case 2:
            factor = engine::Random::Range(row.minCoinCount3, row.maxCoinCount3);
            break;
        case 3:
            factor = engine::Random::Range(row.minCoinCount4, row.maxCoinCount4);
            break;
        default:
            factor = engine::Random::Range(row.minCoinCount1, row.maxCoinCount1);
            break;
        }
        // Sums the prices of the three current levels, with the line level already capped by the
        // map.
        const int64_t prices = skills.GetDeepData(level).price +
                               skills.GetFishData(skills.GetFishlevel()).price +
                               skills.GetOfflineData(skills.GetOfflinelevel()).price;
        // Fractions are dropped: factor 0.5 on prices totalling 1701 gives 850. The amount is set
        // before the dialog opens, and each further click draws it anew.
        BoxCoinData::money =
            static_cast<int64_t>(std::trunc(static_cast<double>(factor) * static_cast<double>(prices)));
        if (pop) pop->ShowUI(PopUIEnum::BoxCoin);
        break;
    }
    case BoxEnum::goldHook:
        if (pop) pop->ShowUI(PopUIEnum::goldHook);
        break;
    default:
        Debuger::LogWarning("Lost BoxEnum");
        break;
    }
}

} // namespace game
