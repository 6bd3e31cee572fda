#include "tools/sfxgen/Envelope.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sfxgen {

namespace {

// An instant edge would click, so attack and release never go below a millisecond.
constexpr double kShortestEdge = 0.001;

// Falls fast then eases out, close to an exponential but reaching its target exactly.
double Fall(double x) {
    const double r = 1.0 - std::clamp(x, 0.0, 1.0);
    return r * r * r;
}

} // namespace

Envelope::Envelope(const EnvelopeSpec& spec, double length)
    : attack(std::max(spec.attack, kShortestEdge)), decay(std::max(spec.decay, 0.0)),
      sustain(std::clamp(spec.sustain, 0.0, 1.0)), release(std::max(spec.release, kShortestEdge)),
      length(std::max(length, 0.0)) {
    if (attack + release > this->length) {
        const double scale = this->length / (attack + release);
        attack *= scale;
        release *= scale;
    }
    releaseStart = this->length - release;
    releaseLevel = BeforeRelease(releaseStart);
}

double Envelope::BeforeRelease(double t) const {
    if (t < attack) return 0.5 - 0.5 * std::cos(std::numbers::pi * t / attack);
    const double sinceAttack = t - attack;
    if (decay > 0.0 && sinceAttack < decay) return sustain + (1.0 - sustain) * Fall(sinceAttack / decay);
    return sustain;
}

double Envelope::ValueAt(double t) const {
    if (t <= 0.0 || t >= length) return 0.0;
    if (t < releaseStart) return BeforeRelease(t);
    return releaseLevel * Fall((t - releaseStart) / release);
}

} // namespace sfxgen
