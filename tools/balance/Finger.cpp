/*
 * Queues taps and drags as pointer events and hands the harness the oldest one at each
 * BeforeFrame. down_ and at_ are set on queueing, so they tell where the finger will be once the
 * queue has run out.
 */
#include "tools/balance/Finger.h"

#include "engine/testing/GameHarness.h"

namespace balance {

void Finger::Push(Kind kind, engine::Vector2 at) {
    pending_.push_back({kind, at});
    down_ = kind != Kind::Up;
    at_ = at;
}

void Finger::Tap(engine::Vector2 screen) {
    // With a drag down, this queues its Up first, so the tap takes three frames.
    Lift();
    Push(Kind::Down, screen);
    Push(Kind::Up, screen);
}

void Finger::DragTo(engine::Vector2 screen) { Push(down_ ? Kind::Move : Kind::Down, screen); }

void Finger::Lift() {
    if (down_) Push(Kind::Up, at_);
}

void Finger::Reset() {
    pending_.clear();
    down_ = false;
}

void Finger::BeforeFrame() {
    if (pending_.empty()) return;
    const Event e = pending_.front();
    pending_.pop_front();
    switch (e.kind) {
    case Kind::Down:
        h_.PointerDown(e.at);
        break;
    case Kind::Move:
        h_.PointerMove(e.at);
        break;
    case Kind::Up:
        h_.PointerUp(e.at);
        break;
    }
}

} // namespace balance
