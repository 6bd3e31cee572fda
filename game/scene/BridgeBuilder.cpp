#include "game/scene/BridgeBuilder.h"

#include "game/bridge/ADLoading.h"
#include "game/bridge/AdController.h"
#include "game/bridge/AnalysisController.h"
#include "game/bridge/CashLoadingManager.h"
#include "game/bridge/CrossAndroid.h"
#include "game/bridge/FackAF.h"
#include "game/bridge/FetchDelivery.h"
#include "game/bridge/PostAndGetIcon.h"
#include "game/scene/HostOverlayBuilder.h"
#include "game/scene/UiParts.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/StaticResets.h"
#include "engine/render/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using ui_parts::Label;
using ui_parts::Picture;
using ui_parts::PressButton;
using ui_parts::Rect;

// Scene values of the group, in one place.
constexpr int kOverlayCanvasOrder = 200; // over the dialogs and the hints
const Color kShade{0, 0, 0, 0.6f};
const Color kPanel{0.12f, 0.2f, 0.32f, 0.95f};
const Color kOutline{0.02f, 0.06f, 0.16f, 0.9f};
constexpr Vector2 kPanelSize{680, 340};
constexpr int kFontSize = 48;
// The phone offer sits on the main screen's left edge, under the top bar.
constexpr Vector2 kPhoneAnchor{0, 1};
constexpr Vector2 kPhoneSize{160, 160};
constexpr Vector2 kPhonePosition{110, -380};

// A full-screen shade that swallows taps, with a dark plate and its words.
GameObject* Overlay(std::string_view name, Transform* parent, std::string_view words) {
    engine::RectTransform* shade = Rect(name, parent, {0.5f, 0.5f}, {0, 0});
    shade->Stretch();
    GameObject* root = shade->gameObject();
    engine::Image* blocker = root->AddComponent<engine::Image>();
    blocker->color = kShade;
    blocker->raycastTarget = true;
    const engine::Sprite* plate = ui_parts::Sprite("UI", "panel_dark");
    engine::Image* panel = Picture("panel", &root->transform(), {0.5f, 0.5f}, kPanelSize, {0, 0}, plate,
                                   plate ? Color::white() : kPanel);
    panel->type = engine::Image::Type::Sliced;
    engine::Text* text =
        Label("Text", &root->transform(), {0.5f, 0.5f}, {kPanelSize.x - 40, 120}, {0, 60}, kFontSize, words);
    text->outline.enabled = true;
    text->outline.color = kOutline;
    root->SetActive(false);
    return root;
}

GameObject* Stretched(std::string_view name, Transform* parent) {
    engine::RectTransform* rect = Rect(name, parent, {0.5f, 0.5f}, {0, 0});
    rect->Stretch();
    return rect->gameObject();
}

void RegisterResets() {
    engine::StaticResets::Add("CrossAndroid", [] { CrossAndroid::Reset(); });
    engine::StaticResets::Add("AdController", [] { AdController::Reset(); });
    engine::StaticResets::Add("AnalysisController", [] { AnalysisController::Reset(); });
    engine::StaticResets::Add("FackAF", [] { FackAF::isFackAF = false; });
}

} // namespace

void BuildBridge(engine::Scene& scene) {
    RegisterResets();
    RegisterHostOverlay();
    GameObject* canvasObject = scene.CreateObject("AdCanvas");
    canvasObject->AddComponent<engine::Canvas>()->sortingOrder = kOverlayCanvasOrder;
    Transform* canvas = &canvasObject->transform();

    GameObject* general = Stretched("ADLoading", canvas);
    ADLoading* loading = general->AddComponent<ADLoading>();
    loading->loadingObj = Overlay("loadingObj", &general->transform(), "Loading video...");
    loading->failObj = Overlay("failObj", &general->transform(), "The video failed to load");
    loading->closs = PressButton("closs", &loading->loadingObj->transform(), {0.5f, 0.5f}, {300, 130},
                                 {0, -75}, ui_parts::Sprite("UI", "btn_red"));
    Label("Text", &loading->closs->gameObject()->transform(), {0.5f, 0.5f}, {280, 110}, {0, 4},
          ui_parts::LabelDef{.fontSize = 44, .outline = kOutline}, "Cancel");

    GameObject* cash = Stretched("CashLoadingManager", canvas);
    CashLoadingManager* cashLoading = cash->AddComponent<CashLoadingManager>();
    cashLoading->adLoading = Overlay("adLoading", &cash->transform(), "Loading video...");
    cashLoading->adLoadingBack = Overlay("adLoadingBack", &cash->transform(), "Back to the game");
    cashLoading->adFail = Overlay("adFail", &cash->transform(), "No video right now, try later");

    // The main screen shows the phone offer to non-organic players and places its button.
    GameObject* phoneCanvas = scene.CreateObject("PhoneCanvas");
    phoneCanvas->AddComponent<engine::Canvas>()->sortingOrder = 1;
    GameObject* phone = Stretched("PostAndGetIcon", &phoneCanvas->transform());
    PostAndGetIcon* offer = phone->AddComponent<PostAndGetIcon>();
    // A round button like the other menu buttons; the phone is its picture until the host's
    // icon has been downloaded in its place.
    offer->button = PressButton("btnPhone", &phone->transform(), kPhoneAnchor, kPhoneSize, kPhonePosition,
                                ui_parts::Sprite("UI", "btn_round_orange"));
    offer->button->GetComponent<engine::Image>()->type = engine::Image::Type::Simple;
    offer->icon = Picture("icon", &offer->button->gameObject()->transform(), {0.5f, 0.5f}, {104, 104}, {0, 4},
                          ui_parts::Sprite("Icons", "phone"), Color{1, 1, 1, 1});
    offer->icon->preserveAspect = true;
    // Downloads are taken in by an object that is never hidden.
    scene.CreateObject("FetchDelivery")->AddComponent<FetchDelivery>();

    // The attribution developer switch: off in the shipped scene.
    scene.CreateObject("FackAF")->AddComponent<FackAF>()->isAF = false;
}

} // namespace game
