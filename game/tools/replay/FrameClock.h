#pragma once

#include "engine/platform/DateTime.h"

#include <cmath>

namespace game {

/// The local clock of a recorded or replayed run: it stands at the run's start time and moves
/// with the frames' real seconds, so both runs see the same times at the same frames.
class FrameClock final : public engine::Clock {
public:
    explicit FrameClock(engine::DateTime start) : start_(start) {}
    engine::DateTime Now() const override {
        return start_.AddMilliseconds(static_cast<int64_t>(std::floor(seconds_ * 1000.0)));
    }
    /// Moves the clock on by one frame.
    void Advance(double seconds) { seconds_ += seconds; }

private:
    engine::DateTime start_;
    double seconds_ = 0;
};

} // namespace game
