#pragma once

#include "engine/platform/UrlOpener.h"

namespace engine {

/// The desktop's address opener: SDL hands the address to the system's browser.
class SdlUrlOpener final : public UrlOpener {
public:
    ~SdlUrlOpener() override;
    bool Open(const std::string& url) override;
};

} // namespace engine
