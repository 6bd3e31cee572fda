#pragma once

#include "tools/sfxgen/Recipe.h"

namespace sfxgen {

/// ADSR amplitude curve fitted inside one note: it rises from 0 at note on and is back at exactly 0
/// at the note's end, so no note can start or stop with a click.
class Envelope {
public:
    /// Attack and release are at least 1 ms; when together they exceed `length` (seconds), both are
    /// shortened in proportion.
    Envelope(const EnvelopeSpec& spec, double length);

    /// Level 0..1 at `t` seconds after note on; 0 before note on and from the end on.
    double ValueAt(double t) const;

private:
    double BeforeRelease(double t) const;

    double attack;
    double decay;
    double sustain;
    double release;
    double length;
    double releaseStart;
    double releaseLevel;
};

} // namespace sfxgen
