/*
 * Schedules boss encounters and carries each one through to its result. ChangeMap builds the
 * counters, CheckSpawnBoss advances them once per cast and may take a boss from the queue, and
 * CreateBoss prepares its object and starts the CheckBoss watcher. When the hook comes within the
 * drawn depth, the watcher shows the warning and schedules the entrance. ShowFight, HurtBoss and
 * FightEnd then act on the same current boss, which stays set until GameEnd releases it.
 */
#include "game/boss/BossManager.h"

#include "game/boss/Boss.h"
#include "game/boss/BossUI.h"
#include "game/core/MainControl.h"
#include "game/core/ScreenSwitch.h"
#include "game/data/BoxData.h"
#include "game/data/DataError.h"
#include "game/data/GameData.h"
#include "game/data/MapData.h"
#include "game/data/ResourceManager.h"
#include "game/data/SkillData.h"
#include "game/data/StoreCodec.h"
#include "game/fish/CatchedFishes.h"
#include "game/foundation/Utils.h"
#include "game/hook/Hook.h"

#include "engine/core/Scene.h"
#include "engine/log/Log.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace game {

namespace {

// The state machine reaches the one manager (made on demand) as its BossEncounter.
[[maybe_unused]] const bool kEncounterInstalled = [] {
    // Only the lambda is registered during static initialisation; the manager is not requested
    // until the lambda is called.
    BossEncounter::Install([]() -> BossEncounter* { return BossManager::Instance(); });
    return true;
}();

} // namespace

std::string BossManager::AppearedKey(int id) { return std::string(bossFlag) + std::to_string(id); }

// With least depth 20, greatest 60, distance 10 and a line of 50, the upper bound is min(60, 40),
// so the draw lies between 20 and 40.
int BossManager::DrawEncounterDepth(const BossInfo& info, int lineDepth) {
    // Utils::Random takes its bounds in either order, so a line too short for the boss's
    // distance still gives a depth between the two.
    return Utils::Random(info.minDepth, std::min(info.maxDepth, lineDepth - info.distance));
}

void BossManager::ChangeMap(int mapId) {
    mapChosen = true;
    bossSpawnInfoList.clear();
    bossQueue.Clear();
    for (const BossInfo& info : GameData::BossInfoDic()) {
        if (info.mapId != mapId) continue;
        BossSpawnInfo entry;
        entry.id = info.id;
        entry.playNum = 0;
        entry.appearDepth = info.minDepth;
        entry.appeared = StoreCodec::ReadFlagPositive(AppearedKey(info.id), false);
        entry.firstAppearNum = info.firstAppearNum;
        // Stays the same for this entry until the next ChangeMap, however often the boss falls
        // due.
        entry.appearInterval = Utils::Random(info.minInterval, info.maxInterval);
        bossSpawnInfoList.push_back(entry);
    }
}

void BossManager::CheckSpawnBoss() {
    // The map screen chooses the map when it starts; without one the saved map applies.
    if (!mapChosen) ChangeMap(MapData::GetIndex());
    // The fraction is dropped: a line of 45.9 counts as 45.
    const int lineDepth = static_cast<int>(SkillData::Instance().GetDeep());
    // While bosses wait, no entry counts casts.
    if (bossQueue.Count() == 0) {
        // The queue is tested once before the loop, so several bosses can fall due in one cast. If
        // two do in cast 8, casts 8 and 9 can take one each, and counting resumes in cast 10.
        for (BossSpawnInfo& s : bossSpawnInfoList) {
            if (lineDepth < s.appearDepth) continue;
            s.playNum += 1;
            bool due = false;
            // With firstAppearNum 3 and appearInterval 8, a new boss is due at its 3rd counted
            // cast and then after every 8 more. An interval shorter than firstAppearNum wins even
            // the first time.
            if (s.playNum >= s.appearInterval) {
                due = true;
            } else if (!s.appeared && s.playNum >= s.firstAppearNum) {
                due = true;
            }
            if (!due) continue;
            s.playNum = 0;
            // The flag is stored when the boss falls due, not when it is seen.
            if (!s.appeared) {
                s.appeared = true;
                StoreCodec::WriteFlag(AppearedKey(s.id), true);
            }
            bossQueue.Enqueue(s.id);
        }
    }
    // Tested after the counting and before Dequeue, so an excluded cast still counts and leaves
    // the waiting bosses queued.
    if (!CanAppearBoss()) return;
    const int id = bossQueue.Dequeue();
    if (id == -1) return;
    CreateBoss(id, lineDepth);
}

bool BossManager::CanAppearBoss() const {
    const BoxData& box = BoxData::Instance();
    return !box.isDouble && !box.isCashShow;
}

void BossManager::CreateBoss(int id, int lineDepth) {
    const OrderedTable<int, BossInfo>& table = GameData::BossInfoDic();
    const BossInfo* info = table.Find(id);
    if (!info)
        throw DataError("Jsons/BossInfo", -1, "id", "boss " + std::to_string(id) + " is not in the table");
    bossInfo = *info;
    encounterDepth = DrawEncounterDepth(bossInfo, lineDepth);

    Boss* made = nullptr;
    // A kept reference that yields nullptr leads to a fresh load, which replaces the entry.
    if (auto kept = allBosses.find(id); kept != allBosses.end()) made = kept->second.get();
    if (!made) {
        made = ResourceManager::LoadAsset<Boss>(bossInfo.prefabName, false);
        if (!made) {
            engine::Log::Error("Boss " + std::to_string(id) + " has no object: template " +
                               bossInfo.prefabName);
            return;
        }
        allBosses[id] = made;
    }
    made->bossInfo = bossInfo;
    boss = made;
    made->gameObject()->SetActive(false);

    // Leaves one watcher at most, even if an earlier placement is still waiting.
    StopRoutine(watchRoutine);
    watchRoutine = StartRoutine(CheckBoss(encounterDepth));
}

bool BossManager::IsWatching() const {
    // The handle stays set after the routine has finished, so the scheduler has to be asked.
    return watchRoutine && gameObject()->scene().scheduler().IsRunning(watchRoutine);
}

engine::Routine BossManager::CheckBoss(int depth) {
    const float showY = static_cast<float>(depth + GameData::GameConfig().zeroLine);
    co_await engine::NextFrame{};
    while (true) {
        const GameState state = MainControl::Instance().gameState();
        const engine::Transform* hook = Hook::HookTransform;
        // Height is compared without its sign: with depth 40 and zeroLine 3 the limit is 43, so a
        // hook at y -42.5 triggers and one at -43 does not. In other states, or without a hook,
        // the watcher keeps waiting.
        if ((state == GameState::Fishing || state == GameState::Rise) && hook &&
            std::fabs(hook->position().y) < showY) {
            MainControl::Instance().BossShow();
            ShowWarning();
            // Scheduled by member pointer so that GameEnd can cancel it. The watcher ends here, so
            // IsWatching is already false during the warning.
            Invoke(&BossManager::ShowBoss, delayShow);
            co_return;
        }
        co_await engine::EndOfFrame{};
    }
}

void BossManager::ShowWarning() {
    if (ScreenSwitch* ui = ScreenSwitch::Current()) ui->GamingUI(false);
    if (BossUI* screen = bossUI.get()) screen->ShowWarn();
}

void BossManager::ShowBoss() {
    if (Boss* b = boss.get()) b->Show(Hook::HookTransform);
}

void BossManager::ShowFight() {
    MainControl::Instance().BossFight();
    if (BossUI* screen = bossUI.get()) screen->ShowFight(bossInfo.blood, bossInfo.time, bossInfo.id);
}

void BossManager::HurtBoss() {
    if (Boss* b = boss.get()) b->PlayHurt();
}

void BossManager::FightEnd(bool success) {
    // Set before BossHide, so anything reading IsCatched from then on gets this fight's result.
    isCatched = success;
    if (Boss* b = boss.get()) {
        // Ends the bite that held the hook.
        b->StopAllRoutines();
        b->PlayFly();
        // An escaped boss is not released here; it remains the current boss until GameEnd.
        if (success) {
            if (CatchedFishes* haul = CatchedFishes::Instance()) haul->CatchBoss(b);
        }
    }
    MainControl::Instance().BossHide();
    if (ScreenSwitch* ui = ScreenSwitch::Current()) ui->GamingUI(true);
}

void BossManager::GameEnd() {
    // A boss placed for a cast that ended before the hook reached it must not carry over.
    StopRoutine(watchRoutine);
    // Covers a round that ends between the warning and the entrance, when the watcher is already
    // done but the boss has not been shown.
    CancelInvoke(&BossManager::ShowBoss);
    if (Boss* b = boss.get()) b->Release();
    // Drops only the current reference; allBosses still holds the object for its next encounter.
    boss.reset();
}

} // namespace game
