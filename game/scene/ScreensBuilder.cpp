#include "game/scene/ScreensBuilder.h"

#include "game/data/GameData.h"
#include "game/data/MapData.h"
#include "game/economy/SkillControl.h"
#include "game/scene/DialogParts.h"
#include "game/scene/SeaNames.h"
#include "game/scene/UiParts.h"
#include "game/ui/dialogs/PopUIManager.h"
#include "game/ui/screens/About.h"
#include "game/ui/screens/CanvasFit.h"
#include "game/ui/screens/Map.h"
#include "game/ui/screens/MapManager.h"
#include "game/ui/screens/MapParam.h"
#include "game/ui/screens/PageAddresses.h"
#include "game/ui/screens/Setting.h"
#include "game/ui/screens/UIManager.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <array>
#include <string>

namespace game {

namespace {

using namespace ui_parts;
using namespace dialog_parts;
using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;

// Scene values of the group, in one place (canvas units of the 1080x1920 reference).
constexpr Vector2 kTopLeft{0, 1};
constexpr Vector2 kTopRight{1, 1};
constexpr Vector2 kCentre{0.5f, 0.5f};
constexpr Vector2 kMenuButton{150, 150};
constexpr Vector2 kMenuIcon{100, 100};
constexpr float kMenuX = 105; // centre of the side columns from the screen's edge
// Centres of the side columns' items, down from the top edge (the top bar takes 200).
constexpr std::array<float, 4> kLeftColumn = {300, 520, 760, 1010};
constexpr std::array<float, 4> kRightColumn = {300, 520, 740, 960};
constexpr float kCaptionGap = 100; // from a menu button's centre to its caption's centre
constexpr float kSkyHeight = 30;   // metres of sky above the water line
constexpr float kSeaTop = 40;      // metres of the map's sea shown below the water line
constexpr float kBackdropWidth = 30;
constexpr int kMaps = MapData::max + 1;
const char* const kVersion = "Version 1.0.0";
const Color kLockedTint{0.35f, 0.4f, 0.5f, 1};
const Color kFaded{0.3f, 0.33f, 0.42f, 1};

/// A round button with an icon and a caption under it, in a side column.
engine::Button* MenuButton(const char* name, Transform* parent, Vector2 anchor, float x, float y,
                           const char* colour, const char* icon, const char* caption) {
    engine::Button* button = PressButton(name, parent, anchor, kMenuButton, {x, y},
                                         Sprite("UI", std::string("btn_round_") + colour));
    engine::Image* image = button->GetComponent<engine::Image>();
    image->type = engine::Image::Type::Simple;
    Transform* tr = &button->gameObject()->transform();
    Picture("icon", tr, kCentre, kMenuIcon, {0, 4}, Sprite("Icons", icon));
    Caption("caption", tr, kCentre, {200, 48}, {0, -kCaptionGap}, kCaptionSize, caption);
    return button;
}

/// Moves an object another group built into the layout of the side columns.
void PlaceOther(engine::Scene& scene, const char* path, Vector2 anchor, Vector2 position, Vector2 size = {}) {
    const std::string p(path);
    const std::size_t slash = p.find('/');
    GameObject* root = scene.Find(p.substr(0, slash));
    Transform* tr = root ? &root->transform() : nullptr;
    if (tr && slash != std::string::npos) tr = tr->Find(p.substr(slash + 1).c_str());
    if (!tr) {
        engine::Log::Error("Screens: nothing to place at " + p);
        return;
    }
    engine::RectTransform* rect = engine::RectTransform::Of(tr->gameObject());
    rect->Place(anchor, size.x > 0 ? size : rect->sizeDelta.get(), position);
}

/// A red dot at a button's top right corner.
GameObject* Reminder(const char* name, engine::Button* button) {
    engine::Image* dot = Picture(name, &button->gameObject()->transform(), kTopRight, {48, 48}, {-14, -14},
                                 Sprite("UI", "dot_red"),
                                 Sprite("UI", "dot_red") ? Color::white() : Color{0.9f, 0.15f, 0.1f, 1});
    dot->gameObject()->SetActive(false);
    return dot->gameObject();
}

/// A switch row of the settings: icon, name and the on/off pictures on its button.
engine::Button* SwitchRow(Transform* parent, const char* name, float y, const char* iconOn,
                          const char* iconOff, const char* text, engine::Ref<GameObject>& on,
                          engine::Ref<GameObject>& off) {
    Transform* row =
        &Picture(std::string(name) + "Row", parent, kCentre, {760, 170}, {0, y}, Sprite("UI", "panel_inset"))
             ->gameObject()
             ->transform();
    row->gameObject()->GetComponent<engine::Image>()->type = engine::Image::Type::Sliced;
    engine::Image* onIcon =
        Picture(std::string(name) + "IconOn", row, {0, 0.5f}, {110, 110}, {90, 0}, Sprite("Icons", iconOn));
    engine::Image* offIcon =
        Picture(std::string(name) + "IconOff", row, {0, 0.5f}, {110, 110}, {90, 0}, Sprite("Icons", iconOff));
    Ink("name", row, {0, 0.5f}, {300, 70}, {320, 0}, kBodySize, text);
    engine::Button* button = PressButton(name, row, {1, 0.5f}, {200, 130}, {-130, 0}, nullptr);
    button->GetComponent<engine::Image>()->color = Color::clear();
    button->transition = engine::Selectable::Transition::None;
    Transform* tr = &button->gameObject()->transform();
    engine::Image* onPicture =
        Picture(std::string(name) + "On", tr, kCentre, {180, 96}, {}, Sprite("UI", "toggle_on"));
    engine::Image* offPicture =
        Picture(std::string(name) + "Off", tr, kCentre, {180, 96}, {}, Sprite("UI", "toggle_off"));
    // The row's icon follows the switch with its picture.
    onPicture->gameObject()->transform().SetParent(tr, false);
    onIcon->gameObject()->transform().SetParent(&onPicture->gameObject()->transform(), true);
    offIcon->gameObject()->transform().SetParent(&offPicture->gameObject()->transform(), true);
    on = onPicture->gameObject();
    off = offPicture->gameObject();
    return button;
}

engine::Button* LinkButton(const char* name, Transform* parent, Vector2 pos, const char* icon,
                           const char* text) {
    engine::Button* button = PressButton(name, parent, kCentre, {360, 130}, pos, Sprite("UI", "btn_blue"));
    Transform* tr = &button->gameObject()->transform();
    Picture("icon", tr, {0, 0.5f}, {80, 80}, {60, 4}, Sprite("Icons", icon));
    Caption("Text", tr, kCentre, {240, 70}, {40, 4}, 40, text);
    return button;
}

void BuildSetting(Transform* dialogs) {
    engine::Button* close = nullptr;
    GameObject* root = DialogFrame(dialogs, "Setting", {900, 1180}, "Settings", &close);
    Transform* tr = &root->transform();
    auto* dialog = root->AddComponent<Setting>();
    dialog->self = root;
    dialog->ani = root->GetComponent<engine::Animator>();
    dialog->closs = close;
    dialog->music =
        SwitchRow(tr, "music", 300, "music_on", "music_off", "Music", dialog->musicOn, dialog->musicoOff);
    dialog->sound =
        SwitchRow(tr, "sound", 110, "sound_on", "sound_off", "Sound", dialog->soundOn, dialog->soundOff);

    GameObject* about = Rect("About", tr, kCentre, {800, 480}, {0, -290})->gameObject();
    Transform* at = &about->transform();
    Picture("divider", at, kCentre, {760, 8}, {0, 210}, Sprite("UI", "divider"));
    auto* links = about->AddComponent<About>();
    links->GP = LinkButton("GP", at, {-190, 110}, "store", "Rate");
    links->FB = LinkButton("FB", at, {190, 110}, "social", "Follow");
    links->PP = LinkButton("PP", at, {-190, -40}, "policy", "Privacy");
    links->TOS = LinkButton("TOS", at, {190, -40}, "info", "Terms");
    links->storeUrl = page_addresses::kStore;
    links->FBUrl = page_addresses::kSocial;
    links->PPUrl = page_addresses::kPrivacy;
    links->TOSURl = page_addresses::kTerms;
    links->VersionTxt = Ink("VersionTxt", at, kCentre, {600, 50}, {0, -170}, kCaptionSize, kVersion);

    root->SetActive(false);
    if (PopUIManager* pop = PopUIManager::Instance()) {
        pop->Register(PopUIEnum::setting, dialog);
    } else {
        engine::Log::Error("Screens: no dialog manager for the settings");
    }
}

Map* BuildMapDialog(Transform* canvas, MapManager* maps) {
    engine::Button* close = nullptr;
    GameObject* root = DialogFrame(canvas, "Map", {940, 1400}, "Seas", &close);
    Transform* tr = &root->transform();
    auto* dialog = root->AddComponent<Map>();
    dialog->self = root;
    dialog->ani = root->GetComponent<engine::Animator>();
    dialog->closs = close;
    for (int i = 0; i < kMaps; ++i) {
        const float y = 390 - i * 270.0f;
        const std::string n = std::to_string(i);
        Transform* card = &Picture("mapCard" + n, tr, kCentre, {820, 240}, {0, y}, Sprite("UI", "card"))
                               ->gameObject()
                               ->transform();
        card->gameObject()->GetComponent<engine::Image>()->type = engine::Image::Type::Sliced;
        // A window on the sea: its water, a far and a near row of its shores, a school.
        engine::Transform* preview =
            Picture("preview", card, {0, 0.5f}, {200, 200}, {120, 0}, Sprite("Sea" + n, "bg"))->transform();
        const struct {
            const char* art;
            Vector2 size, position;
        } window[] = {
            {"layer2_a", {200, 200}, {}}, {"layer3_a", {200, 200}, {}}, {"bgfish_0", {110, 55}, {0, -10}}};
        for (const auto& piece : window) {
            if (const engine::Sprite* art = Sprite("Sea" + n, piece.art))
                Picture(piece.art, preview, kCentre, piece.size, piece.position, art);
        }
        Ink("name", card, kCentre, {420, 70}, {70, 55}, kBodySize, kSeaNames[static_cast<std::size_t>(i)]);
        engine::Image* tipArt = Picture("tip", card, kCentre, {820, 240}, {}, Sprite("UI", "card_locked"),
                                        Sprite("UI", "card_locked") ? Color::white() : kLockedTint);
        // Its frame keeps its width however long the card is.
        tipArt->type = engine::Image::Type::Sliced;
        GameObject* tip = tipArt->gameObject();
        Picture("lock", &tip->transform(), {0, 0.5f}, {100, 100}, {120, 0}, Sprite("Icons", "lock"));
        Ink("lockedName", &tip->transform(), kCentre, {420, 70}, {70, 55}, kBodySize,
            kSeaNames[static_cast<std::size_t>(i)])
            ->color = kFaded;
        // Dark on the light locked card.
        Ink("hint", &tip->transform(), kCentre, {520, 60}, {70, -40}, kCaptionSize,
            "Reach the bottom to unlock");
        GameObject* unlock =
            Picture("unlock", card, {1, 0.5f}, {80, 80}, {-70, 60}, Sprite("Icons", "check"))->gameObject();
        unlock->SetActive(false);
        engine::Button* go =
            PressButton("btnMap" + n, card, kCentre, {280, 130}, {140, -50}, Sprite("UI", "btn_green"));
        Caption("Text", &go->gameObject()->transform(), kCentre, {260, 70}, {0, 4}, 44, "Sail");
        go->gameObject()->SetActive(false);
        // Across the foot of the sea's window, so the sail button beside it stays in sight.
        GameObject* now =
            Picture("now", card, {0, 0.5f}, {216, 80}, {128, -72}, Sprite("UI", "ribbon"))->gameObject();
        Caption("Text", &now->transform(), kCentre, {180, 52}, {0, 4}, 32, "Here");
        now->SetActive(false);

        auto* param = card->gameObject()->AddComponent<MapParam>();
        param->id = i;
        param->mapManager = maps;
        param->button = go;
        param->now = now;
        param->unlock = unlock;
        param->tip = tip;
        maps->mapParam.push_back(param);
    }
    root->SetActive(false);
    return dialog;
}

/// The sky and the first screen of water of one map, behind the boat on the main screen.
GameObject* SeaBackground(engine::Scene& scene, int map) {
    // The sea begins at the boat's water line.
    const engine::GameObject* boat = scene.Find("Player");
    const float zeroY = boat ? boat->transform().position().y : 0;
    GameObject* root = scene.CreateObject("MapBG" + std::to_string(map));
    const std::string atlas = "Sea" + std::to_string(map);
    auto layer = [&](const char* name, const char* sprite, float top, float height, int order) {
        const engine::Sprite* art = Sprite(atlas, sprite);
        if (!art) return;
        GameObject* go = GameObject::Create(name, &root->transform());
        auto* renderer = go->AddComponent<engine::SpriteRenderer>(art);
        renderer->sortingLayer = engine::SortingLayers::Background;
        renderer->sortingOrder = order;
        const Vector2 size = art->size();
        go->transform().SetLocalScale({kBackdropWidth / size.x, height / size.y, 1});
        // Placed by the sprite's pivot: its centre for the gradients.
        go->transform().SetPosition({0, top - height * (1 - art->pivot.y), 0});
    };
    // The sky covers whatever lies above the water line; the sea lies behind
    // the backdrop and shows where the backdrop does not reach.
    layer("sky", "sky", zeroY + kSkyHeight, kSkyHeight, 1);
    layer("surface", "surface", zeroY + 0.3f, 0.6f, 2);
    layer("sea", "bg", zeroY, kSeaTop, -12);
    layer("rays", "rays", zeroY, 12, -11);
    root->SetActive(false);
    return root;
}

} // namespace

void BuildScreens(engine::Scene& scene) {
    GameObject* mainScreen = scene.Find("MainScreen");
    GameObject* dialogs = scene.Find("Dialogs");
    if (!mainScreen || !dialogs) {
        engine::Log::Error("Screens: the main screen and the dialogs come first");
        return;
    }
    Transform* screen = &mainScreen->transform();

    // Inactive while its references are set: its Awake binds the buttons.
    GameObject* managerObject = scene.CreateObject("UIManager");
    managerObject->SetActive(false);
    UIManager* ui = managerObject->AddComponent<UIManager>();
    ui->mainUI = mainScreen;
    ui->gamingUI = scene.Find("Gaming");
    // The round's display shows from the first cast on.
    if (GameObject* gaming = ui->gamingUI.get()) gaming->SetActive(false);

    // The side columns, top down. Buttons other groups build are placed here too, so the
    // columns are laid out in one place.
    ui->setting =
        MenuButton("setting", screen, kTopLeft, kMenuX, -kLeftColumn[0], "blue", "settings", "Settings");
    ui->map = MenuButton("map", screen, kTopLeft, kMenuX, -kLeftColumn[1], "blue", "map", "Seas");
    PlaceOther(scene, "OfflinePanel", kTopLeft, {170, -kLeftColumn[2]});
    ui->archive =
        MenuButton("archive", screen, kTopLeft, kMenuX, -kLeftColumn[3], "purple", "book", "Fish book");

    // The cash balance on the top bar is the wallet's button (the cash element).
    if (engine::Transform* cash = screen->Find("TopBar/crash")) {
        ui->crash = cash->gameObject()->GetComponent<engine::Button>();
        ui->cash = cash->gameObject();
    }
    ui->rankListBtn =
        MenuButton("rankListBtn", screen, kTopRight, -kMenuX, -kRightColumn[0], "yellow", "trophy", "Top");
    ui->rankList = ui->rankListBtn->gameObject();
    PlaceOther(scene, "BoxManager/box", kTopRight, {-kMenuX, -kRightColumn[1]});
    ui->btnMount =
        MenuButton("btnMount", screen, kTopRight, -kMenuX, -kRightColumn[2], "blue", "boat", "Boats");
    if (GameObject* offer = scene.Find("PostAndGetIcon")) {
        // On the main screen's canvas, so it goes with the main screen during a round.
        if (engine::Transform* phone = offer->transform().Find("btnPhone")) {
            phone->SetParent(screen, false);
            ui->phoneButton = phone->gameObject();
            PlaceOther(scene, "MainScreen/btnPhone", kTopRight, {-kMenuX, -kRightColumn[3]}, kMenuButton);
            Caption("caption", phone, kCentre, {200, 48}, {0, -kCaptionGap}, kCaptionSize, "Offer");
        }
    }

    // Organic players see the angler's trophies where the leaderboard would be: a small
    // display case, no button's shape and no caption, so it reads as the boat's decoration.
    engine::Image* shelf = Picture("organicTrophies", screen, kTopRight, {190, 150},
                                   {-kMenuX, -kRightColumn[0]}, Sprite("UI", "panel_inset"));
    shelf->type = engine::Image::Type::Sliced;
    Transform* shelfTr = &shelf->gameObject()->transform();
    Picture("organicMedal", shelfTr, kCentre, {84, 84}, {-42, 4}, Sprite("Icons", "medal_1"));
    Picture("organicStar", shelfTr, kCentre, {84, 84}, {42, 4}, Sprite("Icons", "star"));
    ui->imgList = {shelf->gameObject()};
    ui->firstGuideMount = Reminder("firstGuideMount", ui->btnMount.get());
    ui->newBoatRemind = Reminder("newBoatRemind", ui->btnMount.get());
    ui->newFishRemind = Reminder("newFishRemind", ui->archive.get());

    // The map choice: backgrounds in the world, its dialog over the main screen.
    GameObject* mapObject = scene.CreateObject("MapManager");
    mapObject->SetActive(false);
    auto* maps = mapObject->AddComponent<MapManager>();
    for (int i = 0; i < kMaps; ++i) maps->BGList.push_back(SeaBackground(scene, i));
    maps->skillControl = SkillControl::Instance();
    maps->self = BuildMapDialog(&dialogs->transform(), maps);
    ui->mapManager = maps;
    mapObject->SetActive(true);

    BuildSetting(&dialogs->transform());
    managerObject->SetActive(true);

    scene.CreateObject("CanvasFit")->AddComponent<CanvasFit>();
}

} // namespace game
