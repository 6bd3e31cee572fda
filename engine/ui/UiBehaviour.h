#pragma once

#include "engine/core/Component.h"

namespace engine {

class RectTransform;

/// Base of the UI components (graphics, widgets, layout): each lives on an object with a
/// RectTransform, which it adds when missing and which knows its UI siblings.
/// Subclasses that override Awake or OnDestroy call these first.
class UiBehaviour : public Component {
public:
    /// The object's RectTransform (added on first use).
    RectTransform* rectTransform();
    const RectTransform* rectTransform() const;

    void Awake() override;
    void OnDestroy() override;

private:
    RectTransform* rect_ = nullptr;
};

} // namespace engine
