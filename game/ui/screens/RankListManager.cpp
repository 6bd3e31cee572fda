/*
 * Runs the cash leaderboard panel from opening to closing. Awake wires the back button and the
 * name field while the panel is briefly active, and Start hides it again. ShowUI reads the picture
 * bundle on the first showing and then has the list either generated or only its own row
 * refreshed. HiddenUI starts the closing animation and leaves the hiding to a delayed HidePanel;
 * closing_ marks that interval so that ShowUI can cancel it.
 */
#include "game/ui/screens/RankListManager.h"

#include "game/ui/screens/FillRankList.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/render/SpriteBundle.h"
#include "engine/resources/AssetBundle.h"
#include "engine/resources/BundleFormat.h"
#include "engine/resources/Resources.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

#include <string_view>

namespace game {

// Defined here because heads_ is a unique_ptr to a type the header only declares; destroying it
// needs the full SpriteBundle.
RankListManager::RankListManager() = default;
RankListManager::~RankListManager() = default;

void RankListManager::Awake() {
    instance_ = this;
    if (engine::Button* back = backBtn.get()) back->onClick.AddListener([this] { HiddenUI(); });
    // Active once, so the rows and the field wake before the first showing.
    if (engine::GameObject* panel = thisObj.get()) panel->SetActive(true);
    if (engine::InputField* field = changeName.get()) {
        field->characterLimit = kNameLimit;
        field->onValueChanged.AddListener([this](const std::string& value) { ChangePlayerName(value); });
        // Filled without notifying, so showing the current name does not run ChangePlayerName and
        // write it to the store.
        field->SetTextWithoutNotify(GetPlayerName());
    }
}

void RankListManager::Start() {
    if (engine::GameObject* panel = thisObj.get()) panel->SetActive(false);
}

void RankListManager::LoadHeadImage() {
    // Set before the read, so a failed attempt also counts and later showings do not repeat it.
    headsTried_ = true;
    std::string error;
    // The file is named from the folder's root, as "/folder/file".
    std::string_view path = headBundle;
    if (path.starts_with('/')) path.remove_prefix(1);
    std::optional<std::vector<uint8_t>> bytes = engine::Resources::ReadPackagedFile(path, &error);
    std::optional<engine::AssetBundle> bundle;
    // Only the first byte is converted, and it must be done before Open parses the data; the
    // emptiness test above keeps index 0 valid.
    if (bytes && !bytes->empty()) {
        (*bytes)[0] = engine::bundle_format::Unscramble((*bytes)[0]);
        bundle = engine::AssetBundle::Open(*bytes, error);
    } else if (bytes) {
        error = "the file is empty";
    }
    if (!bundle) {
        engine::Log::Error("RankListManager: no player pictures (" + error +
                           "); every row shows the default");
        return;
    }
    engine::Log::Info("LoadHeadImage Is Ok !");
    heads_ = std::make_unique<engine::SpriteBundle>(std::move(*bundle), headBundle);
}

void RankListManager::ShowUI() {
    if (closing_) {
        // Shown again while it closes: it starts afresh instead of vanishing under the player.
        CancelInvoke(&RankListManager::HidePanel);
        HidePanel();
    }
    // The pictures are read the first time the board is shown: the main screen never holds them.
    if (!headsTried_) LoadHeadImage();
    if (engine::GameObject* panel = thisObj.get()) panel->SetActive(true);
    if (engine::Button* back = backBtn.get()) back->interactable = true;
    FillRankList* list = FillRankListI.get();
    if (!list) return;
    // Without a list the method has already returned, so _isShow stays false and a later showing
    // can still generate the ranking.
    if (!_isShow) {
        list->InitCashRank();
        _isShow = true;
    } else {
        list->UpDataSelfRankList();
    }
}

void RankListManager::HiddenUI() {
    engine::Animator* animator = rankAni.get();
    if (!animator) {
        HidePanel();
        return;
    }
    animator->SetTrigger("Closs");
    // Stays off until ShowUI turns it on again, so a second tap cannot start another close.
    if (engine::Button* back = backBtn.get()) back->interactable = false;
    closing_ = true;
    Invoke(&RankListManager::HidePanel, kCloseSeconds);
}

void RankListManager::HidePanel() {
    closing_ = false;
    if (engine::GameObject* panel = thisObj.get()) panel->SetActive(false);
}

std::string RankListManager::GetPlayerName() {
    // An empty cached name counts as not read yet, so a cleared name is looked up in the store
    // again on the next call.
    if (playerName.empty()) playerName = engine::Store::GetString(kNameKey, kDefaultName);
    return playerName;
}

void RankListManager::ChangePlayerName(const std::string& value) {
    playerName = value;
    engine::Store::SetString(kNameKey, value);
}

const engine::Sprite* RankListManager::GetHeadImg(const std::string& name) const {
    // heads_ is null before the first showing and after a failed read; both cases, like an unknown
    // name, give nullHead.
    const engine::Sprite* picture = heads_ ? heads_->Find(name) : nullptr;
    return picture ? picture : nullHead;
}

} // namespace game
