#pragma once

#include "engine/platform/HttpFetcher.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

namespace engine {

/// HttpFetcher on libcurl: one worker thread runs the requests one after another. The app
/// owns it (made and destroyed on the main thread, which also sets libcurl up and tears it
/// down) and installs it; destroying it cancels the transfer in progress (through curl's
/// progress callback), drops the requests still waiting and joins the worker at once.
class CurlHttpFetcher final : public HttpFetcher {
public:
    CurlHttpFetcher();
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
    HttpResult Fetch(const std::string& url, const HttpLimits& limits);

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    std::deque<std::pair<Done, HttpResult>> finished_;
    bool stopping_ = false;
    /// Read by curl's progress callback on the worker, so a transfer stops at once.
    std::atomic<bool> cancel_{false};
    std::thread worker_;
};

} // namespace engine
