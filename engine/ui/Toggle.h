#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

/// An on/off switch: a click flips `isOn`, shows `graphic` (the check mark) while on and
/// calls `onValueChanged` with the new value.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    /// Shown while on (optional).
    Ref<Graphic> graphic;
    UiEvent<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    /// Sets the value; listeners hear of a change.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    void OnEnable() override;
    void OnPointerClick(PointerEventData& data) override;

private:
    void ShowGraphic();

    bool isOn_ = false;
};

} // namespace engine
