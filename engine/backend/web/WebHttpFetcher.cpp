/*
 * Runs HTTP requests through the page's script functions and hands the results back on the frame
 * loop. Get files the callback under a fresh id and starts the request; DeliverFinished drains
 * what has finished, matches ids to callbacks and calls them. A refused address skips the page and
 * waits in refused_ for the same delivery.
 */
#include "engine/backend/web/WebHttpFetcher.h"

#include <utility>
#include <vector>

extern "C" {
void tw_fetch_start(int id, const char* url, float timeoutSeconds, double maxBytes);
int tw_fetch_peek(int* out);
void tw_fetch_take(uint8_t* body, char* error, int errorSize);
}

namespace engine {

HttpFetcher& PlatformHttpFetcher() {
    static WebHttpFetcher fetcher;
    return fetcher;
}

void WebHttpFetcher::Get(const std::string& url, const HttpLimits& limits, Done done) {
    if (!IsWebAddress(url)) {
        // Answered on the frame loop like every other request.
        HttpResult refused;
        refused.error = "not an http or https address";
        refused_.emplace_back(std::move(done), std::move(refused));
        return;
    }
    const int id = nextId_++;
    pending_.emplace(id, std::move(done));
    tw_fetch_start(id, url.c_str(), limits.timeoutSeconds, static_cast<double>(limits.maxBytes));
}

void WebHttpFetcher::DeliverFinished() {
    // Moved out before the callbacks run, so a refusal caused by a callback waits for the next
    // delivery and does not grow the vector being walked.
    std::vector<std::pair<Done, HttpResult>> ready = std::move(refused_);
    refused_.clear();
    // Filled per result: id, success flag, status, body size, error length.
    int head[5] = {0, 0, 0, 0, 0};
    while (tw_fetch_peek(head)) {
        HttpResult result;
        result.ok = head[1] != 0;
        result.status = head[2];
        result.body.resize(static_cast<std::size_t>(head[3]));
        // One extra zeroed byte leaves room for a terminator, as the text is read back as a C
        // string.
        std::vector<char> error(static_cast<std::size_t>(head[4]) + 1, '\0');
        tw_fetch_take(result.body.data(), error.data(), static_cast<int>(error.size()));
        result.error = error.data();
        if (auto it = pending_.find(head[0]); it != pending_.end()) {
            ready.emplace_back(std::move(it->second), std::move(result));
            pending_.erase(it);
        }
    }
    // Callbacks may start new requests.
    for (auto& [done, result] : ready) done(std::move(result));
}

} // namespace engine
