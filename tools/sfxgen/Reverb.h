#pragma once

#include "tools/sfxgen/AudioBuffer.h"
#include "tools/sfxgen/Recipe.h"

namespace sfxgen {

/// A light room reverb: four damped feedback combs in parallel, then two all-pass diffusers.
/// The right channel uses slightly longer delays so stereo clips get a wide tail.
class Reverb {
public:
    explicit Reverb(const ReverbSpec& spec);

    /// Adds the reverberated signal, scaled by the mix, into `buffer`; nothing when the mix is 0.
    void Apply(AudioBuffer& buffer) const;

private:
    ReverbSpec spec;
};

} // namespace sfxgen
