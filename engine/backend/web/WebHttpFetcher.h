#pragma once

#include "engine/platform/HttpFetcher.h"

#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

/// HttpFetcher on the browser's fetch: requests run alongside the page, within the same
/// limits as on a computer (a time-out, a largest answer); their results wait until the frame
/// loop asks for them. The page's fetch obeys the browser's rules for other sites' pictures
/// (they must allow it).
class WebHttpFetcher final : public HttpFetcher {
public:
    void Get(const std::string& url, const HttpLimits& limits, Done done) override;
    void DeliverFinished() override;

private:
    std::unordered_map<int, Done> pending_;
    std::vector<std::pair<Done, HttpResult>> refused_;
    int nextId_ = 1;
};

} // namespace engine
