#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

/// A pressable button: a press and a release over it call `onClick`, while it is active
/// and interactable.
///
///     auto* button = go->AddComponent<Button>();
///     button->onClick.AddListener([this] { OnClickStart(); });
class Button : public Selectable, public IPointerClickHandler {
public:
    UiEvent<> onClick;

    /// Presses and releases the button as a finger on its centre would, without looking at
    /// what covers it: the press, release and click events go to its object. Returns whether
    /// the click went through (the button active and interactable). A test hook.
    bool Click();

    /// Clicks that reached the listeners so far (tests read it).
    int clickCount() const { return clickCount_; }

    void OnPointerClick(PointerEventData& data) override;

private:
    int clickCount_ = 0;
};

} // namespace engine
