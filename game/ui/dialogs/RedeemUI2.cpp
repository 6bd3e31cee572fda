/*
 * Fills the page of one card from the index the wallet left in `RedeemUI::spIndex`. The index only
 * picks a sprite; the sprite's name then finds the row in the gift-card table, so picture names
 * and row names have to match. Closing hides the page and opens the `crash` dialog.
 */
#include "game/ui/dialogs/RedeemUI2.h"

#include "game/ui/dialogs/PopUIManager.h"
#include "game/ui/dialogs/RedeemUI.h"
#include "game/ui/dialogs/RedeemUIData.h"

#include "engine/log/Log.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

namespace game {

void RedeemUI2::Bind() {
    if (engine::Button* close = btnClose.get()) close->onClick.AddListener([this] { Close(); });
}

void RedeemUI2::SetText(const std::string& value) {
    for (const engine::Ref<engine::Text>& label : text) {
        if (engine::Text* t = label.get()) t->text = value;
    }
}

void RedeemUI2::BeforShow() {
    const int index = RedeemUI::spIndex;
    // With 4 pictures, 0 to 3 pass; -1 or 4 is logged, and the picture and labels keep what they
    // had.
    if (index < 0 || index >= static_cast<int>(iconSprites.size())) {
        engine::Log::Error("RedeemUI2: no card picture " + std::to_string(index));
        return;
    }
    const engine::Sprite* picture = iconSprites[static_cast<std::size_t>(index)];
    if (engine::Image* image = Icon.get()) image->sprite = picture;
    const std::string pictureName = picture ? picture->name : std::string();
    for (const GiftCardInfoC& row : RedeemUIData::Instance().DataList) {
        if (row.name == pictureName) {
            SetText(row.value);
            return;
        }
        SetText(kNoText);
    }
}

void RedeemUI2::Close() {
    HiddenUIWithOutHiddeParent();
    if (PopUIManager* pop = PopUIManager::Instance()) pop->ShowUI(PopUIEnum::crash);
}

} // namespace game
