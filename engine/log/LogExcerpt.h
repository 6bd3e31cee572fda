#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

/// The default length of an excerpt, bytes of the original text.
inline constexpr std::size_t kLogExcerptBytes = 120;

/// Text from outside (a host's callback, an address, a file) made safe for one log line: at
/// most `maxBytes` bytes of it, cut at a character boundary, with line breaks, tabs, other
/// control characters, quotes, backslashes and bytes that are not UTF-8 written as escapes
/// (\n, \t, \", \\, \xNN), and the full size appended when it was cut: "abc… (5000 bytes)".
/// So no text can fill the log or forge a line of its own.
std::string LogExcerpt(std::string_view text, std::size_t maxBytes = kLogExcerptBytes);

} // namespace engine
