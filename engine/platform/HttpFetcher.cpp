/*
 * Holds the process-wide pointer to the installed fetcher, with the platform's own as the fallback
 * when it is null, and judges by text alone whether an address is acceptable.
 */
#include "engine/platform/HttpFetcher.h"

#include <atomic>

namespace engine {
namespace {
std::atomic<HttpFetcher*> installedFetcher{nullptr};
} // namespace

HttpFetcher& HttpFetcher::Current() {
    HttpFetcher* installed = installedFetcher.load(std::memory_order_acquire);
    return installed ? *installed : PlatformHttpFetcher();
}

void HttpFetcher::Install(HttpFetcher* fetcher) {
    installedFetcher.store(fetcher, std::memory_order_release);
}

HttpFetcher* HttpFetcher::Installed() { return installedFetcher.load(std::memory_order_acquire); }

bool HttpFetcher::IsWebAddress(std::string_view url) {
    std::string_view rest;
    if (url.starts_with("http://")) {
        rest = url.substr(7);
    } else if (url.starts_with("https://")) {
        rest = url.substr(8);
    } else {
        return false;
    }
    const std::size_t hostEnd = rest.find_first_of("/?#");
    const std::string_view host = rest.substr(0, hostEnd);
    if (host.empty() || host.front() == ':' || host.find('@') != std::string_view::npos) return false;
    for (char c : url) {
        // Blanks and control characters never belong in an address.
        if (static_cast<unsigned char>(c) <= ' ' || c == 0x7F) return false;
    }
    return true;
}

} // namespace engine
