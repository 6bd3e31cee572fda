#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Keyboard text for the focused text field. Backends feed typed text (UTF-8), backspace and
/// submit; the focused InputField takes everything queued at the next input step. Backends
/// read `active()` to show or hide an on-screen keyboard.
class TextInput {
public:
    /// Queues typed text (control characters are dropped).
    static void Feed(std::string_view utf8);
    /// Queues the removal of the character before the caret.
    static void FeedBackspace();
    /// Queues the end of editing (the Enter key, the keyboard's done button).
    static void FeedSubmit();

    /// A text field has the focus.
    static bool active() { return active_; }
    static void SetActive(bool active) { active_ = active; }

    /// Everything queued since the last call, in order: text, "\b" for a backspace, "\n" for submit.
    static std::string_view Pending() { return queue_; }
    static void ClearPending() { queue_.clear(); }
    static void Reset();

private:
    static inline std::string queue_;
    static inline bool active_ = false;
};

} // namespace engine
