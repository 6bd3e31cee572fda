#pragma once

#include "tools/balance/CastMeter.h"
#include "tools/balance/CastRow.h"
#include "tools/balance/Finger.h"
#include "tools/balance/PlayerKind.h"

#include "engine/core/Object.h"
#include "engine/math/Vector2.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class GameHarness;
}
namespace game {
class PopUIBase;
}

namespace balance {

/// A player of the real game: it looks at the scene, decides, and acts only through the
/// finger (taps and drags in screen pixels), one frame at a time. During a cast it steers the
/// hook toward the nearest fish it can still reach at its steering speed and taps the boss
/// at its tap rate; after a cast it takes the payouts (plain, or through a video), collects
/// the offline coins, opens reward boxes when it watches videos, buys the cheapest upgrade
/// it can pay as often as it can, sails to the newest sea, and casts again.
class BalanceBot {
public:
    BalanceBot(engine::GameHarness& harness, PlayerKind kind, uint64_t seed);

    /// Plays one frame: decides, feeds the finger, runs the frame and moves the clock on.
    void Frame();
    /// To be called after the game was closed and started again (a break).
    void AfterRestart(float breakMinutes);

    /// The energy has run out and the player will not watch a video for more.
    bool WantsBreak() const { return wantsBreak_; }
    /// Rows of the casts finished and shopped for, oldest first.
    const std::vector<CastRow>& Rows() const { return rows_; }
    /// Upgrades bought before the first cast.
    int BoughtBeforeFirstCast() const { return boughtBeforeFirst_; }
    /// Seconds of play (breaks and videos included) since the round last moved on or the
    /// player last did something on the main screen.
    float SecondsWithoutProgress() const { return idleSeconds_; }
    /// What the player is looking at, for a report when it is stuck.
    std::string Describe() const;
    /// Minutes since the first frame, breaks included.
    double MinutesTotal() const { return minutesTotal_; }

    /// Called by the host when a rewarded video is asked for.
    void VideoAsked();

private:
    void Attach();
    void Decide();
    bool TapHint();
    void Steer();
    void FightTap();
    bool HandleDialog();
    void MainScreen();
    /// An upgrade the panel offers: its button, whether its last purchase still plays, its price.
    struct Offer {
        const char* button;
        bool animating;
        int64_t price;
    };
    std::vector<Offer> Offers() const;
    int64_t CheapestPrice() const;
    bool Shop();
    void StartCast();
    void FinishRow();
    bool TapButton(const std::string& path);
    game::PopUIBase* OpenDialog() const;
    int Levels() const;
    int64_t PriceOfLevelsSince(int line, int capacity, int offline) const;

    engine::GameHarness& h_;
    PlayerKind kind_;
    uint64_t seed_;
    Finger finger_;
    CastMeter meter_;
    engine::Ref<RoundWatcher> watcher_;
    std::vector<CastRow> rows_;
    std::vector<engine::Ref<game::PopUIBase>> dialogs_;

    float dt_;
    float reactionLeft_ = 0;
    float tapLeft_ = 0;
    float videoLeft_ = -1;
    int videosThisCast_ = 0;
    bool wantsBreak_ = false;
    float breakBefore_ = 0;
    float idleSeconds_ = 0;
    double minutesTotal_ = 0;
    int boughtBeforeFirst_ = 0;
    bool rowPending_ = false;
    CastRow pending_;
    // Levels and balance when the main screen came back, to see what the shopping did.
    int lineAtIdle_ = 1, capacityAtIdle_ = 1, offlineAtIdle_ = 1;
    int64_t balanceAtIdle_ = 0;
    bool offlineCollected_ = false;
    const game::PopUIBase* dialogSeen_ = nullptr;
    float dialogSeconds_ = 0;
};

} // namespace balance
