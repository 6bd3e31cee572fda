/*
 * Records each address in place of opening it, and uninstalls itself if current when destroyed.
 */
#include "engine/backend/headless/RecordingUrlOpener.h"

namespace engine {

RecordingUrlOpener::~RecordingUrlOpener() {
    if (UrlOpener::Current() == this) UrlOpener::Install(nullptr);
}

bool RecordingUrlOpener::Open(const std::string& url) {
    opened_.push_back(url);
    return true;
}

} // namespace engine
