/*
 * Buffers pointer events between frames and turns them into per-frame state. BeginFrame clears the
 * edge flags, then replays the queue, so a Down and an Up in one batch set both down_ and up_ but
 * leave held_ false.
 */
#include "engine/core/Input.h"

namespace engine {

void Input::Feed(EventKind kind, Vector2 position) { queue_.push_back({kind, position}); }

void Input::BeginFrame() {
    down_ = false;
    up_ = false;
    frame_.clear();
    for (const Event& e : queue_) {
        // An intercepted event leaves even position_ unchanged.
        if (interceptor_ && interceptor_->Intercept(e)) continue;
        frame_.push_back(e);
        position_ = e.position;
        switch (e.kind) {
        case EventKind::Down:
            down_ = true;
            held_ = true;
            break;
        case EventKind::Up:
            up_ = true;
            held_ = false;
            break;
        case EventKind::Move:
            break;
        }
    }
    queue_.clear();
}

void Input::Reset() {
    queue_.clear();
    frame_.clear();
    position_ = {};
    down_ = held_ = up_ = false;
}

} // namespace engine
