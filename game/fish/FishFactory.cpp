/*
 * Stocks the water for a cast, steps the fish and takes them back afterwards. GoFishing starts a
 * spawn that SpawnStep spreads over frames, one table row at a time and the rare fish last. Fish
 * pass from SpawnAreaFishes, which picks heights and one shared record copy, to CreateFish, which
 * takes them from the pool and enters them in a list and in the index. RunPhase steps the fish at
 * the end of each frame, then continues the spawn and watches the frenzy. The lists and the index
 * must change together, and the copies may be reused only after ResetState has released the fish
 * that point to them.
 */
#include "game/fish/FishFactory.h"

#include "game/core/MainControl.h"
#include "game/core/RewardBox.h"
#include "game/data/BoxData.h"
#include "game/data/GameData.h"
#include "game/data/PlayerData.h"
#include "game/data/ResourceManager.h"
#include "game/data/SkillData.h"
#include "game/fish/BottleItem.h"
#include "game/fish/CatchedFishes.h"
#include "game/fish/Fish.h"
#include "game/fish/FishPool.h"
#include "game/foundation/Utils.h"

#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/platform/Random.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

namespace game {
namespace {

// Round to nearest, an exact half to the even neighbour.
int Round(float x) { return static_cast<int>(std::nearbyint(x)); }

// A share of a count in percent, formed in integers (64 bits: the product of two table values
// cannot overflow) and divided in single precision.
int Percent(int percentage, int count) {
    // For example, 15 percent of 30 is 4.5 and gives 4, while 25 percent of 30 is 7.5 and gives 8.
    const int64_t product = static_cast<int64_t>(percentage) * count;
    return Round(static_cast<float>(product) / 100.0f);
}

// `count` distinct numbers of min..max in random order, drawn as Utils::RandomUnduplicated
// draws them, into storage kept between calls.
void DrawUnduplicated(int min, int max, int count, std::vector<int>& out) {
    const int available = max - min + 1;
    // Asking for too many is logged but not refused: the caller gets the whole range, shuffled,
    // and has to cope with a shorter list.
    if (available < count) engine::Log::Error("UnduplicatedRandom error! num Count doesn't enought");
    out.clear();
    for (int v = min; v <= max; ++v) out.push_back(v);
    // Shuffles from the back: each place swaps with a random one at or before it, and then stays
    // fixed. Cutting the list to count afterwards leaves a random choice without repeats.
    for (std::size_t i = out.size(); i >= 2; --i) {
        const auto j = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(i)));
        std::swap(out[j], out[i - 1]);
    }
    if (count < 0) count = 0;
    if (static_cast<std::size_t>(count) < out.size()) out.resize(static_cast<std::size_t>(count));
}

bool IsIdentity(engine::Quaternion q) { return q.x == 0 && q.y == 0 && q.z == 0 && q.w == 1; }

// Characters kept for each text of a species copy.
constexpr std::size_t kCopyTextCapacity = 64;

// The gold-fish start bonus adds this many percentage points.
constexpr int kGoldBonusPercentage = 10;

float HookY() {
    const engine::Transform* hook = CatchedFishes::HookTr();
    return hook ? hook->position().y : 0.0f;
}

} // namespace

void FishFactory::Awake() {
    instance_ = this;
    // The scene calls this object through the registration, so it is made once and withdrawn in
    // OnDestroy before the factory goes away.
    if (!systemAdded) {
        gameObject()->scene().AddSystem(engine::FramePhase::EndOfFrame, this);
        systemAdded = true;
    }
}

void FishFactory::OnDestroy() {
    index.Clear();
    if (systemAdded) gameObject()->scene().RemoveSystem(this);
    systemAdded = false;
}

void FishFactory::GoFishing() {
    CreateFishes();
    if (BoxData::Instance().GetIsCashShow()) CreateBottle();
}

void FishFactory::CreateFishes() {
    // The depth is read once here, so every row of this cast is judged by the same value even
    // though the rows spawn in different frames.
    spawnDepth = static_cast<int>(SkillData::Instance().GetDeep());
    spawnIndex = 0;
    SpawnStep();
}

// The first row spawns within CreateFishes and the others follow one per end of frame. With three
// rows, the call makes row 0, the next two steps make rows 1 and 2, and the third brings the rare
// fish and sets spawnIndex to -1, which means idle.
void FishFactory::SpawnStep() {
    const std::vector<DistributionInfo>& rows = GameData::DistributionInfos();
    if (static_cast<std::size_t>(spawnIndex) < rows.size()) {
        SpawnRow(rows[static_cast<std::size_t>(spawnIndex)]);
        ++spawnIndex;
        return;
    }
    SpawnRareFishes();
    spawnIndex = -1;
}

// Table depths count downwards as positive numbers and are negated into heights. A row from 30 to
// 50 puts its main fish at -30 to -50, splits s1 between -20 to -40 and -40 to -60, and s2 between
// -10 to -30 and -50 to -70, all before the zero line is taken off.
void FishFactory::SpawnRow(const DistributionInfo& e) {
    const int d = spawnDepth;
    // With a depth of 40, rows starting at 50 or deeper are skipped and get no reserve either.
    if (e.mainMinDepth >= d + 10) return;
    const int id = e.fishId;
    SpawnAreaFishesInLength(id, e.mainCount, -e.mainMinDepth, -e.mainMaxDepth, false, false);

    const int s1 =
        Percent(Utils::Random(e.neighborOneMinPercentage, e.neighborOneMaxPercentage), e.mainCount);
    // Tracks the shallowest depth used by the row, where the gold band begins. A row starting at
    // 15 has room for the upper band at 5 but none at -5, so top ends as 5 and all of s2 goes
    // below.
    int top = e.mainMinDepth;
    if (e.mainMinDepth - 10 <= 0) {
        SpawnAreaFishesInLength(id, s1, -e.mainMinDepth - 10, -e.mainMaxDepth - 10, false, false);
    } else {
        const int u1 = Percent(Utils::Random(1, 100), s1);
        SpawnAreaFishesInLength(id, u1, 10 - e.mainMinDepth, 10 - e.mainMaxDepth, false, false);
        SpawnAreaFishesInLength(id, s1 - u1, -e.mainMinDepth - 10, -e.mainMaxDepth - 10, false, false);
        top = e.mainMinDepth - 10;
    }

    const int s2 =
        Percent(Utils::Random(e.neighborTwoMinPercentage, e.neighborTwoMaxPercentage), e.mainCount);
    if (e.mainMinDepth - 20 <= 0) {
        SpawnAreaFishesInLength(id, s2, -e.mainMinDepth - 20, -e.mainMaxDepth - 20, false, false);
    } else {
        const int u2 = Percent(Utils::Random(1, 100), s2);
        SpawnAreaFishesInLength(id, u2, 20 - e.mainMinDepth, 20 - e.mainMaxDepth, false, false);
        SpawnAreaFishesInLength(id, s2 - u2, -e.mainMinDepth - 20, -e.mainMaxDepth - 20, false, false);
        top = e.mainMinDepth - 20;
    }

    int g = 0;
    // The gold share is taken of all normal fish in the row, and its band spans from the highest
    // neighbour to the lowest. The offset shifts both ends of the percentage range alike.
    if (d > e.unlockGoldFishDepth) {
        const int o = goldFishPercentageOffset;
        const int share = Utils::Random(e.goldFishMinPercentage + o, e.goldFishMaxPercentage + o);
        g = Percent(share, s2 + s1 + e.mainCount);
        SpawnAreaFishesInLength(id, g, -top, -e.mainMaxDepth - 20, true, false);
    }
    KeepInReserve(e, e.mainCount + s1 + s2 + g);
}

// Example: a mainCount of 20 with largest percentages of 50, 30 and 5 gives 10 and 6 neighbours
// and 15 percent of 36, rounded to 5, as gold. That is 41 fish at most, so after spawning 33 the
// pool is asked to prewarm 8.
void FishFactory::KeepInReserve(const DistributionInfo& e, int spawned) {
    // The most fish this row can ever ask for, with the gold bonus at its largest; keeping the
    // difference idle means later casts never make fish in the middle of a cast.
    const int s1 = Percent(std::max(e.neighborOneMinPercentage, e.neighborOneMaxPercentage), e.mainCount);
    const int s2 = Percent(std::max(e.neighborTwoMinPercentage, e.neighborTwoMaxPercentage), e.mainCount);
    const int gold =
        Percent(std::max(e.goldFishMinPercentage, e.goldFishMaxPercentage) + kGoldBonusPercentage,
                e.mainCount + s1 + s2);
    const FishInfo* record = GameData::FishInfoDic().Find(e.fishId);
    if (record) FishPool::Prewarm(*record, e.mainCount + s1 + s2 + gold - spawned);
}

// The stored count is the number of spawns that passed without this fish. With an unlockCount of 3
// and a mustCount of 8, counts 0 to 2 only add one, counts 3 to 7 let the roll decide, and at 8
// the fish comes whatever the roll. Too shallow a line leaves the count untouched.
void FishFactory::SpawnRareFishes() {
    const int reallyDeep = static_cast<int>(SkillData::Instance().GetReallyDeep());
    for (const RareDistributionInfo& r : GameData::RareDistributionInfos()) {
        if (reallyDeep < r.unlockDepth) continue;
        const int c = PlayerData::GetRareFishUnspawnCount(r.fishId);
        if (c < r.unlockCount) {
            PlayerData::SetRareFishUnspawnCount(r.fishId, c + 1);
            continue;
        }
        const int p = Utils::Random(r.minSpawnPercentage, r.maxSpawnPercentage);
        const int q = engine::Random::Range(0, 100);
        if (q > p && c < r.mustCount) {
            PlayerData::SetRareFishUnspawnCount(r.fishId, c + 1);
            continue;
        }
        SpawnAreaFishesInLength(r.fishId, 1, -r.minDepth, -r.maxDepth, false, false);
        PlayerData::SetRareFishUnspawnCount(r.fishId, 0);
    }
}

// Shifts heights measured from the water line into world heights: with a zeroLine of 5, -30
// becomes -35. Callers that already hold world heights must use SpawnAreaFishes directly, or the
// shift is applied twice.
void FishFactory::SpawnAreaFishesInLength(int fishId, int spawnCount, int minDepth, int maxDepth, bool isGold,
                                          bool IsCrazy) {
    const int zeroLine = GameData::GameConfig().zeroLine;
    SpawnAreaFishes(fishId, spawnCount, minDepth - zeroLine, maxDepth - zeroLine, isGold, IsCrazy);
}

void FishFactory::SpawnAreaFishes(int fishId, int spawnCount, int minDepth, int maxDepth, bool isGold,
                                  bool IsCrazy) {
    if (spawnCount <= 0) return;
    GetHeightDistribution(static_cast<float>(minDepth), static_cast<float>(maxDepth),
                          GameData::GameConfig().fishSpace, spawnCount, heights);
    // All fish of one call share this copy, so gold and normal fish of a species need separate
    // calls.
    FishInfo* copy = TakeCopy(fishId);
    if (!copy) return;
    copy->isGold = isGold;
    if (IsCrazy) copy->IsCrazy = true;
    for (float h : heights) CreateFish(*copy, h);
}

FishInfo* FishFactory::TakeCopy(int fishId) {
    const FishInfo* record = GameData::FishInfoDic().Find(fishId);
    if (!record) {
        engine::Log::Error("FishFactory: no species " + std::to_string(fishId) + " in FishInfo");
        return nullptr;
    }
    // Slots are held by pointer, so a growing vector moves only the pointers and the records that
    // fish already refer to stay in place.
    if (copiesUsed == copies.size()) {
        auto slot = std::make_unique<FishInfo>();
        // Room for any species' texts, so refilling a slot in a later cast copies in place.
        for (std::string* text : {&slot->name, &slot->prefabName, &slot->unlockAtlas, &slot->unlockSprite,
                                  &slot->lockAtlas, &slot->lockSprite, &slot->note}) {
            text->reserve(kCopyTextCapacity);
        }
        copies.push_back(std::move(slot));
    }
    FishInfo& copy = *copies[copiesUsed++];
    // Assignment keeps the strings' storage of the last cast, so a repeated cast copies in place.
    copy = *record;
    // The whole record was just overwritten, so marks left by the slot's last user are gone; these
    // two fields are reset as well, whatever the table holds.
    copy.map = 0;
    copy.IsCrazy = false;
    return &copy;
}

std::vector<float> FishFactory::GetHeightDistribution(float minDepth, float maxDepth, float space,
                                                      int returnCount) {
    std::vector<float> out;
    GetHeightDistribution(minDepth, maxDepth, space, returnCount, out);
    return out;
}

// Example: -30 to -50 with a space of 5 has k = 4 and step -5. Ten fish put two each at -30, -35,
// -40 and -45, and the missing two draw distinct slots from 0 to 4, so -50 can occur only here.
// The step is rounded to a whole number, so a space of 3 gives seven steps of -3 and slot 7 lies
// at -51, just past the band.
void FishFactory::GetHeightDistribution(float minDepth, float maxDepth, float space, int returnCount,
                                        std::vector<float>& out) {
    static std::vector<int> drawn;
    out.clear();
    if (returnCount <= 0) return;
    // A spacing of zero or less has no slots; every fish then shares the top edge.
    const int k = space > 0 ? static_cast<int>(std::ceil(std::fabs(maxDepth - minDepth) / space)) : 0;
    const int step = k > 0 ? Round((maxDepth - minDepth) / static_cast<float>(k)) : 0;
    if (k >= 1) {
        const int share = returnCount / k;
        for (int i = 0; i < k; ++i) {
            for (int c = 0; c < share; ++c) out.push_back(minDepth + static_cast<float>(step * i));
        }
    }
    const int missing = returnCount - static_cast<int>(out.size());
    if (missing > 0) {
        // With k of 1 or more the remainder is smaller than k, so the k + 1 slots suffice. With k
        // = 0 there is one slot, and the fill loop below places the others.
        DrawUnduplicated(0, k, missing, drawn);
        for (int index : drawn) out.push_back(minDepth + static_cast<float>(step * index));
    }
    // A band too thin for distinct slots: the fish that found no slot share the top edge.
    while (static_cast<int>(out.size()) < returnCount) out.push_back(minDepth);
}

Fish* FishFactory::CreateFish(FishInfo& fishInfo, float length) {
    // This marks the shared copy, so it turns gold every fish made from that copy, not just this
    // one.
    if (MainControl::Instance().AllGold) fishInfo.isGold = true;
    Fish* fish = FishPool::Get(fishInfo);
    if (!fish) return nullptr;
    if (fish->transform()->parent() != transform()) fish->transform()->SetParent(transform());
    fish->Init(fishInfo, length);
    std::vector<engine::Ref<Fish>>& list = fishInfo.IsCrazy ? creazyFishes : fishes;
    list.push_back(fish);
    // Ordinary and frenzy fish draw from one counter, with frenzy numbers shifted by kCreazyOrder;
    // Reindex numbers them by the same rule.
    index.Add(list.back(), (fishInfo.IsCrazy ? kCreazyOrder : 0) + nextOrder++);
    return fish;
}

void FishFactory::CreateBottle() {
    // Loaded on first use and kept for later casts; if loading yields nothing, the next call tries
    // again.
    if (!bottle) bottle = ResourceManager::LoadAsset<BottleItem>(BottleItem::kTemplateName, true);
    BottleItem* item = bottle.get();
    if (!item) return;
    if (item->transform()->parent() != transform()) item->transform()->SetParent(transform());
    const GameConfig& config = GameData::GameConfig();
    const RewardBox* box = RewardBox::Current();
    const float r = box && box->IsFirstShowCash()
                        ? 5.0f
                        : engine::Random::Range(config.bottleMinDistance, config.bottleMaxDistance);
    item->Init(static_cast<float>(SkillData::Instance().HookBottomDepth()) - r);
}

void FishFactory::BossShow() {
    // Frenzy fish are in the other list and do not flee.
    for (const engine::Ref<Fish>& ref : fishes) {
        if (Fish* f = ref.get(); f && !f->isCatched) f->Escape();
    }
}

void FishFactory::BossFight() {
    if (CatchedFishes* haul = CatchedFishes::Instance()) haul->Escape();
}

void FishFactory::ReleaseAll(std::vector<engine::Ref<Fish>>& list) {
    for (const engine::Ref<Fish>& ref : list) {
        FishPool::Release(ref.get());
        index.Remove(ref.get());
    }
    list.clear();
}

// The pending spawn is stopped first so that no later frame adds fish to the emptied lists. The
// fish must be released before copiesUsed returns to 0, because the next cast overwrites the
// copies they point to.
void FishFactory::ResetState() {
    spawnIndex = -1;
    creazyWatching = false;
    ReleaseAll(fishes);
    ReleaseAll(creazyFishes);
    index.Clear();
    nextOrder = 0;
    copiesUsed = 0;
    if (BottleItem* item = bottle.get()) item->Release();
}

void FishFactory::EnterCreazy() {
    Invoke(&FishFactory::EnterCreazyDelay, GameData::GameConfig().crazyDelaySeconds);
}

void FishFactory::EnterCreazyDelay() {
    // The state may have moved on during the delay; then no fish are made and no watch begins.
    if (MainControl::Instance().gameState() != GameState::Creazy) return;
    CreateCreazyFishes();
    creazyWatching = true;
    CreazyStep();
}

// The band follows the hook but never rises above the zero line. With minDepth 40, maxDepth 5 and
// zeroLine 5, a hook at -60 gives -55 to -20; at -30 the top would be 10 and is cut to -5.
void FishFactory::CreateCreazyFishes() {
    const CrazyInfo& crazy = GameData::CrazyInfo();
    const int zeroLine = GameData::GameConfig().zeroLine;
    const int y = static_cast<int>(HookY());
    int top = crazy.minDepth + y;
    if (top > -zeroLine) top = -zeroLine;
    const int bottom = crazy.maxDepth + y;

    // Uncaught ordinary fish in the band make way for the frenzy. They are collected first because
    // erasing from fishes while walking it would invalidate the loop.
    removals.clear();
    for (const engine::Ref<Fish>& ref : fishes) {
        Fish* f = ref.get();
        if (!f || f->isCatched) continue;
        const float fy = f->transform()->position().y;
        if (static_cast<float>(bottom) <= fy && fy <= static_cast<float>(top)) removals.push_back(ref);
    }
    for (const engine::Ref<Fish>& ref : removals) {
        FishPool::Release(ref.get());
        index.Remove(ref.get());
        std::erase(fishes, ref);
    }
    removals.clear();
    // The bounds are world heights already, so the zero line shift is bypassed. Bottom comes
    // first, so the slots are counted upwards.
    SpawnAreaFishes(PlayerData::LastGoldFishId(), crazy.count, bottom, top, true, true);
}

// The frenzy lasts while at least one of its fish is above the hook. If none could be made, the
// first call ends it at once.
void FishFactory::CreazyStep() {
    const float hookY = HookY();
    for (const engine::Ref<Fish>& ref : creazyFishes) {
        if (Fish* f = ref.get(); f && f->transform()->position().y > hookY) return;
    }
    creazyWatching = false;
    // Something else may have ended the frenzy already, and then the state must not be switched a
    // second time.
    if (MainControl::Instance().gameState() == GameState::Creazy) {
        MainControl::Instance().ExitCreazy();
        MainControl::Instance().Fishing();
    }
}

void FishFactory::ExitCreazy() {
    const float hookY = HookY();
    // Only uncaught fish below the hook go back now; those level with it or higher, and the caught
    // ones, stay listed until ResetState.
    std::erase_if(creazyFishes, [this, hookY](const engine::Ref<Fish>& ref) {
        Fish* f = ref.get();
        if (!f || f->isCatched || f->transform()->position().y >= hookY) return false;
        FishPool::Release(f);
        index.Remove(f);
        return true;
    });
}

void FishFactory::StepEveryFish(float hookY, const engine::Transform& self, bool flat) {
    // Walks by position and reads the size anew each time, so a list growing during a step would
    // not break the loop.
    for (std::size_t i = 0; i < fishes.size(); ++i) {
        if (Fish* f = fishes[i].get(); f && f->NeedsFrameStep()) f->FrameStep(hookY, FishIndex::HeightOf(*f, self, flat));
    }
    for (std::size_t i = 0; i < creazyFishes.size(); ++i) {
        if (Fish* f = creazyFishes[i].get(); f && f->NeedsFrameStep())
            f->FrameStep(hookY, FishIndex::HeightOf(*f, self, flat));
    }
}

void FishFactory::Reindex() {
    index.Clear();
    // Numbering restarts with the fish present, and CreateFish continues from there, so later fish
    // still get higher numbers.
    nextOrder = 0;
    for (const engine::Ref<Fish>& ref : fishes) index.Add(ref, nextOrder++);
    for (const engine::Ref<Fish>& ref : creazyFishes) index.Add(ref, kCreazyOrder + nextOrder++);
}

void FishFactory::RunPhase(engine::Scene& /*scene*/, engine::FramePhase phase) {
    if (phase != engine::FramePhase::EndOfFrame) return;
    // Fish first: those spawned by this step have just taken their first step.
    const float hookY = HookY();
    // While the factory sits untransformed at the root, a fish's local height is its world height.
    const engine::Transform& self = *transform();
    const bool flat = !self.parent() && self.localPosition() == engine::Vector3{} &&
                      IsIdentity(self.localRotation()) && self.localScale() == engine::Vector3::one();
    if (fullWalk) {
        StepEveryFish(hookY, self, flat);
    } else {
        // The lists change only here; should they have been changed elsewhere, every fish is
        // taken in again (and visited once).
        if (index.size() != fishes.size() + creazyFishes.size()) Reindex();
        index.Step(hookY, self, flat);
    }
    // One row per frame at most, which spreads the cost of filling the water over several frames.
    if (spawnIndex >= 0) SpawnStep();
    if (creazyWatching) CreazyStep();
}

} // namespace game
