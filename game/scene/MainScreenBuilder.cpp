/*
 * Creates the main screen's widgets and connects them to the components that run the economy. The
 * wallet bar and offline panel builders return small structs of pointers, which BuildMainScreen
 * passes on to the systems held by a separate object outside the canvas. The upgrade, start and
 * roulette builders wire their own components. Wherever game components are added, their object is
 * switched off first, filled in, then switched on, so that they start with their references set.
 * The coin bursts are linked by template name instead of by pointer.
 */
#include "game/scene/MainScreenBuilder.h"

#include "game/core/Main.h"
#include "game/core/StartSelectManager.h"
#include "game/economy/MoneyData.h"
#include "game/economy/MoneyManager.h"
#include "game/economy/OfflineSystem.h"
#include "game/economy/PowerSystem.h"
#include "game/economy/Skill2Cash2Coin.h"
#include "game/economy/SkillControl.h"
#include "game/scene/SkeletonJson.h"
#include "game/scene/UiParts.h"
#include "game/ui/screens/RouletteCaption.h"

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <memory>
#include <string>
#include <tuple>

namespace game {

namespace {

using namespace ui_parts;
using engine::Vector2;

// Scene values of the group, in one place (canvas units of the 1080x1920 reference).
constexpr int kMainCanvasOrder = 0;
constexpr int kRouletteCanvasOrder = 30; // over the main screen and the round, under the dialogs
constexpr Vector2 kTop{0.5f, 1};
constexpr Vector2 kBottom{0.5f, 0};
constexpr Vector2 kCentre{0.5f, 0.5f};
constexpr Vector2 kUpgradeSize{300, 300};
constexpr float kPlateHeight = 130; // the top bar's plates; the cash plate is a button
// Buttons 300 wide at this spacing leave 40 units between neighbours; three of them take 3 * 300 +
// 2 * 40 = 980 of the 1080 units.
constexpr float kUpgradeSpacing = 340;
constexpr float kUpgradeY = 430;
constexpr float kPurchaseSeconds = 0.5f;
constexpr int kRouletteSpins = 11; // twelve pictures before the result
constexpr float kRouletteInterval = 0.08f;
constexpr float kRouletteAniTime = 1.0f;
constexpr float kRouletteOffTime = 0.5f;
constexpr Vector2 kSmallBurstSize{120, 120};
constexpr Vector2 kBigBurstSize{260, 260};
// The names serve twice, as the keys RegisterBursts registers and as the strings handed to the
// wallet, so both sides must use these constants.
const char* const kSmallBurst = "CoinEff";
const char* const kBigBurst = "CoinBigEff";
const char* const kStartText = "START";

/// Owns the picture-less skeleton the upgrade buttons play their purchase animation on.
class PurchaseSkeletonHolder : public engine::Component {
public:
    // Stays null if the description could not be read. The animations get only a raw pointer to
    // this data, so it must live as long as they do.
    std::unique_ptr<engine::SkeletonData> data;
};

// Describes a skeleton of one bone in memory, with a still clip named "animation" that lasts
// kPurchaseSeconds, and parses it like a loaded one. The holder component on the owner keeps the
// result, and the returned pointer is only borrowed. On a parse failure the error is logged and
// null is returned.
const engine::SkeletonData* PurchaseSkeleton(engine::GameObject& owner) {
    using nlohmann::json;
    const json description = skeleton_json::Skeleton(
        "upgrade", json::array({skeleton_json::Bone("bone", "", 0, 0)}), json::array(),
        {{"default", json::object()}}, {{"animation", skeleton_json::StillClip(kPurchaseSeconds)}});
    auto* holder = owner.AddComponent<PurchaseSkeletonHolder>();
    std::string error;
    holder->data = engine::SkeletonData::Read(description, "upgrade purchase", error, false);
    if (!holder->data) engine::Log::Error("Purchase skeleton: " + error);
    return holder->data.get();
}

// Makes a canvas at the top level of the scene. The function shares its name with the engine's
// component, which is why the component is written with its namespace here.
engine::GameObject* Canvas(engine::Scene& scene, const char* name, int order) {
    engine::GameObject* root = scene.CreateObject(name);
    engine::RectTransform::Of(root);
    root->AddComponent<engine::Canvas>()->sortingOrder = order;
    return root;
}

// Registers one maker per burst size. The inner function captures the name and size by value
// because it is called long after this function has returned; the name is a pointer to a string
// constant, which stays valid. The sprite is looked up each time a burst is made, not at
// registration.
void RegisterBursts() {
    auto burst = [](const char* name, Vector2 size) {
        engine::Templates::Register(name, [name, size](engine::Transform* parent) {
            engine::Image* coin = Picture(name, parent, kCentre, size, {}, Sprite("Effects", "coin"));
            return coin->gameObject();
        });
    };
    burst(kSmallBurst, kSmallBurstSize);
    burst(kBigBurst, kBigBurstSize);
}

// Carries borrowed pointers from BuildWalletBar to BuildMainScreen; the scene's objects own the
// widgets.
struct WalletBar {
    engine::Text* money = nullptr;
    engine::Text* gold = nullptr;
    engine::Text* energy = nullptr;
    engine::Text* timer = nullptr;
    engine::Animator* coinAni = nullptr;
    engine::GameObject* coinIcon = nullptr;
    engine::Button* cash = nullptr;
};

// The plates are made before the icons and numbers so that these are drawn over them. The cash
// part differs from the other two: its plate is the button itself, and its icon and number are
// children placed from the button's centre.
WalletBar BuildWalletBar(engine::Transform* screen) {
    WalletBar bar;
    engine::Transform* top = &Rect("TopBar", screen, kTop, {1080, 200}, {0, -100})->gameObject()->transform();
    // Dark plates under the counters keep them legible over the bright sky.
    for (const auto& [name, x, w] :
         {std::tuple{"coinPlate", -330.0f, 340.0f}, std::tuple{"energyPlate", 0.0f, 300.0f}}) {
        // From the bar's centre, the coin plate covers -500 to -160 and the energy plate -150 to
        // 150. The cash button further down covers 160 to 500, so 10 units separate neighbours.
        engine::Image* plate =
            Picture(name, top, kCentre, {w, kPlateHeight}, {x, 0}, Sprite("UI", "panel_dark"));
        plate->type = engine::Image::Type::Sliced;
    }
    // This icon and the coin number are anchored to the bar's left edge, unlike the plates. An
    // offset of 90 on a 1080 wide bar is -450 from the centre, which falls inside the coin plate.
    engine::Image* coin = Picture("coinIcon", top, {0, 0.5f}, {90, 90}, {90, 0}, Sprite("Icons", "coin"));
    bar.coinIcon = coin->gameObject();
    bar.coinAni = BoolAnimator(&coin->gameObject()->transform(), "Enter");
    bar.money = Label("money_01", top, {0, 0.5f}, {240, 80}, {270, 0}, 48);
    // The cash balance is the cash wallet's button: a tap on it opens the wallet.
    bar.cash = PressButton("crash", top, kCentre, {340, kPlateHeight}, {330, 0}, Sprite("UI", "panel_dark"));
    engine::Transform* cash = &bar.cash->gameObject()->transform();
    Picture("cashIcon", cash, kCentre, {90, 90}, {-120, 0}, Sprite("Icons", "cash"));
    bar.gold = Label("gold_01", cash, kCentre, {240, 80}, {60, 0}, 48);
    Picture("energyIcon", top, kCentre, {80, 80}, {-110, 20}, Sprite("Icons", "energy"));
    bar.energy = Label("powerCount", top, kCentre, {200, 70}, {30, 20}, 44);
    bar.timer = Label("powerTimer", top, kCentre, {200, 50}, {30, -40}, 36);
    return bar;
}

// Puts the upgrades and the exchange on one panel and fills both from a single table. Each upgrade
// gets a visible button and a transparent twin of the same size and place; the first belongs to
// SkillControl, the second to Skill2Cash2Coin.
SkillControl* BuildUpgradePanel(engine::Transform* screen) {
    engine::GameObject* panel =
        Rect("SkillPanel", screen, kBottom, {1080, 360}, {0, kUpgradeY})->gameObject();
    panel->SetActive(false);
    SkillControl* skills = panel->AddComponent<SkillControl>();
    Skill2Cash2Coin* exchange = panel->AddComponent<Skill2Cash2Coin>();
    skills->Skill2Cash2CoinControl = exchange;
    // One skeleton serves the three effects, and its holder sits on the panel above them. It can
    // be null if reading it failed.
    const engine::SkeletonData* purchase = PurchaseSkeleton(*panel);

    // One row per upgrade. The last six members point at the component fields to fill, so the loop
    // can build a button and store its parts without knowing which upgrade it is.
    struct Slot {
        const char* button;
        const char* icon;
        const char* exchange;
        engine::Ref<engine::Button>* btn;
        engine::Ref<engine::Animator>* btnAni;
        engine::Ref<engine::Text>* levelT;
        engine::Ref<engine::Text>* moneyT;
        engine::Ref<engine::SkeletonAnimation>* ani;
        engine::Ref<engine::Button>* click;
    };
    // A new upgrade needs a row here with its own fields in both components, and the starting x
    // below must change to keep the row centred.
    const Slot slots[] = {
        {"deepBtn", "upgrade_length", "click01", &skills->deepBtn, &skills->btnDeepAni, &skills->deepLevelT,
         &skills->deepMoneyT, &skills->deepAni, &exchange->click01},
        {"fishBtn", "upgrade_capacity", "click02", &skills->fishBtn, &skills->btnFishAni, &skills->fishLevelT,
         &skills->fishMoneyT, &skills->fishAni, &exchange->click02},
        {"offlineBtn", "upgrade_offline", "click03", &skills->offlineBtn, &skills->btnOfflineAni,
         &skills->offlineLevelT, &skills->offlineMoneyT, &skills->offlineAni, &exchange->click03},
    };
    // The buttons land at -340, 0 and 340.
    float x = -kUpgradeSpacing;
    for (const Slot& slot : slots) {
        engine::Button* button = PressButton(slot.button, &panel->transform(), kCentre, kUpgradeSize, {x, 0},
                                             Sprite("UI", "btn_blue"));
        engine::Transform* tr = &button->gameObject()->transform();
        *slot.btn = button;
        *slot.btnAni = TriggerAnimator(tr, "Normal");
        *slot.levelT = Label("LevelT", tr, kTop, {280, 70}, {0, -50}, 44);
        Picture("icon", tr, kCentre, {120, 120}, {0, 5}, Sprite("Icons", slot.icon));
        *slot.moneyT = Label("MoneyT", tr, kBottom, {280, 70}, {0, 50},
                             LabelDef{.fontSize = 44, .font = ui_parts::kCoinFont});
        // An empty child that only carries the purchase animation; the skeleton has no pictures,
        // so nothing is drawn over the button.
        engine::GameObject* effect = engine::GameObject::Create("purchase", tr);
        *slot.ani = effect->AddComponent<engine::SkeletonAnimation>(purchase);
        // Transparent, over the upgrade button, catching the taps of a button the player cannot pay.
        engine::Button* click =
            PressButton(slot.exchange, &panel->transform(), kCentre, kUpgradeSize, {x, 0}, nullptr);
        // The twin has no sprite, so its image would show as a plain rectangle; the clear colour
        // hides it while it still takes taps. It is a sibling made after the upgrade button, which
        // puts it on top.
        click->GetComponent<engine::Image>()->color = engine::Color::clear();
        // A button without a transition keeps its colour when pressed or disabled, so the twin
        // stays invisible.
        click->transition = engine::Selectable::Transition::None;
        *slot.click = click;
        x += kUpgradeSpacing;
    }
    // Both components have all their references by now.
    panel->SetActive(true);
    return skills;
}

// Borrowed pointers again, on their way to OfflineSystem.
struct OfflinePanel {
    engine::Text* money = nullptr;
    engine::Button* btn = nullptr;
    engine::Image* slider = nullptr;
    engine::Animator* sliderAni = nullptr;
    engine::GameObject* sliderParent = nullptr;
};

// Anchored to the screen's left edge at 62% of its height; the centre at 170 and a width of 300
// leave a margin of 20 units. Nearly the whole panel is the collect button, and the clock, the
// amount and the bar are its children. No game component is added here, so the panel need not be
// switched off while it is built.
OfflinePanel BuildOfflinePanel(engine::Transform* screen) {
    OfflinePanel built;
    engine::GameObject* panel = Rect("OfflinePanel", screen, {0, 0.62f}, {300, 260}, {170, 0})->gameObject();
    // The animator sits on the whole panel, although the field is named after the slider.
    built.sliderAni = BoolAnimator(&panel->transform(), "Enter");
    built.btn =
        PressButton("offlineCollect", &panel->transform(), kCentre, {280, 240}, {}, Sprite("UI", "panel"));
    engine::Transform* tr = &built.btn->gameObject()->transform();
    Picture("clock", tr, kTop, {90, 90}, {0, -60}, Sprite("Icons", "clock"));
    built.money = Label("offlineMoney", tr, kCentre, {260, 60}, {0, -20}, 40);
    built.money->color = engine::Color{0.35f, 0.2f, 0.05f, 1}; // dark on the light panel
    // Groups the frame and the fill so that both can be shown or hidden as one.
    built.sliderParent = Rect("sliderParent", tr, kBottom, {240, 36}, {0, 40})->gameObject();
    engine::Transform* sliderTr = &built.sliderParent->transform();
    Picture("frame", sliderTr, kCentre, {240, 36}, {}, Sprite("UI", "bar_frame"));
    // The fill is 8 units smaller than the frame in both directions, which leaves a border of 4 on
    // each side.
    built.slider = Picture("offlineSlider", sliderTr, kCentre, {232, 28}, {}, Sprite("UI", "bar_fill_green"));
    // The fill amount only has an effect on an image of the Filled type; at 0 the bar starts
    // empty.
    built.slider->type = engine::Image::Type::Filled;
    built.slider->fillAmount = 0;
    return built;
}

// The panel stays off until Main has its button.
Main* BuildStartPanel(engine::Transform* screen) {
    engine::GameObject* panel = Rect("StartPanel", screen, kBottom, {1080, 240}, {0, 150})->gameObject();
    panel->SetActive(false);
    Main* main = panel->AddComponent<Main>();
    engine::Button* start =
        PressButton("btnStart", &panel->transform(), kCentre, {600, 160}, {}, Sprite("UI", "btn_green"));
    Label("Text", &start->gameObject()->transform(), kCentre, {560, 140}, {}, 72, kStartText);
    main->btnStart = start;
    panel->SetActive(true);
    return main;
}

// The manager sits on the canvas root, while self is the gold panel below it, so the panel can be
// hidden without switching off the object that carries the manager.
void BuildRoulette(engine::Scene& scene) {
    engine::GameObject* root = Canvas(scene, "StartSelect", kRouletteCanvasOrder);
    root->SetActive(false);
    StartSelectManager* roulette = root->AddComponent<StartSelectManager>();
    engine::Image* back = Picture("StartSelectPanel", &root->transform(), kCentre, {720, 720}, {0, 100},
                                  Sprite("UI", "panel_gold"));
    engine::Transform* panel = &back->gameObject()->transform();
    // Starts without a sprite; the pictures come from the table of selects.
    engine::Image* picture = Picture("selectImage", panel, kCentre, {380, 380}, {0, 50}, nullptr);
    // Keeps an icon that is not square in its proportions inside the 380x380 box.
    picture->preserveAspect = true;
    roulette->self = back->gameObject();
    roulette->image = picture;
    roulette->ani = TriggerAnimator(panel, "Secend");
    roulette->imageAni = TriggerAnimator(&picture->gameObject()->transform(), "Change");
    roulette->selects = {
        {StartSelectEnum::coin, Sprite("Icons", "bonus_coin")},
        {StartSelectEnum::goldFish, Sprite("Icons", "bonus_goldfish")},
        {StartSelectEnum::threeFish, Sprite("Icons", "bonus_threefish")},
        {StartSelectEnum::tenMax, Sprite("Icons", "bonus_tenmax")},
        {StartSelectEnum::giftCard, Sprite("Icons", "giftcard")},
    };
    engine::Text* words = Label("selectText", panel, kCentre, {600, 80}, {0, -215}, 52);
    words->color = engine::Color{0.35f, 0.2f, 0.05f, 1}; // dark on the light panel
    // Gets the same image the roulette changes, so its words can follow the picture without a link
    // to the manager.
    RouletteCaption* caption = back->gameObject()->AddComponent<RouletteCaption>();
    caption->picture = picture;
    caption->label = words;
    // The sprites repeat those in selects above. A bonus added or given another icon there needs
    // the same change here, or its picture has no matching words.
    caption->captions = {
        {Sprite("Icons", "bonus_coin"), "+10% coins"},
        {Sprite("Icons", "bonus_goldfish"), "More gold fish"},
        {Sprite("Icons", "bonus_threefish"), "+3 fish"},
        {Sprite("Icons", "bonus_tenmax"), "+10 m line"},
        {Sprite("Icons", "giftcard"), "A cash bottle!"},
    };
    // Eleven intervals of 0.08 seconds come to 0.88 seconds.
    roulette->intervalCount = kRouletteSpins;
    roulette->intervalTime = kRouletteInterval;
    roulette->aniTime = kRouletteAniTime;
    roulette->offTime = kRouletteOffTime;
    root->SetActive(true);
}

} // namespace

// The widgets come first because the systems at the end take pointers to them. The roulette gets
// its own canvas, so it does not depend on the main screen's canvas being shown.
void BuildMainScreen(engine::Scene& scene) {
    RegisterBursts();
    engine::GameObject* screen = Canvas(scene, "MainScreen", kMainCanvasOrder);
    engine::Transform* tr = &screen->transform();
    const WalletBar bar = BuildWalletBar(tr);
    SkillControl* skills = BuildUpgradePanel(tr);
    const OfflinePanel offline = BuildOfflinePanel(tr);
    BuildStartPanel(tr);
    BuildRoulette(scene);

    // Always active, so the count-up, the energy countdown and the accrual keep running while
    // the main screen is hidden during a round.
    engine::GameObject* systems = scene.CreateObject("EconomySystems");
    // Off until the wallet, energy and offline systems all have their widgets.
    systems->SetActive(false);
    systems->AddComponent<MoneyData>();
    MoneyManager* wallet = systems->AddComponent<MoneyManager>();
    wallet->money_01 = bar.money;
    wallet->gold_01 = bar.gold;
    // Links the wallet to the upgrade panel, which lives under the canvas.
    wallet->skillControl = skills;
    wallet->coinEff = kSmallBurst;
    wallet->coinBigEff = kBigBurst;
    // A burst is placed at the centre of its parent, so under the coin icon it appears right on
    // it.
    wallet->effParent = bar.coinIcon;
    wallet->coinAni = bar.coinAni;
    // Its third label, timerpop, is not set here: BuildRePower finds this component in the scene
    // and hands it over.
    PowerSystem* power = systems->AddComponent<PowerSystem>();
    power->count = bar.energy;
    power->timer = bar.timer;
    OfflineSystem* earnings = systems->AddComponent<OfflineSystem>();
    earnings->money = offline.money;
    earnings->btn = offline.btn;
    earnings->slider = offline.slider;
    earnings->sliderAni = offline.sliderAni;
    earnings->sliderParent = offline.sliderParent;
    // Must stay last, after the final field is assigned.
    systems->SetActive(true);
}

} // namespace game
