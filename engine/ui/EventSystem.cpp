/*
 * Turns the frame's input into UI events. Awake registers the component with its scene, which then
 * calls RunPhase; there the canvases are laid out, pointer events go through the dispatcher in
 * order, and the selected object gets its update last. The selection and the current system are
 * static, shared by all instances.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/UiRaycaster.h"

namespace engine {

EventSystem* EventSystem::current() { return current_.get(); }

bool EventSystem::IsPointerOverUI() {
    EventSystem* es = current();
    return es && es->overUi_;
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
    GameObject* old = selected_.get();
    if (old == object) return;
    // Stored before the handlers run, so they already see the new selection.
    selected_ = object;
    if (old) ExecuteEvents::Execute<IDeselectHandler>(old, [](IDeselectHandler& h) { h.OnDeselect(); });
    if (object) ExecuteEvents::Execute<ISelectHandler>(object, [](ISelectHandler& h) { h.OnSelect(); });
}

void EventSystem::Awake() {
    registeredIn_ = &gameObject()->scene();
    registeredIn_->AddSystem(FramePhase::Input, this);
}

void EventSystem::OnEnable() { current_ = this; }

void EventSystem::OnDisable() {
    // Another system may have been enabled since and taken over; it then stays current.
    if (current_ == this) current_ = nullptr;
    dispatcher_.Cancel();
}

void EventSystem::OnDestroy() {
    if (registeredIn_) registeredIn_->RemoveSystem(this);
    registeredIn_ = nullptr;
    dispatcher_.Cancel();
}

void EventSystem::RunPhase(Scene& scene, FramePhase phase) {
    if (phase != FramePhase::Input || !isActiveAndEnabled()) return;
    // Layout comes first, so that the events are tested against this frame's rectangles.
    UiRaycaster::LayoutScene(scene);
    bool any = false;
    bool over = false;
    for (const Input::Event& e : Input::frameEvents()) {
        switch (e.kind) {
        case Input::EventKind::Down:
            dispatcher_.Down(scene, e.position);
            break;
        case Input::EventKind::Move:
            dispatcher_.Move(scene, e.position);
            break;
        case Input::EventKind::Up:
            dispatcher_.Up(scene, e.position);
            break;
        }
        any = true;
        // One event over the UI is enough: a tap that starts on a widget and ends off it within a
        // frame still counts.
        over = over || dispatcher_.overUi();
    }
    // Without events the pointer rests where it was; the UI under it may have changed.
    overUi_ = any ? over : (Input::GetMouseButton() && UiRaycaster::Raycast(scene, Input::mousePosition()));

    GameObject* selected = selected_.get();
    // A selection that was hidden or belongs to another scene must not receive the typed text.
    if (selected && (!selected->activeInHierarchy() || &selected->scene() != &scene)) {
        SetSelectedGameObject(nullptr);
        selected = nullptr;
    }
    if (selected) {
        ExecuteEvents::Execute<IUpdateSelectedHandler>(
            selected, [](IUpdateSelectedHandler& h) { h.OnUpdateSelected(); });
    }
    // Cleared even when nothing is selected, so old text does not reach a field focused later.
    TextInput::ClearPending();
}

} // namespace engine
