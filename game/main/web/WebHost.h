#pragma once

#include "game/bridge/DesktopHost.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

/// The host in a web page: the computer's simulated host (rewarded videos with a countdown
/// and a skip button, capped interstitials, the phone offer) with the page's own ways out:
/// analytics events go to the browser's console, vibration runs the phone's motor through
/// the browser (a camera shake where there is none), and the settings come from the page
/// address (FromPageAddress).
class WebHost final : public DesktopHost {
public:
    explicit WebHost(Settings settings) : DesktopHost(std::move(settings)) {}

    /// The settings the page address asks for: "?attribution=organic|non-organic|unknown",
    /// "&attribution-delay=SECONDS" (the answer comes that much later), "&icon=URL" (the
    /// phone offer's picture). Anything else keeps the defaults (organic, at once, no icon).
    static Settings FromPageAddress();
    /// The same from given parameter values (empty: absent), logged when one is not understood.
    static Settings FromParameters(const std::string& attribution, const std::string& delay, const std::string& icon);

    /// Android's pattern (delay, then on and off spans) as the browser's (on, off, ...).
    static std::vector<int> BrowserPattern(const std::vector<std::int64_t>& pattern);

protected:
    void AppendEvent(const std::string& line) override;
    void Vibrate(const std::vector<std::int64_t>& pattern) override;
};

} // namespace game
