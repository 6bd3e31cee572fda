#pragma once

#include "engine/platform/HttpFetcher.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

namespace engine {

/// HttpFetcher on libcurl: one worker thread runs the requests one after another.
class CurlHttpFetcher final : public HttpFetcher {
public:
    CurlHttpFetcher() = default;
    ~CurlHttpFetcher() override;
    CurlHttpFetcher(const CurlHttpFetcher&) = delete;
    CurlHttpFetcher& operator=(const CurlHttpFetcher&) = delete;

    void Get(const std::string& url, const HttpLimits& limits, Done done) override;
    void DeliverFinished() override;

private:
    struct Job {
        std::string url;
        HttpLimits limits;
        Done done;
    };
    void Work();
    static HttpResult Fetch(const std::string& url, const HttpLimits& limits);

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    std::deque<std::pair<Done, HttpResult>> finished_;
    bool stopping_ = false;
    std::thread worker_;
};

} // namespace engine
