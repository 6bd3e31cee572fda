#pragma once

#include "game/audio/SoundType.h"
#include "game/foundation/SingletonManager.h"

namespace game {

/// Plays the music and every sound effect. (The round issue fills in the pooled sources.)
class SoundController : public SingletonManager<SoundController> {
public:
    /// Plays `type` once or looping, at `pitch`.
    void PlaySound(SoundType type, bool loop = false, float pitch = 1.0f);
};

} // namespace game
