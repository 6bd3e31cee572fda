/*
 * Looks up the object's RectTransform once, keeps the pointer, and registers the component with it
 * from Awake until OnDestroy.
 */
#include "engine/ui/UiBehaviour.h"

#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* UiBehaviour::rectTransform() {
    if (!rect_) rect_ = RectTransform::Of(gameObject());
    return rect_;
}

const RectTransform* UiBehaviour::rectTransform() const {
    return const_cast<UiBehaviour*>(this)->rectTransform();
}

void UiBehaviour::Awake() { rectTransform()->AttachBehaviour(this); }

void UiBehaviour::OnDestroy() {
    // Detaching is skipped when the RectTransform is itself being destroyed or was never looked
    // up.
    if (rect_ && !rect_->life().destroying) rect_->DetachBehaviour(this);
}

} // namespace engine
