/*
 * Creates the common pieces of the game's UI: placed objects, pictures, labels, buttons and small
 * scale animations. The visible pieces start from the same placed object and add their component
 * to it, so size, anchor and position are handled in one spot. Sprites come from the generated
 * atlases and may be null, which the builders accept. The animators get their whole controller in
 * code, so no animation asset is needed.
 */
#include "game/scene/UiParts.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/Atlases.h"
#include "engine/render/PictureFonts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>

namespace game::ui_parts {

namespace {
constexpr float kPulseSeconds = 0.2f;
}

const engine::Sprite* Sprite(std::string_view atlas, std::string_view name) {
    const std::string atlasName = "Atlases/" + std::string(atlas);
    // A missing atlas ends the search here, before a sprite is asked of it.
    if (!engine::Atlases::Get(atlasName)) return nullptr;
    return engine::Atlases::GetSprite(atlasName, name);
}

engine::RectTransform* Rect(std::string_view name, engine::Transform* parent, engine::Vector2 anchor,
                            engine::Vector2 size, engine::Vector2 position) {
    engine::GameObject* object = engine::GameObject::Create(std::string(name), parent);
    engine::RectTransform* rect = engine::RectTransform::Of(object);
    rect->Place(anchor, size, position);
    return rect;
}

engine::Image* Picture(std::string_view name, engine::Transform* parent, engine::Vector2 anchor,
                       engine::Vector2 size, engine::Vector2 position, const engine::Sprite* sprite,
                       engine::Color color) {
    // The object is placed first and the image added to it; deleting the object therefore removes
    // both.
    engine::Image* image =
        Rect(name, parent, anchor, size, position)->gameObject()->AddComponent<engine::Image>();
    image->sprite = sprite;
    image->color = color;
    image->raycastTarget = false;
    return image;
}

// The coin sprite is looked up at the moment of this call, so a call made before the icons' atlas
// can be read passes a null sprite to the font.
void DefineCoinFont() { engine::PictureFonts::Add(kCoinFont, "", 'c', Sprite("Icons", "coin")); }

engine::Text* Label(std::string_view name, engine::Transform* parent, engine::Vector2 anchor,
                    engine::Vector2 size, engine::Vector2 position, const LabelDef& def,
                    std::string_view text) {
    engine::Text* label =
        Rect(name, parent, anchor, size, position)->gameObject()->AddComponent<engine::Text>();
    label->SetText(text);
    label->font.assign(def.font);
    label->fontSize = def.fontSize;
    label->alignment = def.alignment;
    label->horizontalOverflow =
        def.wrap ? engine::Text::HorizontalWrapMode::Wrap : engine::Text::HorizontalWrapMode::Overflow;
    // With fontSize 40 and bestFitMin 24 the text may be set anywhere from 24 to 40; with
    // bestFitMin 0 it stays at 40 whatever the box.
    if (def.bestFitMin > 0) {
        label->resizeTextForBestFit = true;
        label->resizeTextMinSize = def.bestFitMin;
        label->resizeTextMaxSize = def.fontSize;
    }
    label->color = def.color;
    // An unset outline leaves the text component's own outline settings untouched.
    if (def.outline) {
        label->outline.enabled = true;
        label->outline.color = *def.outline;
    }
    label->raycastTarget = false;
    return label;
}

engine::Text* Label(std::string_view name, engine::Transform* parent, engine::Vector2 anchor,
                    engine::Vector2 size, engine::Vector2 position, int fontSize, std::string_view text) {
    // Only the size differs from a default LabelDef, so a change to those defaults also reaches
    // every label made through this overload.
    return Label(name, parent, anchor, size, position, LabelDef{.fontSize = fontSize}, text);
}

engine::Button* PressButton(std::string_view name, engine::Transform* parent, engine::Vector2 anchor,
                            engine::Vector2 size, engine::Vector2 position, const engine::Sprite* sprite) {
    engine::GameObject* object = Rect(name, parent, anchor, size, position)->gameObject();
    engine::Image* image = object->AddComponent<engine::Image>();
    image->sprite = sprite;
    // Slicing keeps the picture's borders at their size while the middle stretches, so one sprite
    // serves buttons of different sizes. Without a sprite there are no borders to keep, and the
    // image type is left alone.
    if (sprite) image->type = engine::Image::Type::Sliced;
    // Unlike Picture, the image's raycastTarget is not turned off: the button needs it to receive
    // taps.
    return object->AddComponent<engine::Button>();
}

engine::Animator* TriggerAnimator(engine::Transform* object, std::string_view trigger) {
    engine::Animator* animator = object->gameObject()->AddComponent<engine::Animator>();
    engine::AnimatorController& controller = animator->EditController();
    controller.AddClip("still", 0);
    // The scale goes from 1 at 0 s to 1.08 at 0.1 s and back to 1 at 0.2 s. Starting and ending at
    // 1 keeps the object from jumping as the state is entered or left.
    controller.AddClip("pulse", kPulseSeconds)
        .Scale("", {{0, {1, 1, 1}}, {kPulseSeconds / 2, {1.08f, 1.08f, 1}}, {kPulseSeconds, {1, 1, 1}}});
    controller.AddState("Idle", "still");
    // The state carries the trigger's name, so a trigger called "Idle" would clash with the
    // resting state.
    controller.AddState(std::string(trigger), "pulse");
    controller.AddTrigger(std::string(trigger));
    // Reachable from any state, so the trigger does not depend on the animator being back in Idle.
    controller.AddAnyStateTransition(trigger).When(trigger);
    controller.AddTransition(trigger, "Idle").ExitTime(1);
    return animator;
}

engine::Animator* BoolAnimator(engine::Transform* object, std::string_view parameter) {
    engine::Animator* animator = object->gameObject()->AddComponent<engine::Animator>();
    engine::AnimatorController& controller = animator->EditController();
    controller.AddClip("off", 0);
    // Twice the trigger pulse's length: 1 at 0 s, 1.1 at 0.2 s and 1 again at 0.4 s. The equal
    // first and last keys let the swelling repeat without a jump.
    controller.AddClip("on", kPulseSeconds * 2, true)
        .Scale("", {{0, {1, 1, 1}}, {kPulseSeconds, {1.1f, 1.1f, 1}}, {kPulseSeconds * 2, {1, 1, 1}}});
    controller.AddState("Off", "off");
    controller.AddState("On", "on");
    controller.AddBool(std::string(parameter));
    // The two transitions test opposite values of one bool, so the state follows the parameter
    // both ways and needs no exit time.
    controller.AddTransition("Off", "On").When(parameter);
    controller.AddTransition("On", "Off").WhenNot(parameter);
    return animator;
}

} // namespace game::ui_parts
