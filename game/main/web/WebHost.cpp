/*
 * Adapts the simulated host to a browser page. Page address parameters become host settings, with
 * absent ones passed on as empty strings that leave the defaults in place. Analytics lines go to
 * the log, and vibration patterns are converted for the browser, with the base class taking over
 * when the page declines one.
 */
#include "game/main/web/WebHost.h"

#include "engine/backend/web/WebPage.h"
#include "engine/log/Log.h"

#include <algorithm>
#include <cstdlib>

namespace game {

DesktopHost::Settings WebHost::FromParameters(const std::string& attribution, const std::string& delay,
                                              const std::string& icon) {
    Settings settings;
    settings.versionInfo = "1.0.0_web";
    if (attribution == "non-organic" || attribution == "nonorganic" || attribution == "1") {
        settings.attribution = AnalysisController::AFStatus::NonOrganic;
    } else if (attribution == "unknown" || attribution == "-1") {
        settings.attribution = AnalysisController::AFStatus::Unknow;
    } else if (!attribution.empty() && attribution != "organic" && attribution != "0") {
        engine::Log::Warning("Page address: attribution \"" + attribution + "\" is not organic, non-organic or unknown; playing organic");
    }
    if (!delay.empty()) {
        char* end = nullptr;
        const float seconds = std::strtof(delay.c_str(), &end);
        // The whole text must be a number: "5" passes, but "5s" stops the parse early and is
        // refused, and NaN fails the range comparisons.
        if (end == delay.c_str() + delay.size() && seconds >= 0 && seconds <= 3600) {
            settings.lateAttributionSeconds = seconds;
        } else {
            engine::Log::Warning("Page address: attribution-delay \"" + delay + "\" is not 0 to 3600 seconds; answering at once");
        }
    }
    settings.iconUrl = icon;
    return settings;
}

DesktopHost::Settings WebHost::FromPageAddress() {
    return FromParameters(engine::WebPage::Query("attribution").value_or(""),
                          engine::WebPage::Query("attribution-delay").value_or(""),
                          engine::WebPage::Query("icon").value_or(""));
}

std::vector<int> WebHost::BrowserPattern(const std::vector<std::int64_t>& pattern) {
    std::vector<int> spans;
    // Clamping comes before narrowing, so a huge span cannot overflow int: 20000 becomes 10000 and
    // -5 becomes 0.
    for (std::int64_t span : pattern) spans.push_back(static_cast<int>(std::clamp<std::int64_t>(span, 0, 10000)));
    if (spans.empty()) return spans;
    // Android's pattern waits first; the browser's vibrates first (a zero-length buzz waits).
    if (spans.front() == 0) {
        // {0, 100, 50} becomes {100, 50}, and a lone {0} becomes empty.
        spans.erase(spans.begin());
    } else {
        // {200, 100} becomes {0, 200, 100}: no buzz, a 200 pause, then a 100 buzz.
        spans.insert(spans.begin(), 0);
    }
    return spans;
}

void WebHost::AppendEvent(const std::string& line) { engine::Log::Info("Analytics " + line); }

void WebHost::Vibrate(const std::vector<std::int64_t>& pattern) {
    // The fallback receives the original pattern, still with its leading wait, not the converted
    // one.
    if (!engine::WebPage::Vibrate(BrowserPattern(pattern))) DesktopHost::Vibrate(pattern);
}

} // namespace game
