/*
 * Snapshots the global UI counters, screen size and renderer into one comparable value.
 */
#include "engine/ui/UiStamp.h"

#include "engine/core/Component.h"
#include "engine/render/Renderer.h"
#include "engine/core/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiChanges.h"

namespace engine {

UiStamp UiStamp::Of(const Scene& scene) {
    // Filled by position, so the order must match the fields of UiStamp.
    return {&scene,        UiChanges::count(), Component::activityChanges(), RectTransform::LayoutStructureVersion(),
            Screen::width, Screen::height,     Renderer::Current()};
}

} // namespace engine
