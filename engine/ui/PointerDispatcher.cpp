/*
 * Raycasts the pointer's position and turns the result into handler calls that share one event
 * record, data_. Down chooses the objects for the press and the drag; later release and drag
 * events go to those objects wherever the pointer is by then. Move updates the hover chain and may
 * turn a held press into a drag. Up sends release, click and end of drag, in that order, and only
 * then clears the record. An Up without a Down before it does nothing.
 */
#include "engine/ui/PointerDispatcher.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiRaycaster.h"

namespace engine {

namespace {
bool IsAncestorOrSelf(const GameObject* ancestor, const GameObject* o) {
    for (; o; o = o->parentObject()) {
        if (o == ancestor) return true;
    }
    return false;
}
} // namespace

GameObject* PointerDispatcher::HitAt(Scene& scene, Vector2 screen) {
    Graphic* g = UiRaycaster::Raycast(scene, screen);
    overUi_ = g != nullptr;
    GameObject* hit = g ? g->gameObject() : nullptr;
    data_.pointerCurrentRaycast = hit;
    return hit;
}

// The search for the shared ancestor starts at the old object itself, so moving from a button to
// its own label exits nothing and enters only the label. With a null `hit` nothing is shared and
// the whole old chain is exited.
void PointerDispatcher::UpdateHover(GameObject* hit) {
    GameObject* old = hover_.get();
    if (old == hit) return;
    // Exit everything from the old object up to (not including) what both share, then enter
    // the new object's chain the same way.
    GameObject* common = nullptr;
    for (GameObject* o = old; o && !common; o = o->parentObject()) {
        if (IsAncestorOrSelf(o, hit)) common = o;
    }
    for (GameObject* o = old; o && o != common; o = o->parentObject()) {
        ExecuteEvents::Execute<IPointerExitHandler>(o,
                                                    [&](IPointerExitHandler& h) { h.OnPointerExit(data_); });
    }
    // Set after the exits and before the enters, so an enter handler that leads back here compares
    // against the new object.
    hover_ = hit;
    for (GameObject* o = hit; o && o != common; o = o->parentObject()) {
        ExecuteEvents::Execute<IPointerEnterHandler>(
            o, [&](IPointerEnterHandler& h) { h.OnPointerEnter(data_); });
    }
}

// Picks the nearest usable Selectable at or above `hit`, passing over disabled ones. When there is
// none the selection becomes null, so a press on empty space deselects.
void PointerDispatcher::SelectFor(GameObject* hit) {
    GameObject* selectable = nullptr;
    for (GameObject* o = hit; o && !selectable; o = o->parentObject()) {
        if (auto* s = o->GetComponent<Selectable>(); s && s->isActiveAndEnabled() && s->IsInteractable())
            selectable = o;
    }
    if (selectable != EventSystem::currentSelectedGameObject())
        EventSystem::SetSelectedGameObject(selectable);
}

void PointerDispatcher::Down(Scene& scene, Vector2 screen) {
    // A second Down first finishes the open press at its last position; as that equals
    // data_.position, Up skips its Move.
    if (pressed_) Up(scene, data_.position);
    GameObject* hit = HitAt(scene, screen);
    data_.delta = {};
    data_.position = screen;
    data_.pressPosition = screen;
    data_.dragging = false;
    data_.eligibleForClick = true;
    // Restored on each press, because a potential-drag handler below may have cleared it for the
    // previous one.
    data_.useDragThreshold = true;
    data_.rawPointerPress = hit;
    pressed_ = true;
    UpdateHover(hit);
    SelectFor(hit);

    GameObject* press = ExecuteEvents::GetEventHandler<IPointerDownHandler>(hit);
    if (press) {
        ExecuteEvents::Execute<IPointerDownHandler>(press,
                                                    [&](IPointerDownHandler& h) { h.OnPointerDown(data_); });
    } else {
        // An object that handles only clicks still has to be recorded as the press, or Up would
        // have nothing to match the click against.
        press = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    }
    data_.pointerPress = press;

    GameObject* drag = ExecuteEvents::GetEventHandler<IDragHandler>(hit);
    data_.pointerDrag = drag;
    if (drag) {
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(
            drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data_); });
    }
}

void PointerDispatcher::Move(Scene& scene, Vector2 screen) {
    GameObject* hit = HitAt(scene, screen);
    // Must be computed before data_.position is overwritten on the next line.
    data_.delta = screen - data_.position;
    data_.position = screen;
    if (!pressed_) {
        UpdateHover(hit);
        return;
    }
    UpdateHover(hit);
    GameObject* drag = data_.pointerDrag.get();
    if (!drag) return;
    if (!data_.dragging) {
        float moved = (screen - data_.pressPosition).magnitude();
        // Measures the straight distance from the press point, not the path travelled. From (100,
        // 100), a move to (106, 108) gives exactly 10 and starts a drag at the default threshold;
        // (106, 107) does not.
        if (data_.useDragThreshold && moved < dragThreshold) return;
        ExecuteEvents::Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data_); });
        data_.dragging = true;
        GameObject* press = data_.pointerPress.get();
        // When one object takes both press and drag, the press survives and a release over it can
        // still click. Otherwise the press gets its release here, and clearing pointerPress keeps
        // Up from sending a second one.
        if (press && press != drag) {
            ExecuteEvents::Execute<IPointerUpHandler>(press,
                                                      [&](IPointerUpHandler& h) { h.OnPointerUp(data_); });
            data_.eligibleForClick = false;
            data_.pointerPress = nullptr;
            data_.rawPointerPress = nullptr;
        }
    }
    // Read again because the handlers above receive data_ by reference and may have changed it.
    // The move that begins a drag also delivers the first OnDrag.
    if (GameObject* d = data_.pointerDrag.get()) {
        ExecuteEvents::Execute<IDragHandler>(d, [&](IDragHandler& h) { h.OnDrag(data_); });
    }
}

void PointerDispatcher::Up(Scene& scene, Vector2 screen) {
    if (!pressed_) return;
    // Plays the last stretch as a Move, so a quick flick that is first seen at the release can
    // still begin a drag and lose its click.
    if (screen != data_.position) Move(scene, screen);
    GameObject* hit = HitAt(scene, screen);
    data_.position = screen;
    GameObject* press = data_.pointerPress.get();
    if (press)
        ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data_); });
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    // The click handler found at the release point must be the very object that took the press;
    // sliding off it before lifting gives no click.
    if (press && press == clickHandler && data_.eligibleForClick) {
        ExecuteEvents::Execute<IPointerClickHandler>(
            press, [&](IPointerClickHandler& h) { h.OnPointerClick(data_); });
    }
    if (data_.dragging) {
        if (GameObject* d = data_.pointerDrag.get()) {
            ExecuteEvents::Execute<IEndDragHandler>(d, [&](IEndDragHandler& h) { h.OnEndDrag(data_); });
        }
    }
    pressed_ = false;
    data_.dragging = false;
    data_.eligibleForClick = false;
    data_.pointerPress = nullptr;
    data_.rawPointerPress = nullptr;
    data_.pointerDrag = nullptr;
    // Runs after the reset, so exit handlers see no press and no drag.
    UpdateHover(nullptr);
}

// Drops all state without calling handlers: no release, end of drag or exit is sent.
void PointerDispatcher::Cancel() {
    pressed_ = false;
    data_ = PointerEventData{};
    hover_ = nullptr;
}

} // namespace engine
