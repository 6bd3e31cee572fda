#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Keys, typing and the wheel meant for the developer interface (not the game): backends
/// queue them while the interface wants them, the interface takes them at its next frame,
/// and the input recorder and replays read and feed them like the pointer.
class DevInput {
public:
    /// One input in the order the backend saw it.
    struct Event {
        enum class Kind { Key = 0, Text = 1, Wheel = 2 };
        Kind kind = Kind::Key;
        /// Key: the key's scan code (USB usage numbers, as SDL names them).
        int key = 0;
        bool down = false;
        /// Text: UTF-8 typed.
        std::string text;
        /// Wheel: steps, positive away from the user.
        float wheel = 0;
        bool operator==(const Event&) const = default;
    };

    static void QueueKey(int scanCode, bool down) {
        queue_.push_back({Event::Kind::Key, scanCode, down, {}, 0});
    }
    static void QueueText(std::string_view utf8) {
        queue_.push_back({Event::Kind::Text, 0, false, std::string(utf8), 0});
    }
    static void QueueWheel(float steps) { queue_.push_back({Event::Kind::Wheel, 0, false, {}, steps}); }
    static void Queue(Event event) { queue_.push_back(std::move(event)); }

    /// Everything queued and not yet taken, oldest first.
    static std::vector<Event>& queued() { return queue_; }
    /// Forgets the queued input (a replay feeds its own; a new run).
    static void Reset() { queue_.clear(); }

private:
    static inline std::vector<Event> queue_;
};

} // namespace engine
