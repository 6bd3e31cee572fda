/*
 * Plays the end-of-round tally: one row per catch, a total that climbs with each, then the
 * hand-over to the dialog chain. StartEnd waits, BeginTally shows the total at 0, and the Tally
 * routine walks through the haul, pausing after every row. Hurry only sets a flag that Tally reads
 * when it begins a pause. Rows and effect copies are hidden rather than destroyed, and paramList
 * and effects keep them for later use.
 */
#include "game/economy/SumEff.h"

#include "game/audio/SoundController.h"
#include "game/data/GameData.h"
#include "game/economy/CoinText.h"
#include "game/economy/SumChain.h"
#include "game/economy/SumEffParam.h"
#include "game/fish/CatchedFishes.h"

#include "engine/anim/Animator.h"
#include "engine/core/Templates.h"
#include "engine/log/Log.h"
#include "engine/render/Atlas.h"
#include "engine/render/Atlases.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

void SumEff::Awake() {
    instance_ = this;
    RoundTally::Register(this, this);
}

void SumEff::Start() {
    if (engine::Button* button = hurry.get()) {
        engine::Ref<SumEff> self(this);
        button->onClick.AddListener([self] {
            if (SumEff* tally = self.get()) tally->Hurry();
        });
        button->gameObject()->SetActive(false);
    }
    if (engine::GameObject* hint = hurryHint.get()) hint->SetActive(false);
}

void SumEff::Hurry() {
    // A pause already running keeps its length; the shorter one applies from the next row on.
    hurried_ = true;
    if (engine::GameObject* hint = hurryHint.get()) hint->SetActive(false);
}

void SumEff::PlaceRow(std::size_t row, SumEffParam* shown) {
    if (rowPlaces.empty() || !shown) return;
    // Rows take the places in turn: with 5 places, row 7 lands on place 2 and pushes out row 2.
    const std::size_t place = row % rowPlaces.size();
    if (placed_.size() != rowPlaces.size()) placed_.assign(rowPlaces.size(), nullptr);
    // The row that held this place before goes, whatever time it had left.
    if (SumEffParam* before = placed_[place].get(); before && before != shown) before->HideRow();
    // Recorded so that the next row on this place can hide this one. A reused row may find itself
    // recorded here already; the check above then keeps it from being hidden right after Change
    // has filled it.
    placed_[place] = shown;
    engine::RectTransform::Of(shown->gameObject())->anchoredPosition = rowPlaces[place];
}

void SumEff::ClearUp() {
    for (const engine::Ref<SumEffParam>& row : paramList) {
        if (SumEffParam* r = row.get()) r->HideRow();
    }
    for (const engine::Ref<engine::GameObject>& effect : effects) {
        if (engine::GameObject* e = effect.get()) e->SetActive(false);
    }
    if (engine::Button* button = hurry.get()) button->gameObject()->SetActive(false);
    if (engine::GameObject* hint = hurryHint.get()) hint->SetActive(false);
}

void SumEff::StartEnd() { Invoke(&SumEff::BeginTally, sumLerp); }

void SumEff::BeginTally() {
    // Set before the label appears, so the previous round's total is never seen.
    SetTotal(0);
    if (engine::Text* label = money.get()) label->gameObject()->SetActive(true);
    if (engine::GameObject* back = moneyBack.get()) back->SetActive(true);
    StartRoutine(Tally());
}

void SumEff::SetTotal(int64_t total) {
    if (engine::Text* label = money.get()) label->text = std::string(kTotalPrefix) + SpacedThousands(total);
}

const engine::Sprite* SumEff::IconOf(int id) {
    const std::string* atlasName = nullptr;
    const std::string* spriteName = nullptr;
    if (const FishInfo* fish = GameData::FishInfoDic().Find(id)) {
        atlasName = &fish->unlockAtlas;
        spriteName = &fish->unlockSprite;
    } else if (const BossInfo* boss = GameData::BossInfoDic().Find(id)) {
        atlasName = &boss->unlockAtlas;
        spriteName = &boss->unlockSprite;
    } else {
        // The caller still shows the row, without an icon, and adds its price to the total.
        engine::Log::Error("SumEff: the haul holds id " + std::to_string(id) +
                           ", neither a species nor a boss");
        return nullptr;
    }
    // The last atlas is kept, so neighbouring catches from the same atlas need one lookup. A
    // lookup that gave nothing is tried again next time.
    if (atlasString != *atlasName || !atlasSprits) {
        atlasString = *atlasName;
        atlasSprits = engine::Atlases::Get("Atlases/" + atlasString);
    }
    return atlasSprits ? atlasSprits->FindSprite(*spriteName) : nullptr;
}

engine::Routine SumEff::Tally() {
    CatchedFishes* haul = CatchedFishes::Instance();
    // Without a haul the list is empty: the loop is skipped, the total stays 0 and the chain still
    // gets its call, so the round can go on.
    std::vector<FishPrice> prices = haul ? haul->AllFishPrices() : std::vector<FishPrice>{};
    // Decided once, before the loop, because push_back changes the size during it. When true,
    // paramList has more entries than there are prices, so every row index is in range.
    const bool reuse = paramList.size() > prices.size();
    hurried_ = false;
    if (engine::Button* button = hurry.get()) button->gameObject()->SetActive(!prices.empty());
    // Judged by the length at normal pace, rows times interval, since nothing has been hurried
    // yet.
    if (engine::GameObject* hint = hurryHint.get())
        hint->SetActive(static_cast<float>(prices.size()) * interval > longTally);
    int64_t total = 0;
    std::size_t row = 0;
    for (const FishPrice& entry : prices) {
        const engine::Sprite* icon = IconOf(entry.id);
        SumEffParam* shown = nullptr;
        if (reuse) {
            shown = paramList[row].get();
        } else {
            engine::Transform* under = parent.get() ? &parent->transform() : transform();
            if (engine::GameObject* made = engine::Templates::Instantiate(param, under)) {
                shown = made->GetComponent<SumEffParam>();
            }
            // Stored even when null, so that positions in paramList match row numbers; a later
            // reuse simply finds no row there.
            paramList.push_back(shown);
        }
        if (shown) shown->Change(entry.price, icon);
        PlaceRow(row, shown);
        total += entry.price;
        if (engine::Animator* ani = moneyAni.get()) ani->SetTrigger("Enter");
        if (SoundController* sound = SoundController::Instance()) sound->PlaySound(SoundType::SingleCoin);
        SetTotal(total);
        ShowEffect();
        ++row;
        co_await engine::Seconds{hurried_ ? interval * hurryFactor : interval};
    }
    co_await engine::Seconds{sumInterval};
    ClearUp();
    // The rows are cleared before the chain starts, while the total and its background stay until
    // doCall returns.
    if (SumChain* chain = SumChain::Current()) chain->doCall();
    if (engine::Text* label = money.get()) label->gameObject()->SetActive(false);
    if (engine::GameObject* back = moneyBack.get()) back->SetActive(false);
}

void SumEff::ShowEffect() {
    if (endEffect.empty()) return;
    // Copies hide themselves when their effect ends and are shown again for later rows.
    engine::GameObject* copy = nullptr;
    for (const engine::Ref<engine::GameObject>& held : effects) {
        if (held && !held->activeSelf()) {
            copy = held.get();
            break;
        }
    }
    if (!copy) {
        copy = engine::Templates::Instantiate(endEffect, transform());
        if (!copy) return;
        // Behind the rows and the total, so the burst never covers a number.
        copy->transform().SetAsFirstSibling();
        effects.push_back(copy);
    }
    copy->transform().SetPosition(transform()->position());
    // A fresh copy may already be active; switching off and on takes new and reused copies through
    // the same activation.
    copy->SetActive(false);
    copy->SetActive(true);
}

} // namespace game
