/*
 * Builds the object tree of the host's overlay and registers its maker under the overlay's
 * template name. The maker puts a canvas and a HostOverlay component on one root, then adds three
 * full-screen shades, each holding its own words and buttons. Pointers to the parts a caller has
 * to show, fill or listen to are stored in the component as they are made. All three panels are
 * left inactive, so a new overlay shows nothing until one of them is switched on.
 */
#include "game/scene/HostOverlayBuilder.h"

#include "game/bridge/HostOverlay.h"
#include "game/scene/UiParts.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/render/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string_view>

namespace game {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;

// The host's overlays lie over everything the game draws.
constexpr int kHostCanvasOrder = 300;
// Alpha 0.85 lets 15% of the game show through; the phone offer swaps this for a lighter shade.
const Color kShade{0, 0, 0, 0.85f};
const Color kPanel{0.95f, 0.95f, 0.97f, 1};
const Color kInk{0.13f, 0.2f, 0.36f, 1};           // dark words on the light panel
const Color kInkOutline{0.03f, 0.08f, 0.2f, 0.9f}; // around white words

// The rect starts at the centre with no size and Stretch() then fits it to the parent, so it
// covers any screen without a size given here. The image is what receives the taps, which keeps
// them from the game below.
GameObject* Shade(std::string_view name, Transform* parent) {
    engine::RectTransform* rect = ui_parts::Rect(name, parent, {0.5f, 0.5f}, {0, 0});
    rect->Stretch();
    engine::Image* image = rect->gameObject()->AddComponent<engine::Image>();
    image->color = kShade;
    image->raycastTarget = true;
    return rect->gameObject();
}

// The words get a box of 320x110 inside the 340x130 face, leaving 10 units on each side, and sit 4
// units above its middle.
engine::Button* LabelledButton(std::string_view name, Transform* parent, Vector2 position,
                               std::string_view words, const char* face = "btn_blue") {
    const engine::Sprite* art = ui_parts::Sprite("UI", face);
    engine::Button* button = ui_parts::PressButton(name, parent, {0.5f, 0.5f}, {340, 130}, position, art);
    // Without art the button is an untextured image, so it gets a flat blue to stay visible under
    // the white words. The fallback is the same for each face: a missing green or red one also
    // turns blue.
    if (!art) button->GetComponent<engine::Image>()->color = Color{0.3f, 0.5f, 0.9f, 1};
    engine::Text* text = ui_parts::Label("Text", &button->gameObject()->transform(), {0.5f, 0.5f}, {320, 110},
                                         {0, 4}, 44, words);
    text->color = Color::white();
    text->outline.enabled = true;
    text->outline.color = kInkOutline;
    return button;
}

// Needs an active scene when it runs and returns null without one. Each panel is switched off only
// after its children are made and stored.
GameObject* MakeHostOverlay(Transform* parent) {
    engine::Scene* scene = engine::Scene::Active();
    if (!scene) return nullptr;
    GameObject* root = scene->CreateObject("DesktopHost", parent);
    root->AddComponent<engine::Canvas>()->sortingOrder = kHostCanvasOrder;
    auto* overlay = root->AddComponent<HostOverlay>();
    Transform* canvas = &root->transform();

    overlay->videoPanel = Shade("hostVideo", canvas);
    overlay->videoText = ui_parts::Label("Text", &overlay->videoPanel->transform(), {0.5f, 0.5f}, {800, 300},
                                         {0, 120}, 72, "Video ad");
    overlay->videoSkip = LabelledButton("btnSkip", &overlay->videoPanel->transform(), {0, -200}, "Skip");
    overlay->videoPanel->SetActive(false);

    overlay->adPanel = Shade("hostInterstitial", canvas);
    overlay->adText = ui_parts::Label("Text", &overlay->adPanel->transform(), {0.5f, 0.5f}, {800, 300},
                                      {0, 120}, 64, "Advertisement");
    overlay->adClose = LabelledButton("btnCloseAd", &overlay->adPanel->transform(), {0, -200}, "Close");
    overlay->adPanel->SetActive(false);

    // The phone offer looks like the game's dialogs: a panel with its title band, the phone,
    // the offer's words and two buttons.
    const Vector2 panelSize{820, 720};
    // May be null when the sprite is missing; the panel below then takes a plain light colour
    // instead.
    const engine::Sprite* panelArt = ui_parts::Sprite("UI", "panel_header");
    // Over a shade that takes every tap, as the host's own windows do.
    overlay->phonePanel = Shade("hostPhone", canvas);
    // Overrides the 0.85 that Shade() has just set.
    overlay->phonePanel->GetComponent<engine::Image>()->color = Color{0, 0, 0, 0.6f};
    Transform* phone = &overlay->phonePanel->transform();
    // White leaves the art's own colours unchanged, while kPanel stands in as the whole look when
    // there is no art.
    engine::Image* panel = ui_parts::Picture("panel", phone, {0.5f, 0.5f}, panelSize, {0, 0}, panelArt,
                                             panelArt ? Color::white() : kPanel);
    panel->type = engine::Image::Type::Sliced;
    panel->raycastTarget = true;
    // The height is 720 / 2 - 70 = 290, which is 70 units below the panel's top edge; it follows
    // panelSize if that changes.
    engine::Text* title = ui_parts::Label("title", phone, {0.5f, 0.5f}, {600, 84}, {0, panelSize.y / 2 - 70},
                                          56, "Phone offer");
    title->color = Color::white();
    title->outline.enabled = true;
    title->outline.color = kInkOutline;
    ui_parts::Picture("phone", phone, {0.5f, 0.5f}, {170, 170}, {0, 110}, ui_parts::Sprite("Icons", "phone"));
    overlay->phoneText = ui_parts::Label("Text", phone, {0.5f, 0.5f}, {720, 120}, {0, -40}, 44);
    overlay->phoneText->color = kInk;
    // The two buttons stand 360 apart and are 340 wide, so 20 units remain between them.
    overlay->phoneLuck = LabelledButton("btnLuck", phone, {-180, -230}, "Try luck", "btn_green");
    overlay->phoneClose = LabelledButton("btnClosePhone", phone, {180, -230}, "Close", "btn_red");
    overlay->phonePanel->SetActive(false);
    return root;
}

} // namespace

// Hands over the function itself without calling it, so no scene is needed at this point, only
// when the template is used.
void RegisterHostOverlay() { engine::Templates::Register(HostOverlay::kTemplateName, MakeHostOverlay); }

} // namespace game
