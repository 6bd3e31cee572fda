/*
 * Supplies outlined and dark labels, a dialog frame and a scrolling column, all made from the
 * ui_parts helpers. DialogFrame joins several of them: it makes the root, panel, title and close
 * button, adds the open and close animation and returns the root inactive. ScrolledColumn returns
 * the inner column, which is where the caller puts the entries, while the viewport around it clips
 * and scrolls them.
 */
#include "game/scene/DialogParts.h"

#include "game/scene/CloseButton.h"
#include "game/scene/UiParts.h"
#include "game/ui/dialogs/PopUIBase.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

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
                      LabelDef def, std::string_view text) {
    // `def` is a copy, so the caller's stays as it was. Only the colour and outline are replaced;
    // the font size and best-fit settings pass through.
    def.color = kCaption;
    def.outline = kShadow;
    return Label(name, parent, anchor, size, pos, def, text);
}

engine::Text* Caption(std::string_view name, Transform* parent, Vector2 anchor, Vector2 size, Vector2 pos,
                      int fontSize, std::string_view text) {
    return Caption(name, parent, anchor, size, pos, LabelDef{.fontSize = fontSize}, text);
}

engine::Text* Ink(std::string_view name, Transform* parent, Vector2 anchor, Vector2 size, Vector2 pos,
                  LabelDef def, std::string_view text) {
    // Unlike Caption, this leaves the outline of `def` in force.
    def.color = kInk;
    return Label(name, parent, anchor, size, pos, def, text);
}

engine::Text* Ink(std::string_view name, Transform* parent, Vector2 anchor, Vector2 size, Vector2 pos,
                  int fontSize, std::string_view text) {
    return Ink(name, parent, anchor, size, pos, LabelDef{.fontSize = fontSize}, text);
}

void DialogAnimator(GameObject* root) {
    engine::AnimatorController& c = root->AddComponent<engine::Animator>()->EditController();
    // The dialog overshoots before it settles: 0.7 at the start, 1.05 at 0.2 * 0.7 = 0.14 seconds,
    // and full size at 0.2.
    c.AddClip("open", kOpenTime)
        .Scale("", {{0, {0.7f, 0.7f, 1}}, {kOpenTime * 0.7f, {1.05f, 1.05f, 1}}, {kOpenTime, {1, 1, 1}}});
    // Closing swells to 1.05 over the first 30 percent of the time, then shrinks to half size. The
    // keys are fractions of kAniTime, so they follow it when it changes.
    c.AddClip("close", PopUIBase::kAniTime)
        .Scale("", {{0, {1, 1, 1}},
                    {PopUIBase::kAniTime * 0.3f, {1.05f, 1.05f, 1}},
                    {PopUIBase::kAniTime, {0.5f, 0.5f, 1}}});
    c.AddState("Open", "open");
    c.AddState("Closs", "close");
    c.AddTrigger("Closs");
    // Closing may interrupt the opening, but a second trigger does not restart a close already
    // running.
    c.AddAnyStateTransition("Closs").When("Closs").CanTransitionToSelf(false);
}

GameObject* DialogFrame(Transform* parent, const char* name, Vector2 size, const char* title,
                        engine::Button** close) {
    GameObject* root = Rect(name, parent, kCentre, {1080, 1920})->gameObject();
    engine::Image* frame =
        Picture("panel", &root->transform(), kCentre, size, {}, Sprite("UI", "panel_header"),
                Sprite("UI", "panel_header") ? Color::white() : Color{0.11f, 0.25f, 0.42f, 1});
    frame->type = engine::Image::Type::Sliced;
    // The panel takes the taps that land between its widgets.
    frame->raycastTarget = true;
    // One line clear of the close button: a long title is set smaller rather than run under it.
    Caption("title", &root->transform(), kCentre, {TitleWidth(size.x), 84},
            {0, size.y / 2 - kTitleBandMiddle}, LabelDef{.fontSize = kTitleSize, .bestFitMin = kCaptionSize},
            title);
    *close = CloseButton("closs", &root->transform(), size);
    DialogAnimator(root);
    root->SetActive(false);
    return root;
}

engine::RectTransform* ScrolledColumn(Transform* parent, const char* name, Vector2 size, Vector2 pos,
                                      float spacing, const engine::RectOffset& padding, GameObject** view) {
    engine::RectTransform* viewport = Rect(name, parent, kCentre, size, pos);
    // Invisible, but still a target for touches, so a drag that starts in a gap between entries
    // scrolls too.
    viewport->gameObject()->AddComponent<engine::Image>()->color = Color::clear();
    viewport->gameObject()->AddComponent<engine::RectMask2D>();
    engine::RectTransform* column = Rect("content", &viewport->gameObject()->transform(), {0.5f, 1}, {});
    // The anchors span the viewport's top edge, so a zero sizeDelta makes the column exactly as
    // wide as the viewport. With the pivot at the top, added height extends downwards and the
    // first entry stays in place.
    column->anchorMin = {0, 1};
    column->anchorMax = {1, 1};
    column->pivot = {0.5f, 1};
    column->sizeDelta = {0, 0};
    column->anchoredPosition = {0, 0};
    auto* layout = column->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
    layout->spacing = spacing;
    layout->padding = padding;
    layout->childControlWidth = true;
    layout->childControlHeight = true;
    // Entries keep their preferred height instead of sharing out spare room.
    layout->childForceExpandHeight = false;
    // The column's height follows its content: three entries of 100, 20 apart, with 10 of padding
    // above and below, make 300 + 40 + 20 = 360. In a viewport 300 high, 60 of that is left to
    // scroll.
    column->gameObject()->AddComponent<engine::ContentSizeFitter>()->verticalFit =
        engine::ContentSizeFitter::FitMode::PreferredSize;
    auto* scroll = viewport->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->content = column;
    scroll->horizontal = false;
    if (view) *view = viewport->gameObject();
    return column;
}

} // namespace game::dialog_parts
