#pragma once

#include "engine/platform/UrlOpener.h"

#include <string>
#include <vector>

namespace engine {

/// The headless backend's address opener: opens nothing and remembers every address it was
/// given, so tests see what the game asked to open.
class RecordingUrlOpener final : public UrlOpener {
public:
    ~RecordingUrlOpener() override;
    bool Open(const std::string& url) override;
    /// Every address handed over, oldest first.
    const std::vector<std::string>& opened() const { return opened_; }
    void Clear() { opened_.clear(); }

private:
    std::vector<std::string> opened_;
};

} // namespace engine
