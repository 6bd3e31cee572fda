/*
 * Checks a web address, hands it to whichever opener is installed and logs how each request ended.
 * The opener is one process-wide pointer, so Install has to run before OpenURL can succeed.
 */
#include "engine/platform/UrlOpener.h"

#include "engine/log/Log.h"
#include "engine/platform/HttpFetcher.h"

namespace engine {

namespace {
UrlOpener* gInstalled = nullptr;
} // namespace

UrlOpener* UrlOpener::Current() { return gInstalled; }

void UrlOpener::Install(UrlOpener* opener) { gInstalled = opener; }

bool OpenURL(std::string_view url) {
    // Tested before the opener is looked up, so a bad address is an error even when none is
    // installed.
    if (!HttpFetcher::IsWebAddress(url)) {
        Log::Error("OpenURL: refused \"" + std::string(url) + "\": not an http or https address");
        return false;
    }
    UrlOpener* opener = UrlOpener::Current();
    if (!opener) {
        Log::Warning("OpenURL: no address opener on this platform for " + std::string(url));
        return false;
    }
    if (!opener->Open(std::string(url))) {
        Log::Error("OpenURL: the system could not open " + std::string(url));
        return false;
    }
    Log::Info("OpenURL: " + std::string(url));
    return true;
}

} // namespace engine
