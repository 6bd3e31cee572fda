#pragma once

#include "engine/math/Vector2.h"

#include <string>
#include <vector>

namespace engine {

class PointerInterceptor;

/// The primary pointer (mouse or first finger) in screen pixels, origin at the bottom left,
/// y up. Backends and the test harness feed events; the frame loop turns them into this
/// frame's state at its first step.
class Input {
public:
    enum class EventKind { Down, Move, Up };
    struct Event {
        EventKind kind;
        Vector2 position;
    };

    /// Queues a pointer event for the next frame (backends, the harness).
    static void Feed(EventKind kind, Vector2 position);

    /// Pressed this frame / held down / released this frame. `button` 0 is the primary pointer.
    static bool GetMouseButtonDown(int button = 0) { return button == 0 && down_; }
    static bool GetMouseButton(int button = 0) { return button == 0 && held_; }
    static bool GetMouseButtonUp(int button = 0) { return button == 0 && up_; }
    static Vector2 mousePosition() { return position_; }
    /// Pointer events of this frame in arrival order (UI clicks read these).
    static const std::vector<Event>& frameEvents() { return frame_; }

    /// Events queued for the next frame, oldest first (the input recorder reads them).
    static const std::vector<Event>& queued() { return queue_; }
    /// Forgets the queued events (a replay feeds its own instead of the live ones).
    static void DropQueued() { queue_.clear(); }

    /// Installs what sees each event before the game and may keep it from the game (the
    /// developer console over the game); nullptr removes it. Not owned.
    static void SetInterceptor(PointerInterceptor* interceptor) { interceptor_ = interceptor; }
    static PointerInterceptor* interceptor() { return interceptor_; }

    /// Frame step 1: applies the queued events (those the interceptor keeps never reach the game).
    static void BeginFrame();
    /// Back to no pointer and no events (the interceptor stays).
    static void Reset();

private:
    static inline std::vector<Event> queue_;
    static inline std::vector<Event> frame_;
    static inline Vector2 position_{};
    static inline bool down_ = false;
    static inline bool held_ = false;
    static inline bool up_ = false;
    static inline PointerInterceptor* interceptor_ = nullptr;
};

/// Takes pointer events before the game sees them.
class PointerInterceptor {
public:
    virtual ~PointerInterceptor() = default;
    /// Sees one event in arrival order; true keeps it from the game.
    virtual bool Intercept(const Input::Event& event) = 0;
};

/// A component that receives the host's callbacks sent to its object's name.
class IMessageReceiver {
public:
    virtual ~IMessageReceiver() = default;
    virtual void OnHostMessage(const std::string& method, const std::string& text) = 0;
};

} // namespace engine
