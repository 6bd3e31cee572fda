/*
 * Boils one run's rows down to the report's figures: a single pass gathers counts and waits, then
 * the wait still open is closed and the final values are read from the last rows. Without rows the
 * results keep their zero defaults.
 */
#include "tools/balance/RunSummary.h"

#include <algorithm>

namespace balance {

RunSummary Summarise(const std::vector<CastRow>& rows) {
    RunSummary s;
    int purchasesFirst30 = 0;
    int lastPurchase = 0;
    double breakMinutes = 0;
    for (const CastRow& r : rows) {
        // A next price of 0 means nothing is left to buy. This is set before the purchase test,
        // which still lets the purchase of this very cast count.
        if (r.nextPrice == 0 && !s.allBought) s.allBought = r.cast;
        if (r.bought > 0 && !(s.allBought && *s.allBought < r.cast)) {
            if (r.cast <= 30) purchasesFirst30 += r.bought;
            if (s.firstPurchaseCast == 0) s.firstPurchaseCast = r.cast;
            s.longestWait = std::max(s.longestWait, r.cast - lastPurchase);
            // With purchases after casts 90 and 130, the whole run has a wait of 40, but this
            // window gets 100 - 90 = 10.
            if (lastPurchase < 100)
                s.longestWaitFirst100 = std::max(s.longestWaitFirst100, std::min(r.cast, 100) - lastPurchase);
            lastPurchase = r.cast;
        }
        for (int sea = 2; sea <= 4; ++sea)
            if (r.seasUnlocked >= sea && !s.seaOpens[sea - 2]) s.seaOpens[sea - 2] = r.cast;
        breakMinutes += r.breakMinutes;
        if (r.breakMinutes > 0) ++s.breaks;
        s.videos += r.videos;
        if (r.boss == BossResult::Won) ++s.bossesWon;
        if (r.boss == BossResult::Lost) ++s.bossesLost;
        if (r.frenzy) ++s.frenzies;
    }
    // A wait still running at the end (or when nothing was left to buy) counts too.
    if (!rows.empty()) {
        // Last purchase at cast 180, end at 200: the open wait is 20, or 0 when cast 180 bought
        // the last upgrade.
        const int end = s.allBought ? *s.allBought : rows.back().cast;
        s.longestWait = std::max(s.longestWait, end - lastPurchase);
        if (lastPurchase < 100)
            s.longestWaitFirst100 = std::max(s.longestWaitFirst100, std::min(end, 100) - lastPurchase);
    }
    const int first30 = std::min<int>(30, static_cast<int>(rows.size()));
    if (purchasesFirst30 > 0) s.castsPerPurchaseFirst30 = static_cast<double>(first30) / purchasesFirst30;
    if (!rows.empty()) {
        // A run of fewer than ten casts is averaged over the rows it has.
        const std::size_t tail = std::min<std::size_t>(10, rows.size());
        double coins = 0;
        for (std::size_t i = rows.size() - tail; i < rows.size(); ++i)
            coins += static_cast<double>(rows[i].coinsEarned);
        s.coinsPerCastAtEnd = coins / static_cast<double>(tail);
        const CastRow& last = rows.back();
        s.lineLevelAtEnd = last.lineLevel;
        s.capacityLevelAtEnd = last.capacityLevel;
        s.offlineLevelAtEnd = last.offlineLevel;
        s.hoursWithBreaks = last.minutesTotal / 60.0;
        // minutesTotal runs on through the breaks, so their sum comes off.
        s.hoursPlaying = (last.minutesTotal - breakMinutes) / 60.0;
    }
    return s;
}

CastTime MeanCastTime(const std::vector<CastRow>& rows, int first, int last) {
    CastTime t;
    int n = 0;
    for (const CastRow& r : rows) {
        if (r.cast < first || r.cast > last) continue;
        t.start += r.startSeconds;
        t.descent += r.descentSeconds;
        t.climb += r.climbSeconds;
        t.boss += r.bossSeconds;
        t.rise += r.riseSeconds;
        t.settle += r.settleSeconds;
        ++n;
    }
    // No cast in the range leaves every part at 0 and avoids dividing by zero.
    if (n == 0) return t;
    for (double* part : {&t.start, &t.descent, &t.climb, &t.boss, &t.rise, &t.settle}) *part /= n;
    return t;
}

} // namespace balance
