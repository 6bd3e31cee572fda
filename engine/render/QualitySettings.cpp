/*
 * Moves the shared quality level within its range, raising the generation only on a real change.
 */
#include "engine/render/QualitySettings.h"

#include <algorithm>

namespace engine {

void QualitySettings::SetQualityLevel(int level) {
    const int clamped = std::clamp(level, 0, count() - 1);
    if (clamped == level_) return;
    level_ = clamped;
    ++generation_;
}

} // namespace engine
