#pragma once

#include "engine/platform/Application.h"

namespace game {

/// The names and the version this build was made with (from the build settings).
class BuildInfo {
public:
    /// This build's information.
    static engine::ApplicationInfo Get();
    /// Makes it the running application's information.
    static void Apply();
};

} // namespace game
