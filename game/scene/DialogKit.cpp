/*
 * Makes the widgets of the pop-up dialogs in layers: Node places an object, Panel and Label put an
 * image or text on it, and Btn, DialogRoot, VideoButton and the amount helpers combine these. A
 * builder calls DialogRoot first, adds its dialog component to the returned root, then hangs
 * widgets on it. VideoButton and VideoPays also store what they make in the dialog's fields. Art
 * is optional for buttons and panels: without a sprite, they keep their plain colour.
 */
#include "game/scene/DialogKit.h"

#include "game/scene/UiParts.h"
#include "game/ui/dialogs/LeadingIcon.h"
#include "game/ui/dialogs/RewardDialog.h"
#include "game/ui/dialogs/VideoDialog.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game::dialog_kit {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;

constexpr float kOpenTime = 0.2f;      // the dialogs' opening motion, seconds
// In a dialog 860 high the title's centre lies at 860 / 2 - 70 = 360 above the middle.
constexpr float kTitleBandMiddle = 70; // below a dialog's top edge: the middle of its title band

/// The interface kit's picture for a button of that colour, or none (then the plain colour shows).
const engine::Sprite* ButtonArt(Color color) {
    const struct {
        Color color;
        const char* sprite;
    } kit[] = {{kPlain, "btn_green"}, {kVideo, "btn_orange"}, {kGold, "btn_yellow"}};
    for (const auto& entry : kit) {
        // The colour serves as the key and must equal the constant, so a slightly different shade
        // gets no picture.
        if (entry.color == color) return ui_parts::Sprite("UI", entry.sprite);
    }
    return nullptr;
}

} // namespace

GameObject* Node(const std::string& name, Transform* parent, Vector2 anchor, Vector2 size, Vector2 pos) {
    GameObject* go = GameObject::Create(name, parent);
    engine::RectTransform::Of(go)->Place(anchor, size, pos);
    return go;
}

engine::Image* Panel(const std::string& name, Transform* parent, Vector2 size, Vector2 pos, Color color) {
    // Anchored at the parent's centre, so `pos` is an offset from there, with y growing upwards.
    // Label does the same.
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
    // A caption lying on a button would otherwise take the tap meant for it.
    label->raycastTarget = false;
    return label;
}

void Dress(engine::Image* image, const engine::Sprite* sprite) {
    // Leaves the image as it was, so a button without art still shows in its own colour.
    if (!sprite) return;
    image->sprite = sprite;
    image->type = engine::Image::Type::Sliced;
    // The image's colour multiplies the sprite's, so anything but white would tint the art.
    image->color = Color::white();
}

engine::Button* Btn(const std::string& name, Transform* parent, Vector2 size, Vector2 pos, Color color,
                    const std::string& caption) {
    engine::Image* image = Panel(name, parent, size, pos, color);
    Dress(image, ButtonArt(color));
    engine::Button* button = image->gameObject()->AddComponent<engine::Button>();
    // An empty caption makes no text object at all; the gift cards and VideoButton then add their
    // own content to the button.
    if (!caption.empty()) {
        // White words with a dark edge read on the green, orange and yellow buttons alike.
        engine::Text* words = Label("Text", image->transform(), size, {}, 48, caption);
        words->color = Color::white();
        words->outline.enabled = true;
        words->outline.color = kOutline;
    }
    return button;
}

GameObject* DialogRoot(Transform* canvas, const std::string& name, Vector2 size, const std::string& title) {
    // The root covers the whole 1080 by 1920 layout and only the panel has `size`, so widgets
    // placed on the root count from the middle of the panel.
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
    // The last key falls at the clip's full length, both taken from PopUIBase::kAniTime, so a
    // change of that time keeps the shrink complete.
    c.AddClip("close", PopUIBase::kAniTime)
        .Scale("", {{0, {1, 1, 1}}, {PopUIBase::kAniTime, {0.6f, 0.6f, 1}}});
    c.AddState("Open", "open");
    c.AddState("Closs", "close");
    c.AddTrigger("Closs");
    // Starting from any state lets a dialog close even while it is still opening. Barring the
    // transition to itself keeps a repeated trigger from restarting the shrink.
    c.AddAnyStateTransition("Closs").When("Closs").CanTransitionToSelf(false);
    // Hidden before the dialog's component is added: its Awake belongs to its first showing.
    root->SetActive(false);
    return root;
}

engine::Image* IconBefore(engine::Text* label, const char* atlas, const char* sprite, Vector2 size) {
    // The icon is a child of the label, so it moves and hides with it. It starts at the label's
    // centre, and LeadingIcon is given the label whose text it has to stand before.
    engine::Image* icon = Panel(std::string(sprite) + "Icon", label->transform(), size, {}, Color::white());
    icon->sprite = ui_parts::Sprite(atlas, sprite);
    icon->preserveAspect = true;
    icon->raycastTarget = false;
    icon->gameObject()->AddComponent<LeadingIcon>()->label = label;
    return icon;
}

void VideoButton(VideoDialog* dialog, Transform* root, const std::string& name, Vector2 pos,
                 const char* times) {
    engine::Button* ad = Btn(name, root, {580, 160}, pos, kVideo, "");
    Transform* tr = ad->transform();
    // Across the 580-wide button, whose edges are at -290 and 290, the picture spans -276 to -200,
    // the multiplier -190 to -50 and the amount 35 to 285. The 64-wide coin has the 85 units
    // between the last two.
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
        // Here the picture ends at -178 and the words' box begins at -170.
        Panel("video", tr, {84, 84}, {-220, 4}, Color::white())->sprite = ui_parts::Sprite("Icons", "video");
        engine::Text* words = Label("Text", tr, {420, 110}, {40, 4}, 48, "Watch video");
        words->color = Color::white();
        words->outline.enabled = true;
        words->outline.color = kOutline;
    }
    dialog->adButton = ad->gameObject();
    // The marker has the button's size and place but hangs on the root, not on the button, so it
    // can show while the button is switched off.
    GameObject* loading =
        Label("loadingVideoGo", root, {580, 160}, pos, 40, "Loading video...")->gameObject();
    loading->SetActive(false);
    dialog->loadingVideoGo = loading;
    // The object's name also chooses the field: only "doubleClick" fills the second button, and
    // every other name goes to `click`.
    if (name == "doubleClick") {
        dialog->doubleClick = ad;
    } else {
        dialog->click = ad;
    }
}

// The words are right-aligned and end at -230 + 210 = -20, and the amount is left-aligned from 240
// - 170 = 70. The 90 units between them take the 56-wide coin.
void VideoPays(RewardDialog* dialog, Transform* root, float y, const char* words) {
    engine::Text* say = Label("videoPays", root, {420, 80}, {-230, y}, 40, words);
    say->alignment = engine::TextAnchor::MiddleRight;
    say->color = kFaded;
    dialog->moneyx3_02 = Label("moneyx3_02", root, {340, 80}, {240, y}, 48, "");
    dialog->moneyx3_02->alignment = engine::TextAnchor::MiddleLeft;
    IconBefore(dialog->moneyx3_02.get(), "Icons", "coin", {56, 56});
}

engine::Text* Amount(Transform* root, float y, int size) {
    engine::Text* money = Label("money", root, {760, 140}, {36, y}, size, "");
    // The coin grows with the font, a tenth larger than the font size.
    IconBefore(money, "Icons", "coin", {size * 1.1f, size * 1.1f});
    return money;
}

} // namespace game::dialog_kit
