/*
 * Turns pointer events and the interactable flag into one of four looks and shows it on the target
 * graphic. The pointer handlers record two flags and call ApplyState, which derives the state and
 * writes a tint or sprite when it differs from the one last shown. LateUpdate repeats that call,
 * so a change made by code or by a CanvasGroup shows without any event.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {

bool Selectable::IsInteractable() const {
    return interactable && CanvasGroup::AllowsInteraction(gameObject());
}

Selectable::State Selectable::currentState() const {
    // The order of the tests is the priority. A press counts only while the pointer is inside, so
    // sliding off a held widget shows Normal and sliding back shows Pressed again.
    if (!IsInteractable()) return State::Disabled;
    if (isPointerDown_ && isPointerInside_) return State::Pressed;
    if (isPointerInside_) return State::Highlighted;
    return State::Normal;
}

void Selectable::Awake() {
    UiBehaviour::Awake();
    if (!targetGraphic) targetGraphic = rectTransform()->graphic();
}

void Selectable::OnEnable() { ApplyState(); }

void Selectable::OnDisable() {
    // Without this a widget disabled in mid-press would come back still pressed.
    isPointerDown_ = false;
    isPointerInside_ = false;
    ApplyState();
}

void Selectable::LateUpdate() { ApplyState(); }

void Selectable::ApplyState() {
    State state = isActiveAndEnabled() ? currentState() : State::Normal;
    // shown_ starts as Normal, so without shownOnce_ a first Normal state would match it and never
    // be painted.
    if (shownOnce_ && state == shown_) return;
    shown_ = state;
    shownOnce_ = true;
    Graphic* target = targetGraphic.get();
    if (!target) return;
    if (transition == Transition::ColorTint) {
        // Entries follow the order of State, which is the index: Pressed is 2 and picks
        // pressedColor.
        const Color* tints[] = {&colors.normalColor, &colors.highlightedColor, &colors.pressedColor,
                                &colors.disabledColor};
        Color c = *tints[static_cast<int>(state)];
        float m = colors.colorMultiplier;
        target->SetTint({c.r * m, c.g * m, c.b * m, c.a * m});
    } else if (transition == Transition::SpriteSwap) {
        if (auto* image = dynamic_cast<Image*>(target)) {
            const Sprite* swaps[] = {nullptr, spriteState.highlightedSprite, spriteState.pressedSprite,
                                     spriteState.disabledSprite};
            image->overrideSprite = swaps[static_cast<int>(state)];
        }
    }
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    isPointerDown_ = true;
    ApplyState();
}

void Selectable::OnPointerUp(PointerEventData&) {
    isPointerDown_ = false;
    ApplyState();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    isPointerInside_ = true;
    ApplyState();
}

void Selectable::OnPointerExit(PointerEventData&) {
    isPointerInside_ = false;
    ApplyState();
}

} // namespace engine
