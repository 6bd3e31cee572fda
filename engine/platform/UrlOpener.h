#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The system's address opener: shows a web page (the store page, the social page, the
/// privacy policy) outside the game. The installed opener is the backend's; without one the
/// request is only logged.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;

    /// Hands `url` (already checked to be an http or https address) to the system; false
    /// when the system could not open it.
    virtual bool Open(const std::string& url) = 0;

    /// The installed opener (not owned), or nullptr.
    static UrlOpener* Current();
    /// Installs `opener` (not owned); nullptr removes it.
    static void Install(UrlOpener* opener);
};

/// Opens `url` with the installed opener. Only well-formed http and https addresses are
/// passed on; anything else (another scheme, blanks, no host) is refused with a logged
/// error. False when refused, when no opener is installed, or when the opener failed.
bool OpenURL(std::string_view url);

} // namespace engine
