#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// What one GET request brought back.
struct HttpResult {
    /// The transfer ended with an answer (any status); false on a network error, a time-out,
    /// a refused address or an answer over the size limit.
    bool ok = false;
    long status = 0;
    std::vector<std::uint8_t> body;
    /// Why the request failed, or the status line's reason for an HTTP error.
    std::string error;

    /// A transfer that ended with a 2xx status.
    bool succeeded() const { return ok && status >= 200 && status < 300; }
};

/// Limits of one request.
struct HttpLimits {
    float timeoutSeconds = 10;
    std::size_t maxBytes = 2 * 1024 * 1024;
};

/// Fetches addresses in the background; results are handed back on the frame loop by
/// DeliverFinished, never on another thread.
class HttpFetcher {
public:
    using Done = std::function<void(HttpResult)>;
    virtual ~HttpFetcher() = default;

    /// Starts a GET of `url` (http or https only; anything else finishes with an error).
    virtual void Get(const std::string& url, const HttpLimits& limits, Done done) = 0;
    /// Runs the callbacks of every request finished since the last call (frame loop only).
    virtual void DeliverFinished() = 0;

    /// The installed fetcher, or the platform's own (PlatformHttpFetcher) when none is installed.
    static HttpFetcher& Current();
    /// Installs `fetcher` (not owned); nullptr goes back to the platform's own.
    static void Install(HttpFetcher* fetcher);
    /// The installed fetcher, or nullptr while the platform's own is used.
    static HttpFetcher* Installed();

    /// The address is a well-formed http:// or https:// address with a host.
    static bool IsWebAddress(std::string_view url);
};

/// The platform's own fetcher when none is installed: the browser's fetch in the web build; on
/// a computer one that refuses every download (the app owns a CurlHttpFetcher and installs
/// it, so no thread outlives the app). Each platform's fetcher source defines it.
HttpFetcher& PlatformHttpFetcher();

} // namespace engine
