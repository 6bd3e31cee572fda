#pragma once

#include "engine/platform/UrlOpener.h"

namespace engine {

/// The page's address opener: the address opens in a new tab of the browser.
class WebUrlOpener final : public UrlOpener {
public:
    ~WebUrlOpener() override;
    bool Open(const std::string& url) override;
};

} // namespace engine
