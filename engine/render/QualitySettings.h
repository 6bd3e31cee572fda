#pragma once

#include <array>
#include <string_view>

namespace engine {

/// The graphics quality levels, lowest first, and what each changes: how densely particle
/// effects emit and how textures are filtered when drawn scaled or turned. The level in force
/// starts at High, which draws as the renderer would on its own.
class QualitySettings {
public:
    enum class Filtering {
        Nearest,  ///< blocky, cheapest
        Renderer, ///< the renderer's own choice (smooth on a GPU, nearest on the software renderer)
        Linear,   ///< smooth everywhere, also on the software renderer (slower there)
    };
    struct Level {
        std::string_view name;
        /// Share of the particles an effect emits (rate and bursts).
        float particleDensity;
        Filtering filtering;
    };

    static constexpr std::array<Level, 4> kLevels{{
        {"Low", 0.35f, Filtering::Nearest},
        {"Medium", 0.7f, Filtering::Renderer},
        {"High", 1.0f, Filtering::Renderer},
        {"Ultra", 1.0f, Filtering::Linear},
    }};
    static constexpr int kDefaultLevel = 2;

    /// The level in force, 0 (lowest) to count() - 1 (highest).
    static int GetQualityLevel() { return level_; }
    /// Sets the level (clamped to the range); drawing follows from the next frame.
    static void SetQualityLevel(int level);
    /// One level down or up; nothing at the end of the range.
    static void DecreaseLevel() { SetQualityLevel(level_ - 1); }
    static void IncreaseLevel() { SetQualityLevel(level_ + 1); }
    static int count() { return static_cast<int>(kLevels.size()); }
    static const Level& current() { return kLevels[static_cast<std::size_t>(level_)]; }
    /// Rises on every change, so caches know when to apply the new level.
    static int generation() { return generation_; }
    /// Back to the default level.
    static void Reset() { SetQualityLevel(kDefaultLevel); }

private:
    static inline int level_ = kDefaultLevel;
    static inline int generation_ = 0;
};

} // namespace engine
