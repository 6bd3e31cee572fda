#include "game/scene/DialogParts.h"

#include "game/scene/CloseButton.h"
#include "game/scene/UiParts.h"
#include "game/ui/dialogs/PopUIBase.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game::dialog_parts {

namespace {

using namespace ui_parts;
using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;

constexpr Vector2 kCentre{0.5f, 0.5f};
constexpr float kTitleBandMiddle = 70; // below a dialog's top edge: the middle of its title band
constexpr float kOpenTime = 0.2f;
const Color kCaption{1, 1, 1, 1};
const Color kShadow{0.02f, 0.1f, 0.2f, 0.85f};
const Color kInk{0.13f, 0.2f, 0.36f, 1};

} // namespace

engine::Text* Caption(std::string_view name, Transform* parent, Vector2 anchor, Vector2 size, Vector2 pos,
                      int fontSize, std::string_view text) {
    engine::Text* label = Label(name, parent, anchor, size, pos, fontSize, text);
    label->color = kCaption;
    label->outline.enabled = true;
    label->outline.color = kShadow;
    return label;
}

engine::Text* Ink(std::string_view name, Transform* parent, Vector2 anchor, Vector2 size, Vector2 pos,
                  int fontSize, std::string_view text) {
    engine::Text* label = Label(name, parent, anchor, size, pos, fontSize, text);
    label->color = kInk;
    return label;
}

void DialogAnimator(GameObject* root) {
    engine::AnimatorController& c = root->AddComponent<engine::Animator>()->EditController();
    c.AddClip("open", kOpenTime)
        .Scale("", {{0, {0.7f, 0.7f, 1}}, {kOpenTime * 0.7f, {1.05f, 1.05f, 1}}, {kOpenTime, {1, 1, 1}}});
    c.AddClip("close", PopUIBase::kAniTime)
        .Scale("", {{0, {1, 1, 1}},
                    {PopUIBase::kAniTime * 0.3f, {1.05f, 1.05f, 1}},
                    {PopUIBase::kAniTime, {0.5f, 0.5f, 1}}});
    c.AddState("Open", "open");
    c.AddState("Closs", "close");
    c.AddTrigger("Closs");
    c.AddAnyStateTransition("Closs").When("Closs").CanTransitionToSelf(false);
}

GameObject* DialogFrame(Transform* parent, const char* name, Vector2 size, const char* title,
                        engine::Button** close) {
    GameObject* root = Rect(name, parent, kCentre, {1080, 1920})->gameObject();
    engine::Image* frame =
        Picture("panel", &root->transform(), kCentre, size, {}, Sprite("UI", "panel_header"),
                Sprite("UI", "panel_header") ? Color::white() : Color{0.11f, 0.25f, 0.42f, 1});
    frame->type = engine::Image::Type::Sliced;
    frame->raycastTarget = true;
    // One line clear of the close button: a long title is set smaller rather than run under it.
    engine::Text* heading = Caption("title", &root->transform(), kCentre, {TitleWidth(size.x), 84},
                                    {0, size.y / 2 - kTitleBandMiddle}, kTitleSize, title);
    heading->resizeTextForBestFit = true;
    heading->resizeTextMinSize = kCaptionSize;
    heading->resizeTextMaxSize = kTitleSize;
    *close = CloseButton("closs", &root->transform(), size);
    DialogAnimator(root);
    root->SetActive(false);
    return root;
}

} // namespace game::dialog_parts
