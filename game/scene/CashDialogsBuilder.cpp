/*
 * Builds the cash prize, bottle, cash-to-coins and wallet dialogs under the given canvas. Each
 * build runs in one order: DialogRoot makes an inactive root with its animator, AddDialog puts the
 * component on it, the widgets are made and stored in the component's fields, and Bind comes last.
 * The first three return their dialog for the caller to list, while BuildWallet appends its two
 * dialogs to the list itself.
 */
#include "game/scene/CashDialogsBuilder.h"

#include "game/scene/DialogKit.h"
#include "game/scene/UiParts.h"
#include "game/ui/dialogs/Bottle.h"
#include "game/ui/dialogs/Cash2Coin.h"
#include "game/ui/dialogs/RedeemUI.h"
#include "game/ui/dialogs/RedeemUI2.h"
#include "game/ui/dialogs/rewardCash.h"

#include "engine/core/GameObject.h"
#include "engine/render/Color.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <array>
#include <string>

namespace game {

using namespace dialog_kit;
using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;

namespace {

// The gift cards of the wallet: each card button shows the picture of that name, and the
// card page looks the name up in "giftcardinfo".
struct GiftCard {
    const char* picture;
    const char* caption;
};
// A card's position here is its identity: the same index picks its picture and caption, and is the
// number its button passes to ShowRedeem2.
const std::array<GiftCard, 4> kGiftCards = {
    {{"card_coffee", "Coffee"}, {"card_books", "Books"}, {"card_games", "Games"}, {"card_travel", "Travel"}}};
constexpr Vector2 kCardSize{390, 250};

} // namespace

PopUIBase* BuildRewardCash(Transform* canvas) {
    const Vector2 size{920, 860};
    GameObject* root = DialogRoot(canvas, "rewardCash", size, "Cash prize");
    auto* d = AddDialog<rewardCash>(root);
    d->money = Label("money", &root->transform(), {760, 160}, {40, 130}, 90, "");
    IconBefore(d->money.get(), "Icons", "cash", {110, 110});
    // The name "click" makes VideoButton store the button in d->click, and the null multiplier
    // selects the plain "Watch video" words.
    VideoButton(d, &root->transform(), "click", {0, -150}, nullptr);
    d->closs = ui_parts::CloseButton("closs", &root->transform(), size);
    d->Bind();
    return d;
}

PopUIBase* BuildBottle(Transform* canvas) {
    GameObject* root = DialogRoot(canvas, "Bottle", {860, 800}, "A message in a bottle!");
    auto* d = AddDialog<Bottle>(root);
    d->money = Label("money", &root->transform(), {700, 120}, {40, 100}, 64, "");
    IconBefore(d->money.get(), "Icons", "cash", {90, 90});
    d->click = Btn("click", &root->transform(), {420, 130}, {0, -180}, kGold, "Open");
    d->Bind();
    return d;
}

PopUIBase* BuildCash2Coin(Transform* canvas) {
    const Vector2 size{880, 760};
    GameObject* root = DialogRoot(canvas, "Cash2Coin", size, "Cash to coins");
    auto* d = AddDialog<Cash2Coin>(root);
    Label("body", &root->transform(), {800, 100}, {0, 150}, 44, "$1.00 for");
    // The coin is sized from the font: 72 * 1.1 gives a side of 79.2 units.
    d->money = Amount(&root->transform(), 30, 72);
    d->click = Btn("click", &root->transform(), {420, 130}, {0, -180}, kPlain, "Exchange");
    d->closs = ui_parts::CloseButton("closs", &root->transform(), size);
    d->Bind();
    return d;
}

void BuildWallet(Transform* canvas, std::vector<PopUIListC>& list) {
    std::vector<const engine::Sprite*> pictures;
    for (const GiftCard& gift : kGiftCards) pictures.push_back(ui_parts::Sprite("GiftCards", gift.picture));

    const Vector2 size{960, 1160};
    GameObject* root = DialogRoot(canvas, "RedeemUI", size, "Cash wallet");
    auto* wallet = AddDialog<RedeemUI>(root);
    wallet->btnClose = ui_parts::CloseButton("btnClose", &root->transform(), size);
    Label("intro", &root->transform(), {820, 70}, {0, 390}, 40, "Collect cash, then pick a gift card");
    // Two columns and two rows: index 0 lands at (-215, 170), 1 at (215, 170), 2 at (-215, -240)
    // and 3 at (215, -240). A fifth card would get the place of index 2, so a longer list needs a
    // new row rule.
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const float x = (i % 2 == 0) ? -215.0f : 215.0f;
        const float y = (i < 2) ? 170.0f : -240.0f;
        engine::Button* card =
            Btn("card" + std::to_string(i), &root->transform(), kCardSize, {x, y}, kGold, "");
        // Btn has dressed the card as a gold button. The card's picture replaces that art, drawn
        // whole instead of sliced, and white keeps the gold from tinting it when the button art
        // was absent.
        engine::Image* face = card->GetComponent<engine::Image>();
        face->sprite = pictures[i];
        face->type = engine::Image::Type::Simple;
        face->color = Color::white();
        // The caption hangs below the card: its centre is at -250 / 2 - 40 = -165 from the card's
        // centre.
        Label("name", card->transform(), {kCardSize.x, 60}, {0, -kCardSize.y / 2 - 40}, 40,
              kGiftCards[i].caption);
        const int index = static_cast<int>(i);
        // The listener runs long after this loop, so it holds its own copies of the pointer and
        // the index.
        RedeemUI* owner = wallet;
        card->onClick.AddListener([owner, index] { owner->ShowRedeem2(index); });
    }
    wallet->Bind();
    root->SetActive(false);
    // The wallet is listed under the id `crash`.
    list.push_back({PopUIEnum::crash, wallet});

    const Vector2 pageSize{960, 1000};
    GameObject* page = DialogRoot(canvas, "RedeemUI2", pageSize, "Gift card");
    auto* card = AddDialog<RedeemUI2>(page);
    card->Icon = Panel("Icon", &page->transform(), {620, 396}, {0, 120}, Color::white());
    card->Icon->preserveAspect = true;
    // In the order of the card buttons, so one index finds the same card in both.
    card->iconSprites = pictures;
    // One label takes the card's words (the page gives every label in the list the same text).
    engine::Text* words = Label("text", &page->transform(), {820, 220}, {0, -250}, 44, "");
    words->lineSpacing = 1.1f;
    card->text.push_back(words);
    card->btnClose = ui_parts::CloseButton("btnClose", &page->transform(), pageSize);
    card->Bind();
    page->SetActive(false);
    list.push_back({PopUIEnum::redeemUI2, card});
}

} // namespace game
