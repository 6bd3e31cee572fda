/*
 * Hands addresses to the page, and uninstalls itself on destruction only if still the current
 * opener.
 */
#include "engine/backend/web/WebUrlOpener.h"

#include "engine/backend/web/WebPage.h"

namespace engine {

WebUrlOpener::~WebUrlOpener() {
    if (UrlOpener::Current() == this) UrlOpener::Install(nullptr);
}

bool WebUrlOpener::Open(const std::string& url) { return WebPage::OpenUrl(url); }

} // namespace engine
