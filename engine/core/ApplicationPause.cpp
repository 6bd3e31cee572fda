#include "engine/core/ApplicationPause.h"

#include "engine/core/Component.h"
#include "engine/core/Scene.h"

#include <vector>

namespace engine {

void ApplicationPause::Send(Scene& scene, bool paused) {
    // Collected first: a handler may create or activate objects.
    std::vector<IApplicationPause*> handlers;
    scene.FindObjectsOfType(handlers);
    for (IApplicationPause* h : handlers) h->OnApplicationPause(paused);
}

} // namespace engine
