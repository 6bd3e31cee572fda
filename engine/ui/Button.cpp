/*
 * Runs a button's click: OnPointerClick counts it and calls the listeners, and Click drives the
 * same path by sending a whole pointer sequence to the button's own object.
 */
#include "engine/ui/Button.h"

#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/RectTransform.h"

namespace engine {

bool Button::Click() {
    GameObject* go = gameObject();
    if (!isActiveAndEnabled() || !IsInteractable()) return false;
    PointerEventData data;
    Vector2 c = rectTransform()->ScreenRect().center();
    data.position = data.pressPosition = c;
    data.pointerPress = go;
    data.rawPointerPress = go;
    data.eligibleForClick = true;
    ExecuteEvents::Execute<IPointerEnterHandler>(go,
                                                 [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
    ExecuteEvents::Execute<IPointerDownHandler>(go, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    ExecuteEvents::Execute<IPointerUpHandler>(go, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    // Read after the release but before the click: the earlier handlers may have switched the
    // button off, while a listener that disables it in response does not undo this click.
    bool clicked = isActiveAndEnabled() && IsInteractable();
    ExecuteEvents::Execute<IPointerClickHandler>(go,
                                                 [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    ExecuteEvents::Execute<IPointerExitHandler>(go, [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
    return clicked;
}

void Button::OnPointerClick(PointerEventData&) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    // Counted before the listeners run, so one that reads clickCount() sees its own click
    // included.
    ++clickCount_;
    onClick.Invoke();
}

} // namespace engine
