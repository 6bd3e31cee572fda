#pragma once

#include "tools/sfxgen/AudioBuffer.h"
#include "tools/sfxgen/Recipe.h"

namespace sfxgen {

/// Renders a whole clip: every layer's notes, then echo and reverb, then either the loop fold or
/// the edge fades. The result is not yet normalised.
class Mixer {
public:
    explicit Mixer(int sampleRate);

    /// Renders `clip`; the same recipe always gives the same samples.
    AudioBuffer Render(const ClipRecipe& clip) const;

private:
    int sampleRate;
};

} // namespace sfxgen
