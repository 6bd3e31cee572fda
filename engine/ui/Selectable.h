#pragma once

#include "engine/core/Object.h"
#include "engine/render/Color.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UiBehaviour.h"

namespace engine {

class Graphic;
struct Sprite;

/// Base of the widgets the player presses (buttons, toggles, sliders, text fields): the
/// interactable flag and the look of the normal, pressed and disabled states, shown on a
/// target graphic by a colour tint or a sprite swap.
class Selectable : public UiBehaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    enum class Transition { None, ColorTint, SpriteSwap };
    enum class State { Normal, Highlighted, Pressed, Disabled };
    /// Tints multiplied into the target graphic's colour, per state.
    struct ColorBlock {
        Color normalColor = Color::white();
        Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
        Color pressedColor{0.78f, 0.78f, 0.78f, 1};
        Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
        float colorMultiplier = 1;
    };
    /// Pictures shown on the target image per state (nullptr: its own sprite).
    struct SpriteState {
        const Sprite* highlightedSprite = nullptr;
        const Sprite* pressedSprite = nullptr;
        const Sprite* disabledSprite = nullptr;
    };

    /// When false the widget ignores the pointer and shows its disabled look.
    bool interactable = true;
    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    SpriteState spriteState;
    /// The graphic that shows the state; the graphic on the same object when not set.
    Ref<Graphic> targetGraphic;

    /// Interactable, and no CanvasGroup above it says otherwise.
    bool IsInteractable() const;
    /// The state shown now.
    State currentState() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;

protected:
    /// Shows the current state on the target graphic.
    void ApplyState();

    bool isPointerDown_ = false;
    bool isPointerInside_ = false;

private:
    State shown_ = State::Normal;
    bool shownOnce_ = false;
};

} // namespace engine
