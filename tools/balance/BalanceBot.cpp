/*
 * Plays the game through a simulated finger and records one row of figures per cast. Each Frame
 * first decides on a gesture from the game's state, then steps the game and advances the clock and
 * the meter by the same time step. When the meter reports a finished cast, levels and balance are
 * noted before any shopping; the row is completed only when the bot next tries to start a cast, so
 * it includes the purchases in between. Reaction, tap and video timers shared by the methods keep
 * the bot at a human pace. After a restart, AfterRestart must bind it to the new scene before the
 * next Frame.
 */
#include "tools/balance/BalanceBot.h"

#include "game/core/GuideManager.h"
#include "game/core/MainControl.h"
#include "game/core/StartSelectManager.h"
#include "game/data/GameData.h"
#include "game/data/MapData.h"
#include "game/data/SkillData.h"
#include "game/economy/BoxManager.h"
#include "game/economy/MoneyData.h"
#include "game/economy/OfflineSystem.h"
#include "game/data/PowerData.h"
#include "game/economy/SkillControl.h"
#include "game/fish/CatchedFishes.h"
#include "game/fish/Fish.h"
#include "game/fish/FishFactory.h"
#include "game/hook/Hook.h"
#include "game/ui/dialogs/PopUIBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/testing/GameHarness.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiTest.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace balance {

namespace {

using game::GameState;

// Where the finger rests while it steers (pixels from the bottom left), and how near the
// screen's sides it may go before it lets go and grips again in the middle.
constexpr float kGripY = 640;
constexpr float kGripMargin = 90;
// Metres around the hook within which a fish is taken: the hook's reach and half a fish.
constexpr float kCatchReach = 1.0f;
// Fish farther above the hook than this are not on the screen yet.
constexpr float kSight = 24;

// What the player taps in each dialog: plainly, or for the video.
struct DialogPlan {
    // The dialog's object name, followed by the name of the button under it that each kind of
    // player taps.
    const char* dialog;
    const char* plain;
    const char* video;
};
// Dialogs missing from this table are closed with "closs", and "Map" picks its button in
// HandleDialog. For "BoxCoin" a plain player taps "closs" and a video watcher "click".
constexpr DialogPlan kPlans[] = {
    {"rewardCoin", "click", "doubleClick"}, {"NewFish", "click", "doubleClick"},
    {"Offline", "click", "doubleClick"},    {"BoxCoin", "closs", "click"},
    {"GoldHook", "closs", "click"},         {"RePower", "closs", "click"},
    {"Bottle", "click", "click"},           {"rewardCash", "closs", "click"},
    {"Cash2Coin", "closs", "closs"},        {"Setting", "closs", "closs"},
};

GameState State() { return game::MainControl::Instance().gameState(); }

int64_t Balance() { return game::MoneyData::Instance()->GetMoney(); }

// Reads the stored value directly; a store without the key counts as level 1.
int LineLevel() { return engine::Store::GetInt("SkillData_Deep", 1); }

bool Shown(const engine::Scene& scene, const char* path) {
    return engine::UiTest::Find(scene, path) != nullptr;
}

// False as well when there is no roulette instance or its panel is gone, so callers need no checks
// of their own.
bool RouletteShown() {
    const game::StartSelectManager* roulette = game::StartSelectManager::Instance();
    const engine::GameObject* panel = roulette ? roulette->self.get() : nullptr;
    return panel && panel->activeInHierarchy();
}

} // namespace

BalanceBot::BalanceBot(engine::GameHarness& harness, PlayerKind kind, uint64_t seed)
    : h_(harness), kind_(std::move(kind)), seed_(seed), finger_(harness), dt_(harness.options().dt) {
    Attach();
}

// Puts a watcher into the current scene that reports to this bot's meter, and gathers the scene's
// dialogs. Both belong to the scene, so this has to run again whenever the scene is replaced.
void BalanceBot::Attach() {
    engine::GameObject* holder = h_.scene().CreateObject("BalanceBot");
    RoundWatcher* watcher = holder->AddComponent<RoundWatcher>();
    watcher->meter = &meter_;
    watcher_ = watcher;
    // The dialogs are made once with the scene and reused.
    std::vector<game::PopUIBase*> all;
    h_.scene().FindObjectsOfType<game::PopUIBase>(all, true);
    dialogs_.assign(all.begin(), all.end());
}

// The break counts twice on purpose: in breakBefore_ for the next row to be finished, and in
// minutesTotal_ for the running total. Rows already recorded and the meter are kept.
void BalanceBot::AfterRestart(float breakMinutes) {
    finger_.Reset();
    Attach();
    wantsBreak_ = false;
    breakBefore_ += breakMinutes;
    minutesTotal_ += breakMinutes;
    offlineCollected_ = false;
    dialogSeen_ = nullptr;
    reactionLeft_ = kind_.reactionSeconds;
    idleSeconds_ = 0;
}

// A videoLeft_ of zero or more means a video is playing; a negative value means none is.
void BalanceBot::VideoAsked() { videoLeft_ = kind_.videoSeconds; }

void BalanceBot::Frame() {
    // Taken before the step, so that the comparison below notices a state change made by this
    // frame.
    const GameState before = State();
    // No decisions are made while a video plays, but the game, the clock and the timers keep
    // running.
    if (videoLeft_ < 0) Decide();
    finger_.BeforeFrame();
    h_.Step();
    h_.clock().AdvanceSeconds(dt_);
    meter_.Frame(dt_);
    minutesTotal_ += dt_ / 60.0;
    reactionLeft_ -= dt_;
    tapLeft_ -= dt_;
    idleSeconds_ = State() == before ? idleSeconds_ + dt_ : 0;
    if (videoLeft_ >= 0) {
        videoLeft_ -= dt_;
        // True only in the frame where the countdown crosses zero, so the completion message is
        // sent once per video. The video is counted for the row still being gathered.
        if (videoLeft_ < 0) {
            ++videosThisCast_;
            h_.host().Send("CrossAndroidObject", "WatchRewardVideoComplete", "");
        }
    }
    // The levels and balance noted here are the baseline from which FinishRow works out what was
    // bought and which coins came from elsewhere. They must be read before the bot shops.
    if (meter_.TakeFinished()) {
        // Back on the main screen: the row waits for the shopping.
        rowPending_ = true;
        pending_ = meter_.Row();
        lineAtIdle_ = LineLevel();
        capacityAtIdle_ = game::SkillData::Instance().GetFishlevel();
        offlineAtIdle_ = game::SkillData::Instance().GetOfflinelevel();
        balanceAtIdle_ = Balance();
        offlineCollected_ = false;
        reactionLeft_ = kind_.reactionSeconds;
    }
}

// Order matters: an unfinished gesture is left to complete, then a hint that pauses the cast takes
// precedence, and only then does the game's state choose the action. On the main screen a dialog
// is dealt with before anything else.
void BalanceBot::Decide() {
    if (finger_.Busy()) return;
    if (TapHint()) return;
    switch (State()) {
    case GameState::Bottom:
    case GameState::Fishing:
    case GameState::Creazy:
        Steer();
        return;
    case GameState::BossFight:
        FightTap();
        return;
    case GameState::Idle:
        finger_.Lift();
        if (!HandleDialog()) MainScreen();
        return;
    default:
        finger_.Lift();
        HandleDialog();
        return;
    }
}

bool BalanceBot::TapHint() {
    const game::GuideManager* guide = game::GuideManager::Existing();
    if (!guide) return false;
    // The two hints that pause the cast until their target is tapped.
    for (const engine::GameObject* hint : {guide->swipeToCollect, guide->showBottlle}) {
        if (!hint || !hint->activeInHierarchy()) continue;
        // Still returns true while waiting, which keeps Decide from steering or tapping something
        // else under the hint.
        if (reactionLeft_ > 0) return true;
        finger_.Tap(engine::UiTest::ScreenCenter(h_.scene(), hint->name() + "/target"));
        reactionLeft_ = kind_.reactionSeconds;
        return true;
    }
    return false;
}

// Picks a target fish, limits how far the hook may move this frame, and converts that distance
// into finger travel. With no target, bestX stays at the hook and the finger holds its place.
void BalanceBot::Steer() {
    const engine::Transform* hookTr = game::Hook::HookTransform;
    const game::FishFactory* factory = game::FishFactory::Instance();
    const game::CatchedFishes* haul = game::CatchedFishes::Existing();
    engine::Camera* camera = engine::Camera::main();
    if (!hookTr || !factory || !haul || !camera) return;
    const bool frenzy = State() == GameState::Creazy;
    // With the haul at capacity there is nothing to steer for, so the finger lets go. The frenzy
    // is exempt from this limit.
    if (!frenzy && haul->GetNormalCount() >= game::SkillData::Instance().GetFish()) {
        finger_.Lift();
        return;
    }
    const game::GameConfig& config = game::GameData::GameConfig();
    const engine::Vector3 hook = hookTr->position();
    // While the hook still waits at the bottom, the remaining wait is extra time for moving
    // sideways.
    const float waitLeft =
        State() == GameState::Bottom ? std::max(0.0f, config.bottomWaitSeconds - meter_.SecondsInState()) : 0;

    // The nearest fish the hook can still reach before it climbs past it.
    float bestX = hook.x;
    float bestDistance = std::numeric_limits<float>::max();
    for (const auto* list : {&factory->fishes, &factory->creazyFishes}) {
        for (const engine::Ref<game::Fish>& ref : *list) {
            const game::Fish* f = ref.get();
            if (!f || f->isCatched || !f->gameObject()->activeInHierarchy()) continue;
            const engine::Vector3 p = f->transform()->position();
            const float dy = p.y - hook.y;
            // Keeps fish from 1 m below the hook up to 24 m above it.
            if (dy < -kCatchReach || dy > kSight) continue;
            const float dx = p.x - hook.x;
            // Time until the hook is level with the fish; a fish at or below the hook gets only
            // the wait. With steerSpeed 4, fishingSpeed 5, a fish 10 m up and no wait, that is 2
            // s, so it may be at most 4 * 2 + 1 = 9 m to the side.
            const float seconds = std::max(0.0f, dy) / config.fishingSpeed + waitLeft;
            if (std::fabs(dx) > kind_.steerSpeed * seconds + kCatchReach) continue;
            // The squared distance is enough for finding the nearest and saves a square root.
            const float distance = dx * dx + dy * dy;
            if (distance < bestDistance) {
                bestDistance = distance;
                bestX = p.x;
            }
        }
    }

    const float step = kind_.steerSpeed * dt_;
    // The clamp limits the speed and also prevents overshooting: a fish nearer than one step is
    // met exactly.
    const float hookMove = std::clamp(bestX - hook.x, -step, step);
    // Two points 100 pixels apart on the same screen row give the current scale, so the conversion
    // follows the camera.
    const engine::Vector3 a = camera->ScreenToWorldPoint({0, kGripY, 0});
    const engine::Vector3 b = camera->ScreenToWorldPoint({100, kGripY, 0});
    const float metresPerPixel = (b.x - a.x) / 100;
    if (!finger_.Down()) {
        // The first touch only grips in the middle of the screen; steering starts from that
        // position in a later frame.
        finger_.DragTo({engine::Screen::width * 0.5f, kGripY});
        return;
    }
    // Undoes the game's scaling of a drag. A hook move of 0.1 m with sensitivity 2 and 0.0125 m
    // per pixel needs 0.1 / 2 / 0.0125 = 4 pixels.
    const float x = finger_.Position().x + hookMove / config.sensitivity / metresPerPixel;
    // Letting go at the margin leads to a fresh grip in the middle on a later call. On a screen
    // 1080 pixels wide the finger stays between 90 and 990.
    if (x < kGripMargin || x > engine::Screen::width - kGripMargin) {
        finger_.Lift();
        return;
    }
    finger_.DragTo({x, kGripY});
}

void BalanceBot::FightTap() {
    if (tapLeft_ > 0) return;
    if (!Shown(h_.scene(), "btnFight")) return;
    finger_.Tap(engine::UiTest::ScreenCenter(h_.scene(), "btnFight"));
    // Adding instead of assigning carries over the small overshoot, so the average rate holds: at
    // 8 taps a second a timer at -0.01 becomes 0.115, not 0.125.
    tapLeft_ += 1 / kind_.tapRate;
    // The timer also runs down outside fights. Without this limit a long wait would be paid back
    // as a burst of taps.
    if (tapLeft_ < 0) tapLeft_ = 0;
}

game::PopUIBase* BalanceBot::OpenDialog() const {
    for (const engine::Ref<game::PopUIBase>& ref : dialogs_)
        if (game::PopUIBase* d = ref.get(); d && d->IsOpen()) return d;
    return nullptr;
}

// Returns true for as long as a dialog is open, even when nothing is tapped, so that MainScreen
// never acts behind it.
bool BalanceBot::HandleDialog() {
    game::PopUIBase* dialog = OpenDialog();
    if (!dialog) {
        dialogSeen_ = nullptr;
        return false;
    }
    // A person reads the dialog before tapping, and the dialog opens with a short animation.
    if (dialog != dialogSeen_) {
        dialogSeen_ = dialog;
        dialogSeconds_ = 0;
    }
    dialogSeconds_ += dt_;
    // Both waits must be over: the one since this dialog was first seen and the one since the last
    // tap.
    if (dialogSeconds_ < kind_.reactionSeconds || reactionLeft_ > 0) return true;

    const std::string name = dialog->gameObject()->name();
    std::string button = "closs";
    if (name == "Map") {
        // Travels to the newest sea when the player is not there yet: with the current index 1 and
        // the newest 2, the button is "btnMap2". Otherwise the map is simply closed.
        const int newest = game::MapData::Index();
        if (game::MapData::GetIndex() < newest) button = "btnMap" + std::to_string(newest);
    } else {
        for (const DialogPlan& plan : kPlans)
            if (name == plan.dialog) button = kind_.watchVideos ? plan.video : plan.plain;
    }
    // A player who refuses the refill video has no energy to go on with, so the bot asks for a
    // break.
    if (name == "RePower" && !kind_.watchVideos) wantsBreak_ = true;
    // The sea buttons are looked up by their own name, without the dialog's name in front as for
    // the other buttons.
    if (name == "Map" && button != "closs") {
        if (TapButton(button)) return true;
    }
    if (TapButton(name + "/" + button)) return true;
    // Nothing to tap where it should be: close it, if it can be closed.
    TapButton(name + "/closs");
    return true;
}

// Taps only a button that exists, is interactable and can be reached by a finger. On success the
// reaction pause starts; on false nothing has changed, so the caller can try something else.
bool BalanceBot::TapButton(const std::string& path) {
    engine::Scene& scene = h_.scene();
    engine::GameObject* o = engine::UiTest::Find(scene, path);
    engine::Button* b = o ? o->GetComponent<engine::Button>() : nullptr;
    if (!b || !b->IsInteractable() || !engine::UiTest::IsReachable(scene, path)) return false;
    finger_.Tap(engine::UiTest::ScreenCenter(scene, path));
    reactionLeft_ = kind_.reactionSeconds;
    return true;
}

void BalanceBot::MainScreen() {
    // The meter starts with the tap on the start button, before the game has left the main screen.
    // Until the cast begins or is cancelled, nothing else may be tapped.
    if (meter_.Running()) {
        // A start tap that did not start anything (the roulette would be up by now).
        if (meter_.Row().castSeconds > 2 && !RouletteShown()) meter_.Cancel();
        return;
    }
    if (reactionLeft_ > 0) return;
    game::OfflineSystem* offline = game::OfflineSystem::Instance();
    if (!offlineCollected_ && offline && offline->GetOfflineMoney() > 0) {
        // Set before the tap, so there is one attempt per visit to the main screen; if the tap
        // fails, the bot carries on with the steps below.
        offlineCollected_ = true;
        if (TapButton("offlineCollect")) return;
    }
    if (kind_.watchVideos) {
        game::BoxManager* box = game::BoxManager::Instance();
        engine::GameObject* boxButton = box ? box->self.get() : nullptr;
        if (boxButton && boxButton->activeInHierarchy() && TapButton("box")) return;
    }
    if (game::MapData::GetIndex() < game::MapData::Index() && TapButton("map")) return;
    // Shopping comes before casting: a cast starts only once the cheapest upgrade is too dear or
    // none is left.
    if (Shop()) return;
    StartCast();
}

// Lists the next level of each upgrade that is not at its maximum, priced by the entry for its
// current level. Without the panel the list is empty, which Shop treats as nothing to buy.
std::vector<BalanceBot::Offer> BalanceBot::Offers() const {
    const game::SkillControl* panel = game::SkillControl::Instance();
    if (!panel) return {};
    const game::SkillData& skills = game::SkillData::Instance();
    std::vector<Offer> offers;
    if (!panel->isDeepMax)
        offers.push_back({"deepBtn", panel->isDeepAni, skills.GetDeepData(skills.GetDeeplevel()).price});
    if (!panel->isFishMax)
        offers.push_back({"fishBtn", panel->isFishAni, skills.GetFishData(skills.GetFishlevel()).price});
    if (!panel->isOfflineMax)
        offers.push_back(
            {"offlineBtn", panel->isOfflineAni, skills.GetOfflineData(skills.GetOfflinelevel()).price});
    // The cheapest first; the panel's order among equal prices.
    std::stable_sort(offers.begin(), offers.end(),
                     [](const Offer& a, const Offer& b) { return a.price < b.price; });
    return offers;
}

int64_t BalanceBot::CheapestPrice() const {
    const std::vector<Offer> offers = Offers();
    // Zero means that no upgrade is on offer, not that one is free.
    return offers.empty() ? 0 : offers.front().price;
}

bool BalanceBot::Shop() {
    const std::vector<Offer> offers = Offers();
    // The list is sorted by price, so if the first is too dear, all are. With prices 50, 80 and
    // 200 and a balance of 60, the first is bought and the remaining 10 end the shopping.
    if (offers.empty() || offers.front().price > Balance()) return false;
    // Its last purchase is still playing: wait for it rather than buy a dearer one.
    if (offers.front().animating) return true;
    // Affordable but covered for the moment (a closing dialog, a hint): try again shortly.
    if (!TapButton(offers.front().button)) reactionLeft_ = kind_.reactionSeconds;
    // True keeps MainScreen from starting a cast; the next purchase is considered in a later
    // frame.
    return true;
}

int BalanceBot::Levels() const {
    const game::SkillData& skills = game::SkillData::Instance();
    return LineLevel() + skills.GetFishlevel() + skills.GetOfflinelevel();
}

// The price at level l pays for the step to l + 1, so the current level is excluded: going from 3
// to 5 costs the entries of 3 and 4.
int64_t BalanceBot::PriceOfLevelsSince(int line, int capacity, int offline) const {
    const game::SkillData& skills = game::SkillData::Instance();
    int64_t total = 0;
    for (int l = line; l < LineLevel(); ++l) total += skills.DeepTable().At(l).price;
    for (int l = capacity; l < skills.GetFishlevel(); ++l) total += skills.FishTable().At(l).price;
    for (int l = offline; l < skills.GetOfflinelevel(); ++l) total += skills.OfflineTable().At(l).price;
    return total;
}

// Completes the waiting row with the results of the shopping. StartCast may call it many times,
// and rowPending_ makes sure each cast is recorded once.
void BalanceBot::FinishRow() {
    const game::SkillData& skills = game::SkillData::Instance();
    if (!rowPending_) {
        // Before the first cast: only what was bought.
        if (rows_.empty() && !meter_.Running()) boughtBeforeFirst_ = Levels() - 3;
        return;
    }
    CastRow row = pending_;
    row.kind = kind_.name;
    row.seed = seed_;
    row.cast = static_cast<int>(rows_.size()) + 1;
    row.lineLevel = LineLevel();
    row.capacityLevel = skills.GetFishlevel();
    row.offlineLevel = skills.GetOfflinelevel();
    row.bought = Levels() - (lineAtIdle_ + capacityAtIdle_ + offlineAtIdle_);
    row.balanceAfterShopping = Balance();
    row.nextPrice = CheapestPrice();
    // Coins gained since the cast ended from anything but the cast: what is left plus what was
    // spent, minus the starting balance. With 1000 at first, 300 spent and 750 left, that is 50.
    row.coinsOther = row.balanceAfterShopping +
                     PriceOfLevelsSince(lineAtIdle_, capacityAtIdle_, offlineAtIdle_) - balanceAtIdle_;
    // Sea indices count from 0, the rows from 1.
    row.seasUnlocked = game::MapData::Index() + 1;
    row.sea = game::MapData::GetIndex() + 1;
    row.videos = videosThisCast_;
    row.breakMinutes = breakBefore_;
    row.minutesTotal = static_cast<float>(minutesTotal_);
    rows_.push_back(row);
    rowPending_ = false;
    // Videos and breaks from here on belong to the next row.
    videosThisCast_ = 0;
    breakBefore_ = 0;
}

void BalanceBot::StartCast() {
    // Must come first, even if no cast follows: it closes the books before a break adds its
    // minutes.
    FinishRow();
    if (game::PowerData::GetPowerInt() <= 0 && !kind_.watchVideos) {
        wantsBreak_ = true;
        return;
    }
    // With no energy the start opens the refill dialog instead of a cast.
    const bool casts = game::PowerData::GetPowerInt() > 0;
    // The meter starts only if the tap landed and there was energy; otherwise it would time a cast
    // that never begins.
    if (TapButton("btnStart") && casts) meter_.Started();
}

// Sums up the state, any open dialog, the energy and the coins in one line of text.
std::string BalanceBot::Describe() const {
    std::string what = std::string("state ") + game::ToString(State());
    if (const game::PopUIBase* d = OpenDialog()) what += ", dialog " + d->gameObject()->name();
    what += ", energy " + std::to_string(game::PowerData::GetPowerInt());
    what += ", coins " + std::to_string(Balance());
    return what;
}

} // namespace balance
