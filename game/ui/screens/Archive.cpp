/*
 * Builds the collection book's entries on demand and keeps them: boats at the first tab refresh,
 * species and bosses when the fish tab is first shown. CreateFishes() makes the cards in their
 * locked look and records them in `paramList`; UpdateFishes() then repaints the unlocked ones, so
 * it has to come second. Opening the book clears the reminder flags, while closing it clears the
 * list behind IsNew().
 */
#include "game/ui/screens/Archive.h"

#include "game/data/GameData.h"
#include "game/data/PlayerData.h"
#include "game/foundation/Dbg.h"
#include "game/ui/screens/ArchiveParam.h"
#include "game/ui/screens/BoatArchiveParam.h"
#include "game/ui/screens/UIManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Templates.h"
#include "engine/render/Atlas.h"
#include "engine/render/Atlases.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace game {

namespace {

void SetActive(const engine::Ref<engine::GameObject>& object, bool on) {
    if (engine::GameObject* go = object.get()) go->SetActive(on);
}

// `root` is resolved only after the wait, since the object may be gone by then. The flag is
// cleared before the rebuild, so later changes can schedule another.
engine::Routine RebuildAtEndOfFrame(engine::Ref<engine::RectTransform> root, bool* pending) {
    co_await engine::EndOfFrame{};
    *pending = false;
    if (engine::RectTransform* rect = root.get()) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
}

} // namespace

void Archive::Awake() {
    if (engine::Button* b = closs.get()) b->onClick.AddListener([this] { HiddenUI(); });
    if (engine::Button* b = btnFish.get()) b->onClick.AddListener([this] { OnClickFish(); });
    if (engine::Button* b = btnBoat.get()) b->onClick.AddListener([this] { OnClickBoat(); });
}

void Archive::OnEnable() { ScheduleRebuild(); }

void Archive::ScheduleRebuild() {
    // One rebuild serves all changes made in a frame. An inactive panel is skipped, as OnEnable()
    // schedules the rebuild once it shows.
    if (rebuildPending_ || !gameObject()->activeInHierarchy()) return;
    rebuildPending_ = true;
    StartRoutine(RebuildAtEndOfFrame(layoutGroupTr, &rebuildPending_));
}

// A rebuild that did not get to run would otherwise leave the flag set and block the one
// OnEnable() asks for.
void Archive::OnDisable() { rebuildPending_ = false; }

void Archive::BeforShow() {
    // Read before the flags are cleared below. A first boat opens the book on the boat tab with
    // the hand showing.
    const bool firstBoat = PlayerData::IsFirstGuideMount();
    SetActive(boatHand, firstBoat);
    if (firstBoat) showFish = false;
    PlayerData::IsGuideNewFish(false);
    PlayerData::IsGuideMount(false);
    PlayerData::IsFirstGuideMount(false);
    // Comes after the flags are cleared, so the refresh works from the new values.
    if (UIManager* ui = UIManager::Instance()) ui->RefreshDisplay();
    RefreshTabs();
    if (showFish) {
        CreateFishes();
        UpdateFishes();
    }
}

void Archive::AfterHiddenUI() {
    // Cleared on closing, not on opening, because IsNew() needs the ids while the book is up.
    PlayerData::NewUnlockFishIdList().clear();
    PlayerData::NewUnlockFishId("");
}

void Archive::OnClickFish() {
    SetActive(boatHand, false);
    showFish = true;
    RefreshTabs();
    CreateFishes();
    UpdateFishes();
}

void Archive::OnClickBoat() {
    showFish = false;
    RefreshTabs();
}

void Archive::RefreshTabs() {
    // The tab in view has its own button disabled, leaving the other one to switch with.
    if (engine::Button* b = btnBoat.get()) b->interactable = showFish;
    if (engine::Button* b = btnFish.get()) b->interactable = !showFish;
    SetActive(fishContent, showFish);
    SetActive(boatContent, !showFish);
    if (!createdBoat) CreateBoats();
}

void Archive::CreateBoats() {
    // Set before the loop, so the list is built once even if entries without a BoatArchiveParam
    // are skipped.
    createdBoat = true;
    engine::Transform* under = boatParent.get() ? &boatParent->transform() : nullptr;
    for (const BoatInfo& boat : GameData::BoatInfoDic()) {
        engine::GameObject* entry = engine::Templates::Instantiate(boatParam, under);
        BoatArchiveParam* row = entry ? entry->GetComponent<BoatArchiveParam>() : nullptr;
        if (!row) continue;
        row->Init(boat);
        entry->SetName("boat" + std::to_string(boat.id));
        entry->SetActive(true);
    }
}

bool Archive::IsNew(int id) const {
    const std::vector<int>& fresh = PlayerData::NewUnlockFishIdList();
    return std::find(fresh.begin(), fresh.end(), id) != fresh.end();
}

const engine::Sprite* Archive::Picture(const std::string& atlas, const std::string& sprite) {
    // Consecutive lookups in one atlas reuse it. A failed load leaves the pointer null, so the
    // next call tries again even for the same name.
    if (atlas != atlasString || !atlasSprits) {
        atlasString = atlas;
        atlasSprits = engine::Atlases::Get("Atlases/" + atlas);
    }
    return atlasSprits ? atlasSprits->FindSprite(sprite) : nullptr;
}

ArchiveParam* Archive::AddEntry(const std::string& templ, engine::Transform* under, int id,
                                const engine::Sprite* sprite, const char* name) {
    engine::GameObject* entry = engine::Templates::Instantiate(templ, under);
    ArchiveParam* card = entry ? entry->GetComponent<ArchiveParam>() : nullptr;
    if (!card) return nullptr;
    card->Change(sprite, name, IsNew(id));
    entry->SetName(std::to_string(id));
    entry->SetActive(true);
    // UpdateFishes() finds the card by this key; a repeated id would leave the map pointing at the
    // later card.
    paramList[id] = card;
    return card;
}

void Archive::CreateFishes() {
    // Cards from an earlier call are kept, and UpdateFishes() alone shows what has been unlocked
    // since.
    if (!paramList.empty()) return;
    for (const FishInfo& fish : GameData::FishInfoDic()) {
        const std::size_t page = static_cast<std::size_t>(fish.map);
        // `map` is the index itself, counted from 0. A negative value turns into a huge `size_t`
        // and fails the same bounds check.
        engine::GameObject* list = page < parent.size() ? parent[page].get() : nullptr;
        engine::Transform* under = list ? &list->transform() : nullptr;
        if (!under) {
            Dbg::LogError("Archive: no page for sea " + std::to_string(fish.map));
            continue;
        }
        const engine::Sprite* locked = Picture(fish.lockAtlas, fish.lockSprite);
        if (fish.id < kFirstRare) {
            AddEntry(param, under, fish.id, locked, kLockedName);
            continue;
        }
        // A rare one always sits second in its row, behind a spacer when it would start one.
        if (under->gameObject()->children().size() % 2 == 0) {
            if (engine::GameObject* spacer = engine::Templates::Instantiate(archive, under))
                spacer->SetActive(true);
        }
        AddEntry(rateParam, under, fish.id, locked, kLockedRareName);
    }
    for (const BossInfo& boss : GameData::BossInfoDic()) {
        if (boss.id > kLastBoss) continue;
        AddEntry(bossParam, bossParent.get() ? &bossParent->transform() : nullptr, boss.id,
                 Picture(boss.lockAtlas, boss.lockSprite), kLockedBossName);
    }
    ScheduleRebuild();
}

void Archive::UpdateFishes() {
    for (int id : PlayerData::UnlockFishIdList()) {
        auto it = paramList.find(id);
        ArchiveParam* card = it == paramList.end() ? nullptr : it->second.get();
        if (!card) {
            Dbg::LogError("Not Found UnlockFish ID === " + std::to_string(id));
            continue;
        }
        // Id 57 is looked up among the species and 1001 among the bosses. An unlocked id with no
        // record keeps its locked look.
        if (id <= 1000) {
            if (const FishInfo* fish = GameData::FishInfoDic().Find(id))
                card->Change(Picture(fish->unlockAtlas, fish->unlockSprite), fish->name, IsNew(id));
        } else if (id <= kLastBoss) {
            if (const BossInfo* boss = GameData::BossInfoDic().Find(id))
                card->Change(Picture(boss->unlockAtlas, boss->unlockSprite), boss->name, IsNew(id));
        }
    }
}

} // namespace game
