#pragma once

#include "tools/sfxgen/AudioBuffer.h"
#include "tools/sfxgen/Recipe.h"

namespace sfxgen {

/// Feedback delay over a whole buffer; the right channel's delay is a little longer for width.
class Echo {
public:
    explicit Echo(const EchoSpec& spec);

    /// Adds the echoes into `buffer`; does nothing when the delay or the mix is 0.
    void Apply(AudioBuffer& buffer) const;

private:
    EchoSpec spec;
};

} // namespace sfxgen
