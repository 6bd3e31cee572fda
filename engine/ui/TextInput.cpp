/*
 * Queues typed text and edit markers in one string, so their order is kept.
 */
#include "engine/ui/TextInput.h"

namespace engine {

void TextInput::Feed(std::string_view utf8) {
    for (char c : utf8) {
        // Dropping control bytes keeps typed text from being taken for the '\b' and '\n' markers.
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) queue_.push_back(c);
    }
}

void TextInput::FeedBackspace() { queue_.push_back('\b'); }
void TextInput::FeedSubmit() { queue_.push_back('\n'); }

void TextInput::Reset() {
    queue_.clear();
    active_ = false;
}

} // namespace engine
