#pragma once

#include "tools/sfxgen/AudioBuffer.h"
#include "tools/sfxgen/Recipe.h"
#include "tools/sfxgen/Rng.h"

namespace sfxgen {

/// Renders single notes of a timbre: oscillators per partial and unison copy, pitch glide and
/// vibrato, the envelope, then the filter chain, mixed into a buffer.
class Voice {
public:
    /// `tone` must outlive the voice.
    explicit Voice(const ToneSpec& tone);

    /// Adds `note` into `out` (panned when `out` is stereo); samples past the buffer's end are
    /// dropped. `rng` seeds the noise and the unison phases.
    void Render(const NoteEvent& note, AudioBuffer& out, Rng& rng) const;

private:
    const ToneSpec& tone;
};

} // namespace sfxgen
