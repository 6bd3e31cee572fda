#pragma once

#include "engine/core/Component.h"
#include "engine/core/FrameSystem.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerDispatcher.h"

namespace engine {

/// The UI's pointer handling. Put one on an object of the scene: at the input step of every
/// frame (after the frame's pointer events are collected) it lays out the canvases, sends
/// the frame's pointer events to the widgets under them, and lets the selected widget (a
/// focused text field) take the typed text.
///
///     scene.CreateObject("EventSystem")->AddComponent<EventSystem>();
class EventSystem : public Component, private FrameSystem {
public:
    /// The enabled event system of the active scene, or nullptr.
    static EventSystem* current();
    /// The pointer is over a raycast-target graphic (this frame's events, or where it rests):
    /// game code ignores world taps then. False without an event system.
    static bool IsPointerOverUI();
    /// The same for this event system.
    bool IsPointerOverGameObject() const { return overUi_; }

    /// The selected widget (the text field with the focus), or nullptr.
    static GameObject* currentSelectedGameObject() { return selected_.get(); }
    /// Selects `object` (nullptr: none), telling the old and new selection.
    static void SetSelectedGameObject(GameObject* object);

    /// Pixels the pointer must move before a drag begins.
    float dragThreshold() const { return dispatcher_.dragThreshold; }
    void SetDragThreshold(float pixels) { dispatcher_.dragThreshold = pixels; }
    const PointerDispatcher& dispatcher() const { return dispatcher_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void RunPhase(Scene& scene, FramePhase phase) override;

    PointerDispatcher dispatcher_;
    Scene* registeredIn_ = nullptr;
    bool overUi_ = false;
    static inline Ref<GameObject> selected_;
    static inline Ref<EventSystem> current_;
};

} // namespace engine
