/*
 * Copies text into a bounded, escaped form in one pass from the front. ASCII is copied or escaped
 * byte by byte, while bytes from 0x80 up go through the UTF-8 decoder and are kept as whole
 * characters or, when broken, written in hex one at a time. The limit counts input bytes, so
 * escapes can make the result longer.
 */
#include "engine/log/LogExcerpt.h"

#include "engine/text/Utf8.h"

#include <algorithm>

namespace engine {
namespace {

// Length of the UTF-8 character starting at `at`, or 0 when the bytes there are broken.
std::size_t Utf8Length(std::string_view text, std::size_t at) {
    const Utf8::Char c = Utf8::Decode(text, at);
    return c.valid ? c.length : 0;
}

void AppendHex(std::string& out, unsigned char byte) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    out += "\\x";
    out += kDigits[byte >> 4];
    out += kDigits[byte & 0x0F];
}

} // namespace

std::string LogExcerpt(std::string_view text, std::size_t maxBytes) {
    std::string out;
    out.reserve(std::min(text.size(), maxBytes) + 24);
    std::size_t at = 0;
    while (at < text.size() && at < maxBytes) {
        // Plain char may be signed, which would make bytes from 0x80 up negative and fail the test
        // below.
        const auto c = static_cast<unsigned char>(text[at]);
        if (c >= 0x80) {
            // Decoding sees the text past the limit too, so a character straddling it is not
            // mistaken for broken bytes: with maxBytes 4, a two-byte one at 3 ends the loop.
            const std::size_t length = Utf8Length(text, at);
            // A character that would reach past the limit ends the excerpt before it.
            if (length > 0 && at + length > maxBytes) break;
            if (length == 0) {
                AppendHex(out, c);
                ++at;
            } else {
                out.append(text.substr(at, length));
                at += length;
            }
            continue;
        }
        switch (c) {
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        default:
            if (c < 0x20 || c == 0x7F) {
                AppendHex(out, c);
            } else {
                out += static_cast<char>(c);
            }
        }
        ++at;
    }
    // Input is left over only when the limit cut it; text of exactly maxBytes gets no suffix.
    if (at < text.size()) out += "\xE2\x80\xA6 (" + std::to_string(text.size()) + " bytes)";
    return out;
}

} // namespace engine
