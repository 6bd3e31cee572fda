#include "game/scene/DialogsBuilder.h"

#include "game/economy/BoxCoinData.h"
#include "game/economy/BoxManager.h"
#include "game/economy/PowerSystem.h"
#include "game/economy/SumEff.h"
#include "game/economy/SumEffParam.h"
#include "game/economy/SumSystem.h"
#include "game/hook/AutoDeactivate.h"
#include "game/scene/CloseButton.h"
#include "game/scene/UiParts.h"
#include "game/ui/dialogs/Bottle.h"
#include "game/ui/dialogs/BoxCoin.h"
#include "game/ui/dialogs/Cash2Coin.h"
#include "game/ui/dialogs/DialogTapGuard.h"
#include "game/ui/dialogs/GoldHook.h"
#include "game/ui/dialogs/LeadingIcon.h"
#include "game/ui/dialogs/NewFish.h"
#include "game/ui/dialogs/Offline.h"
#include "game/ui/dialogs/PopUIManager.h"
#include "game/ui/dialogs/RateUs.h"
#include "game/ui/dialogs/RePower.h"
#include "game/ui/dialogs/RedeemUI.h"
#include "game/ui/dialogs/RedeemUI2.h"
#include "game/ui/dialogs/RedeemUIData.h"
#include "game/ui/dialogs/rewardCash.h"
#include "game/ui/dialogs/rewardCoin.h"
#include "game/ui/dialogs/rewardCoinData.h"
#include "game/ui/screens/PageAddresses.h"

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/StaticResets.h"
#include "engine/core/Templates.h"
#include "engine/render/Atlas.h"
#include "engine/render/Atlases.h"
#include "engine/render/Color.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace game {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;

// Scene values of the group, in one place.
constexpr int kDialogCanvasOrder = 100; // over every screen and the boss display
constexpr int kBoxCanvasOrder = 5;      // the reward box sits on the main screen
constexpr int kTallyCanvasOrder = 30;   // the tally plays over the boat, under the dialogs
constexpr float kSumLerp = 0.5f;        // seconds from the haul's landing to the first row
constexpr float kInterval = 0.3f;       // seconds per row
constexpr float kSumInterval = 1.0f;    // seconds from the last row to the payout dialog
constexpr float kOpenTime = 0.2f;       // the dialogs' opening motion, seconds
constexpr float kEffectTime = 0.6f;     // a row's coin burst, seconds
constexpr int kStars = 5;
constexpr float kTitleBandMiddle = 70; // below a dialog's top edge: the middle of its title band
// The gift cards of the wallet: each card button shows the picture of that name, and the
// card page looks the name up in "giftcardinfo".
struct GiftCard {
    const char* picture;
    const char* caption;
};
const std::array<GiftCard, 4> kGiftCards = {
    {{"card_coffee", "Coffee"}, {"card_books", "Books"}, {"card_games", "Games"}, {"card_travel", "Travel"}}};
constexpr Vector2 kCardSize{390, 250};
const char* const kEndEffectTemplate = "SumEndEff";

const Color kDim{0, 0, 0, 0.6f};
const Color kPanel{0.11f, 0.25f, 0.42f, 0.97f};
const Color kPlain{0.22f, 0.62f, 0.32f, 1};
const Color kVideo{0.95f, 0.62f, 0.12f, 1};
const Color kGold{1, 0.84f, 0.2f, 1};
const Color kInk{0.13f, 0.2f, 0.36f, 1};     // text on the light dialog panels
const Color kOutline{0.03f, 0.08f, 0.2f, 1}; // around light text over the sea
const Color kFaded{0.3f, 0.36f, 0.5f, 1};    // the lesser words on a light panel
constexpr Vector2 kRowSize{660, 130};

GameObject* Node(const std::string& name, Transform* parent, Vector2 anchor, Vector2 size, Vector2 pos = {}) {
    GameObject* go = GameObject::Create(name, parent);
    engine::RectTransform::Of(go)->Place(anchor, size, pos);
    return go;
}

engine::Image* Panel(const std::string& name, Transform* parent, Vector2 size, Vector2 pos, Color color) {
    GameObject* go = Node(name, parent, {0.5f, 0.5f}, size, pos);
    engine::Image* image = go->AddComponent<engine::Image>();
    image->color = color;
    return image;
}

engine::Text* Label(const std::string& name, Transform* parent, Vector2 size, Vector2 pos, int fontSize,
                    const std::string& text) {
    GameObject* go = Node(name, parent, {0.5f, 0.5f}, size, pos);
    engine::Text* label = go->AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->color = kInk;
    label->alignment = engine::TextAnchor::MiddleCenter;
    label->raycastTarget = false;
    return label;
}

/// The interface kit's picture for a button of that colour, or none (then the plain colour shows).
const engine::Sprite* ButtonArt(Color color) {
    const struct {
        Color color;
        const char* sprite;
    } kit[] = {{kPlain, "btn_green"}, {kVideo, "btn_orange"}, {kGold, "btn_yellow"}};
    for (const auto& entry : kit) {
        if (entry.color == color) return ui_parts::Sprite("UI", entry.sprite);
    }
    return nullptr;
}

/// Shows the kit's picture `sprite` in place of the plain colour, when the art exists.
void Dress(engine::Image* image, const engine::Sprite* sprite) {
    if (!sprite) return;
    image->sprite = sprite;
    image->type = engine::Image::Type::Sliced;
    image->color = Color::white();
}

engine::Button* Btn(const std::string& name, Transform* parent, Vector2 size, Vector2 pos, Color color,
                    const std::string& caption) {
    engine::Image* image = Panel(name, parent, size, pos, color);
    Dress(image, ButtonArt(color));
    engine::Button* button = image->gameObject()->AddComponent<engine::Button>();
    if (!caption.empty()) {
        // White words with a dark edge read on the green, orange and yellow buttons alike.
        engine::Text* words = Label("Text", image->transform(), size, {}, 48, caption);
        words->color = Color::white();
        words->outline.enabled = true;
        words->outline.color = kOutline;
    }
    return button;
}

/// The dialog's root: a panel with a title and an animator that opens it and plays "Closs".
GameObject* DialogRoot(Transform* canvas, const std::string& name, Vector2 size, const std::string& title) {
    GameObject* root = Node(name, canvas, {0.5f, 0.5f}, {1080, 1920});
    Dress(Panel("panel", &root->transform(), size, {}, kPanel), ui_parts::Sprite("UI", "panel_header"));
    // One line on the header band: a long title is set smaller rather than wrapped over the panel.
    engine::Text* heading = Label("title", &root->transform(), {ui_parts::TitleWidth(size.x), 84},
                                  {0, size.y / 2 - kTitleBandMiddle}, 56, title);
    heading->horizontalOverflow = engine::Text::HorizontalWrapMode::Overflow;
    heading->resizeTextForBestFit = true;
    heading->resizeTextMinSize = 32;
    heading->resizeTextMaxSize = 56;
    heading->color = Color::white();
    heading->outline.enabled = true;
    heading->outline.color = Color{0.05f, 0.15f, 0.3f, 0.9f};
    engine::AnimatorController& c = root->AddComponent<engine::Animator>()->EditController();
    c.AddClip("open", kOpenTime).Scale("", {{0, {0.8f, 0.8f, 1}}, {kOpenTime, {1, 1, 1}}});
    c.AddClip("close", PopUIBase::kAniTime)
        .Scale("", {{0, {1, 1, 1}}, {PopUIBase::kAniTime, {0.6f, 0.6f, 1}}});
    c.AddState("Open", "open");
    c.AddState("Closs", "close");
    c.AddTrigger("Closs");
    c.AddAnyStateTransition("Closs").When("Closs").CanTransitionToSelf(false);
    // Hidden before the dialog's component is added: its Awake belongs to its first showing.
    root->SetActive(false);
    return root;
}

template <class T> T* AddDialog(GameObject* root) {
    T* dialog = root->AddComponent<T>();
    dialog->self = root;
    dialog->ani = root->GetComponent<engine::Animator>();
    return dialog;
}

/// A picture kept just left of the text of `label` (a coin before an amount).
engine::Image* IconBefore(engine::Text* label, const char* atlas, const char* sprite, Vector2 size) {
    engine::Image* icon = Panel(std::string(sprite) + "Icon", label->transform(), size, {}, Color::white());
    icon->sprite = ui_parts::Sprite(atlas, sprite);
    icon->preserveAspect = true;
    icon->raycastTarget = false;
    icon->gameObject()->AddComponent<LeadingIcon>()->label = label;
    return icon;
}

/// The ad button with the video picture and its words, and the video-loading marker in its
/// place. With `times` ("x3"), it shows the multiplier and the amount the video pays (the
/// dialog's first ad label); without, the words "Watch video".
void VideoButton(VideoDialog* dialog, Transform* root, const std::string& name, Vector2 pos,
                 const char* times) {
    engine::Button* ad = Btn(name, root, {580, 160}, pos, kVideo, "");
    Transform* tr = ad->transform();
    if (times) {
        // The picture, the multiplier from its right and the amount with its coin, each clear
        // of the next also for "x10".
        Panel("video", tr, {76, 76}, {-238, 4}, Color::white())->sprite = ui_parts::Sprite("Icons", "video");
        engine::Text* multiplier = Label("times", tr, {140, 100}, {-120, 4}, 56, times);
        multiplier->alignment = engine::TextAnchor::MiddleLeft;
        multiplier->color = Color::white();
        multiplier->outline.enabled = true;
        multiplier->outline.color = kOutline;
        dialog->moneyx3_01 = Label("moneyx3_01", tr, {250, 110}, {160, 4}, 52, "");
        dialog->moneyx3_01->color = Color::white();
        dialog->moneyx3_01->outline.enabled = true;
        dialog->moneyx3_01->outline.color = kOutline;
        dialog->moneyx3_01->alignment = engine::TextAnchor::MiddleLeft;
        IconBefore(dialog->moneyx3_01.get(), "Icons", "coin", {64, 64});
    } else {
        Panel("video", tr, {84, 84}, {-220, 4}, Color::white())->sprite = ui_parts::Sprite("Icons", "video");
        engine::Text* words = Label("Text", tr, {420, 110}, {40, 4}, 48, "Watch video");
        words->color = Color::white();
        words->outline.enabled = true;
        words->outline.color = kOutline;
    }
    dialog->adButton = ad->gameObject();
    GameObject* loading =
        Label("loadingVideoGo", root, {580, 160}, pos, 40, "Loading video...")->gameObject();
    loading->SetActive(false);
    dialog->loadingVideoGo = loading;
    if (name == "doubleClick") {
        dialog->doubleClick = ad;
    } else {
        dialog->click = ad;
    }
}

/// "x3 with a video:" and, beside it, the dialog's second ad label with its coin.
void VideoPays(RewardDialog* dialog, Transform* root, float y, const char* words) {
    engine::Text* say = Label("videoPays", root, {420, 80}, {-230, y}, 40, words);
    say->alignment = engine::TextAnchor::MiddleRight;
    say->color = kFaded;
    dialog->moneyx3_02 = Label("moneyx3_02", root, {340, 80}, {240, y}, 48, "");
    dialog->moneyx3_02->alignment = engine::TextAnchor::MiddleLeft;
    IconBefore(dialog->moneyx3_02.get(), "Icons", "coin", {56, 56});
}

/// The amount on offer, large, with its coin before it.
engine::Text* Amount(Transform* root, float y, int size) {
    engine::Text* money = Label("money", root, {760, 140}, {36, y}, size, "");
    IconBefore(money, "Icons", "coin", {size * 1.1f, size * 1.1f});
    return money;
}

PopUIBase* BuildRewardCoin(Transform* canvas, GameObject* bg) {
    GameObject* root = DialogRoot(canvas, "rewardCoin", {920, 900}, "Great catch!");
    auto* d = AddDialog<rewardCoin>(root);
    // The amount carries its coin in its text (the "c" the coin font draws).
    d->money = Label("money", &root->transform(), {840, 140}, {0, 200}, 80, "");
    d->money->font = ui_parts::kCoinFont;
    VideoPays(d, &root->transform(), 80, "x3 with a video:");
    VideoButton(d, &root->transform(), "doubleClick", {0, -90}, "x3");
    d->click = Btn("click", &root->transform(), {420, 130}, {0, -290}, kPlain, "Collect");
    d->bg = bg;
    d->Bind();
    return d;
}

PopUIBase* BuildRewardCash(Transform* canvas) {
    const Vector2 size{920, 860};
    GameObject* root = DialogRoot(canvas, "rewardCash", size, "Cash prize");
    auto* d = AddDialog<rewardCash>(root);
    d->money = Label("money", &root->transform(), {760, 160}, {40, 130}, 90, "");
    IconBefore(d->money.get(), "Icons", "cash", {110, 110});
    VideoButton(d, &root->transform(), "click", {0, -150}, nullptr);
    d->closs = ui_parts::CloseButton("closs", &root->transform(), size);
    d->Bind();
    return d;
}

// Its buttons lie above the upgrade panel of the main screen, so a tap meant for the card that
// lands after it has gone cannot buy an upgrade.
PopUIBase* BuildNewFish(Transform* canvas) {
    GameObject* root = DialogRoot(canvas, "NewFish", {920, 1100}, "New fish!");
    auto* d = AddDialog<NewFish>(root);
    d->icon = Panel("icon", &root->transform(), {420, 260}, {0, 300}, Color::white());
    d->icon->preserveAspect = true;
    engine::Image* rare = Panel("rare", &root->transform(), {160, 70}, {300, 410}, kGold);
    Dress(rare, ui_parts::Sprite("UI", "badge_rare"));
    rare->type = engine::Image::Type::Simple;
    rare->gameObject()->SetActive(false);
    d->rare = rare->gameObject();
    d->fishName = Label("fishName", &root->transform(), {840, 90}, {0, 135}, 56, "");
    d->money = Amount(&root->transform(), 45, 60);
    VideoPays(d, &root->transform(), -40, "x10 with a video:");
    VideoButton(d, &root->transform(), "doubleClick", {0, -150}, "x10");
    d->click = Btn("click", &root->transform(), {420, 130}, {0, -310}, kPlain, "Collect");
    d->Bind();
    return d;
}

PopUIBase* BuildOffline(Transform* canvas) {
    const Vector2 size{920, 900};
    GameObject* root = DialogRoot(canvas, "Offline", size, "While you were away");
    auto* d = AddDialog<Offline>(root);
    d->money = Amount(&root->transform(), 200, 80);
    VideoPays(d, &root->transform(), 80, "x3 with a video:");
    VideoButton(d, &root->transform(), "doubleClick", {0, -90}, "x3");
    d->click = Btn("click", &root->transform(), {420, 130}, {0, -290}, kPlain, "Collect");
    d->closs = ui_parts::CloseButton("closs", &root->transform(), size);
    d->Bind();
    return d;
}

/// What a video-only dialog shows above its button.
enum class Offer { Coins, GoldHook, Energy };

template <class T>
PopUIBase* BuildVideoOnly(Transform* canvas, const std::string& name, const std::string& title,
                          const std::string& body, Offer offer) {
    const Vector2 size{880, 760};
    GameObject* root = DialogRoot(canvas, name, size, title);
    auto* d = AddDialog<T>(root);
    Transform* tr = &root->transform();
    Label("body", tr, {780, 120}, {0, 180}, 44, body);
    switch (offer) {
    case Offer::Coins:
        d->money = Amount(tr, 50, 72);
        break;
    case Offer::GoldHook:
        Panel("goldhook", tr, {140, 140}, {0, 20}, Color::white())->sprite =
            ui_parts::Sprite("Icons", "goldhook");
        break;
    case Offer::Energy: {
        engine::Text* refill = Label("refill", tr, {400, 110}, {40, 60}, 72, "+10");
        IconBefore(refill, "Icons", "energy", {90, 90});
        // The countdown to the next refill that comes by itself.
        engine::Text* words = Label("timerWords", tr, {560, 70}, {-200, -45}, 38, "+10 more by itself in");
        words->color = kFaded;
        words->alignment = engine::TextAnchor::MiddleRight;
        words->horizontalOverflow = engine::Text::HorizontalWrapMode::Overflow;
        engine::Text* timer = Label("timerpop", tr, {220, 70}, {200, -45}, 44, "");
        timer->alignment = engine::TextAnchor::MiddleLeft;
        if (PowerSystem* power = canvas->gameObject()->scene().FindObjectOfType<PowerSystem>(true))
            power->timerpop = timer;
        break;
    }
    }
    VideoButton(d, tr, "click", {0, -190}, nullptr);
    d->closs = ui_parts::CloseButton("closs", tr, size);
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
    d->money = Amount(&root->transform(), 30, 72);
    d->click = Btn("click", &root->transform(), {420, 130}, {0, -180}, kPlain, "Exchange");
    d->closs = ui_parts::CloseButton("closs", &root->transform(), size);
    d->Bind();
    return d;
}

PopUIBase* BuildRateUs(Transform* canvas) {
    const Vector2 size{920, 820};
    GameObject* root = DialogRoot(canvas, "RateUs", size, "Enjoying Tidewick?");
    auto* d = AddDialog<RateUs>(root);
    for (int k = 0; k < kStars; ++k) {
        const std::string n = std::to_string(k + 1);
        engine::Button* star = Btn("star" + n, &root->transform(), {140, 140}, {(k - 2) * 160.0f, 80},
                                   Color{0.4f, 0.4f, 0.5f, 1}, "");
        engine::Image* filledImage = Panel("start" + n, star->transform(), {140, 140}, {}, kGold);
        // The icons' empty and full stars in place of the plain squares, when the art exists.
        if (const engine::Sprite* empty = ui_parts::Sprite("Icons", "star_empty")) {
            engine::Image* frame = star->GetComponent<engine::Image>();
            frame->sprite = empty;
            frame->color = Color::white();
        }
        if (const engine::Sprite* full = ui_parts::Sprite("Icons", "star")) {
            filledImage->sprite = full;
            filledImage->color = Color::white();
        }
        GameObject* filled = filledImage->gameObject();
        filledImage->raycastTarget = false;
        filled->SetActive(false);
        d->btnStars.push_back(star);
        d->starts.push_back(filled);
    }
    GameObject* hand = nullptr;
    if (const engine::Sprite* art = ui_parts::Sprite("Icons", "hand")) {
        engine::Image* picture =
            Panel("guideHand", &root->transform(), {140, 140}, {260, -20}, Color::white());
        picture->sprite = art;
        picture->raycastTarget = false;
        hand = picture->gameObject();
    } else {
        hand = Label("guideHand", &root->transform(), {200, 100}, {320, -30}, 60, "<-")->gameObject();
    }
    d->guideHand = hand;
    d->btnSubmit = Btn("btnSubmit", &root->transform(), {420, 130}, {0, -230}, kPlain, "Submit");
    d->btnClose = ui_parts::CloseButton("btnClose", &root->transform(), size);
    d->storeUrl = page_addresses::kStore;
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
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const float x = (i % 2 == 0) ? -215.0f : 215.0f;
        const float y = (i < 2) ? 170.0f : -240.0f;
        engine::Button* card =
            Btn("card" + std::to_string(i), &root->transform(), kCardSize, {x, y}, kGold, "");
        engine::Image* face = card->GetComponent<engine::Image>();
        face->sprite = pictures[i];
        face->type = engine::Image::Type::Simple;
        face->color = Color::white();
        Label("name", card->transform(), {kCardSize.x, 60}, {0, -kCardSize.y / 2 - 40}, 40,
              kGiftCards[i].caption);
        const int index = static_cast<int>(i);
        RedeemUI* owner = wallet;
        card->onClick.AddListener([owner, index] { owner->ShowRedeem2(index); });
    }
    wallet->Bind();
    root->SetActive(false);
    list.push_back({PopUIEnum::crash, wallet});

    const Vector2 pageSize{960, 1000};
    GameObject* page = DialogRoot(canvas, "RedeemUI2", pageSize, "Gift card");
    auto* card = AddDialog<RedeemUI2>(page);
    card->Icon = Panel("Icon", &page->transform(), {620, 396}, {0, 120}, Color::white());
    card->Icon->preserveAspect = true;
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

GameObject* MakeRow(Transform* parent) {
    GameObject* row = GameObject::Create("SumEffParam", parent);
    engine::RectTransform::Of(row)->Place({0.5f, 0.5f}, kRowSize);
    auto* param = row->AddComponent<SumEffParam>();
    // A dark plate under the row keeps its number legible over the bright sea and sky.
    engine::Image* plate = Panel("plate", &row->transform(), kRowSize, {}, kPanel);
    Dress(plate, ui_parts::Sprite("UI", "panel_dark"));
    plate->raycastTarget = false;
    param->fishImg = Panel("fishImg", &row->transform(), {120, 100}, {-250, 0}, Color::white());
    param->fishImg->preserveAspect = true;
    param->money = Label("money", &row->transform(), {300, 100}, {-40, 0}, 52, "");
    param->money->color = Color::white();
    param->money->outline.enabled = true;
    param->money->outline.color = kOutline;
    // The ribbon is drawn whole: its ends need 130 units each.
    engine::Image* extraPlate = Panel("extraGo", &row->transform(), {300, 90}, {230, 0}, kGold);
    Dress(extraPlate, ui_parts::Sprite("UI", "ribbon"));
    GameObject* extra = extraPlate->gameObject();
    param->extraTxt = Label("extraTxt", &extra->transform(), {160, 70}, {0, 6}, 36, "");
    param->extraTxt->color = Color::white();
    param->extraTxt->outline.enabled = true;
    param->extraTxt->outline.color = kOutline;
    param->extraGo = extra;
    row->SetActive(false);
    return row;
}

GameObject* MakeEndEffect(Transform* parent) {
    GameObject* effect = GameObject::Create(kEndEffectTemplate, parent);
    engine::RectTransform::Of(effect)->Place({0.5f, 0.5f}, {340, 340});
    engine::Image* burst = effect->AddComponent<engine::Image>();
    burst->color = kGold;
    if (const engine::Sprite* art = ui_parts::Sprite("Effects", "star_burst")) {
        burst->sprite = art;
        burst->color = Color::white();
    }
    effect->GetComponent<engine::Image>()->raycastTarget = false;
    effect->AddComponent<AutoDeactivate>()->seconds = kEffectTime;
    return effect;
}

void BuildTally(engine::Scene& scene) {
    engine::Templates::Register("SumEffParam", MakeRow);
    engine::Templates::Register(kEndEffectTemplate, MakeEndEffect);

    GameObject* canvas = scene.CreateObject("SumUI");
    canvas->AddComponent<engine::Canvas>()->sortingOrder = kTallyCanvasOrder;
    // The tally's object stands where its total is: each row's burst shows there, behind it.
    GameObject* holder = Node("SumEff", &canvas->transform(), {0.5f, 0.5f}, {1080, 1920}, {0, -250});
    auto* sum = holder->AddComponent<SumEff>();
    GameObject* rows = Node("rows", &holder->transform(), {0.5f, 0.5f}, {700, 600}, {0, 350});
    sum->parent = rows;
    // An opaque dark plate under the gold total: it reads at more than 4.5:1 over any water.
    engine::Image* totalPlate = Panel("totalPlate", &holder->transform(), {900, 150}, {}, kInk);
    Dress(totalPlate, ui_parts::Sprite("UI", "bar_frame"));
    totalPlate->raycastTarget = false;
    totalPlate->gameObject()->SetActive(false);
    sum->moneyBack = totalPlate->gameObject();
    GameObject* total = Node("total", &holder->transform(), {0.5f, 0.5f}, {880, 140});
    engine::Text* money = total->AddComponent<engine::Text>();
    money->fontSize = 80;
    money->font = ui_parts::kCoinFont;
    money->color = kGold;
    money->alignment = engine::TextAnchor::MiddleCenter;
    money->outline.enabled = true;
    money->outline.color = kOutline;
    money->raycastTarget = false;
    sum->money = money;
    engine::AnimatorController& c = total->AddComponent<engine::Animator>()->EditController();
    c.AddClip("idle", 0.1f);
    c.AddClip("pulse", 0.2f).Scale("", {{0, {1.2f, 1.2f, 1}}, {0.2f, {1, 1, 1}}});
    c.AddState("Idle", "idle");
    c.AddState("Pulse", "pulse");
    c.AddTrigger("Enter");
    c.AddAnyStateTransition("Pulse").When("Enter");
    c.AddTransition("Pulse", "Idle").ExitTime(1);
    sum->moneyAni = total->GetComponent<engine::Animator>();
    total->SetActive(false);
    // Four places over the water, under the boat: a row shows 1 s and one comes every 0.3 s.
    sum->rowPlaces = {{0, 200}, {0, 65}, {0, -70}, {0, -205}};
    // A tap anywhere hurries a long tally; the hint says so.
    GameObject* hint = Node("hurryHint", &holder->transform(), {0.5f, 0.5f}, {620, 100}, {0, -150});
    engine::Image* hintPlate = Panel("plate", &hint->transform(), {620, 100}, {}, kPanel);
    Dress(hintPlate, ui_parts::Sprite("UI", "panel_dark"));
    hintPlate->raycastTarget = false;
    engine::Text* hintText = Label("Text", &hint->transform(), {580, 90}, {}, 44, "Tap to speed up");
    hintText->color = Color::white();
    hintText->outline.enabled = true;
    hintText->outline.color = kOutline;
    hint->SetActive(false);
    sum->hurryHint = hint;
    // Over the whole screen, whatever its shape.
    GameObject* hurry = Node("hurry", &holder->transform(), {0.5f, 0.5f}, {4000, 6000});
    hurry->AddComponent<engine::Image>()->color = Color::clear();
    sum->hurry = hurry->AddComponent<engine::Button>();
    sum->hurry->transition = engine::Selectable::Transition::None;
    hurry->SetActive(false);
    sum->param = SumEffParam::kTemplateName;
    sum->endEffect = kEndEffectTemplate;
    sum->sumLerp = kSumLerp;
    sum->interval = kInterval;
    sum->sumInterval = kSumInterval;

    auto* chain = holder->AddComponent<SumSystem>();
    // The steps that read the haul come before the reset that clears it; the four dialogs
    // report back, the map check and the reset do not.
    chain->SumPopList = {
        {0, {&SumSystem::RewardCoin}, true}, {1, {&SumSystem::GetItem}, true},
        {2, {&SumSystem::RewardCash}, true}, {3, {&SumSystem::ShowRateUs}, true},
        {4, {&SumSystem::CheckMap}, false},  {5, {&SumSystem::ReSetGame}, false},
    };
}

GameObject* BuildRewardBox(engine::Scene& scene) {
    GameObject* canvas = scene.CreateObject("RewardBoxUI");
    canvas->AddComponent<engine::Canvas>()->sortingOrder = kBoxCanvasOrder;
    GameObject* holder = scene.CreateObject("BoxManager", &canvas->transform());
    engine::RectTransform::Of(holder)->Stretch();
    auto* box = holder->AddComponent<BoxManager>();
    engine::Button* button = Btn("box", &holder->transform(), {180, 180}, {0, 0}, kGold, "Gift");
    engine::RectTransform::Of(button->gameObject())->Place({1, 0.5f}, {180, 180}, {-130, 300});
    button->gameObject()->SetActive(false);
    box->self = button->gameObject();
    box->btn = button;
    return canvas;
}

void RegisterResets() {
    engine::StaticResets::Add("RateUs", [] { RateUs::Rated = false; });
    engine::StaticResets::Add("RedeemUI", [] { RedeemUI::spIndex = 0; });
    engine::StaticResets::Add("rewardCoinData", [] { rewardCoinData::money = 0; });
    engine::StaticResets::Add("BoxCoinData", [] { BoxCoinData::money = 0; });
    engine::StaticResets::Add("RedeemUIData", [] { RedeemUIData::Reset(); });
}

} // namespace

void BuildDialogs(engine::Scene& scene) {
    RegisterResets();
    BuildTally(scene);
    GameObject* boxCanvas = BuildRewardBox(scene);

    GameObject* canvas = scene.CreateObject("Dialogs");
    canvas->AddComponent<engine::Canvas>()->sortingOrder = kDialogCanvasOrder;
    Transform* under = &canvas->transform();
    // The layer dims and blocks the screens below; the dialogs are its siblings, so one that
    // is up stays usable when a closing one switches the layer off.
    GameObject* layer = Node("PopUI", under, {0.5f, 0.5f}, {1080, 1920});
    engine::RectTransform::Of(layer)->Stretch();
    layer->AddComponent<engine::Image>()->color = kDim;
    layer->SetActive(false);
    // Under every dialog too: it keeps taps off the screens while a dialog is up without the
    // layer and for a moment after the last one has gone (DialogTapGuard).
    GameObject* shield = Node("TapShield", under, {0.5f, 0.5f}, {1080, 1920});
    engine::RectTransform::Of(shield)->Stretch();
    shield->AddComponent<engine::Image>()->color = Color::clear();
    shield->SetActive(false);
    // Over every dialog for a moment after one appears.
    GameObject* armShield = Node("ArmShield", under, {0.5f, 0.5f}, {1080, 1920});
    engine::RectTransform::Of(armShield)->Stretch();
    armShield->AddComponent<engine::Image>()->color = Color::clear();
    armShield->SetActive(false);
    auto* guard = canvas->AddComponent<DialogTapGuard>();
    guard->shield = shield;
    guard->armShield = armShield;
    guard->layer = layer;
    guard->shade = kDim;

    std::vector<PopUIListC> list;
    auto add = [&list](PopUIEnum id, PopUIBase* dialog) {
        dialog->gameObject()->SetActive(false);
        list.push_back({id, dialog});
    };
    // The payout hides the reward box, which would sit over it.
    add(PopUIEnum::rewardCoin, BuildRewardCoin(under, boxCanvas));
    add(PopUIEnum::rewardCash, BuildRewardCash(under));
    add(PopUIEnum::newFish, BuildNewFish(under));
    add(PopUIEnum::offline, BuildOffline(under));
    add(PopUIEnum::BoxCoin,
        BuildVideoOnly<BoxCoin>(under, "BoxCoin", "Treasure box", "Watch a video for", Offer::Coins));
    add(PopUIEnum::goldHook,
        BuildVideoOnly<GoldHook>(under, "GoldHook", "Golden hook", "Every fish of your next cast is gold",
                                 Offer::GoldHook));
    add(PopUIEnum::repower, BuildVideoOnly<RePower>(under, "RePower", "Out of energy",
                                                    "A video refills your energy", Offer::Energy));
    add(PopUIEnum::bottle, BuildBottle(under));
    add(PopUIEnum::cash2coin, BuildCash2Coin(under));
    add(PopUIEnum::rateUs, BuildRateUs(under));
    BuildWallet(under, list);

    GameObject* managerObject = GameObject::Create("PopUIManager", under);
    // Inactive until its registry is set, so the registry is built from the full list.
    managerObject->SetActive(false);
    auto* manager = managerObject->AddComponent<PopUIManager>();
    manager->self = layer;
    manager->popUIList = std::move(list);
    managerObject->SetActive(true);
}

} // namespace game
