// The host's callback texts: the first byte picks the parser (a boolean, an integer, a prize
// and its count), the rest is the text, which also goes through the excerpt that the log
// shows of it. Nothing may crash, and an excerpt stays short and on one line.
#include "game/bridge/HostText.h"

#include "engine/log/LogExcerpt.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    switch (data[0] % 3) {
    case 0:
        (void)game::host_text::ParseBool(text);
        break;
    case 1:
        (void)game::host_text::ParseInt(text);
        break;
    default:
        if (auto luck = game::host_text::ParseLuck(text)) {
            if (luck->prize.size() >= text.size()) std::abort();
        }
        break;
    }
    const std::string excerpt = engine::LogExcerpt(text);
    if (excerpt.find('\n') != std::string::npos || excerpt.size() > 4 * engine::kLogExcerptBytes + 40)
        std::abort();
    return 0;
}
