#pragma once

#include "engine/math/Vector2.h"

#include <deque>

namespace engine {
class GameHarness;
}

namespace balance {

/// The player's one finger on the screen: taps and drags fed to the harness one pointer
/// event per frame, in screen pixels (origin bottom left), as a touch screen reports them.
class Finger {
public:
    explicit Finger(engine::GameHarness& harness) : h_(harness) {}

    /// Presses at `screen` and lifts one frame later (lifting a drag first).
    void Tap(engine::Vector2 screen);
    /// Drags to `screen`: presses there when the finger is up.
    void DragTo(engine::Vector2 screen);
    /// Lifts the finger if it is down.
    void Lift();
    /// Forgets every pending event and the press (after a restart of the game).
    void Reset();

    /// Feeds this frame's event, if any; call once before each frame.
    void BeforeFrame();
    /// Events are still waiting to be fed.
    bool Busy() const { return !pending_.empty(); }
    /// Pressed, as of the events fed and pending.
    bool Down() const { return down_; }
    engine::Vector2 Position() const { return at_; }

private:
    enum class Kind { Down, Move, Up };
    struct Event {
        Kind kind;
        engine::Vector2 at;
    };
    void Push(Kind kind, engine::Vector2 at);

    engine::GameHarness& h_;
    std::deque<Event> pending_;
    bool down_ = false;
    engine::Vector2 at_{};
};

} // namespace balance
