#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

/// The one reading of UTF-8 text everything that measures, wraps, draws, edits or logs text
/// shares. Well-formed sequences are those of the Unicode standard (no overlong forms, no
/// surrogates, nothing above U+10FFFF). A broken sequence reads as one U+FFFD for each
/// maximal invalid subsequence: the longest start of a well-formed sequence that does not go
/// on, or a single byte that starts none. "\xE6\xB7" cut short is one U+FFFD, "\xFF\xFE" two,
/// and a broken sequence never swallows the byte that ends it ("\xE6A" is U+FFFD, "A").
class Utf8 {
public:
    /// What a broken sequence reads as.
    static constexpr char32_t kReplacement = 0xFFFD;

    /// One character of the text.
    struct Char {
        /// The code point, or kReplacement for a broken sequence.
        char32_t codePoint = 0;
        /// Its bytes in the text, 1..4.
        uint32_t length = 1;
        /// False for a broken sequence (a U+FFFD written out in the text is valid).
        bool valid = true;
    };

    /// The character starting at byte `at` (< text.size()).
    static Char Decode(std::string_view text, std::size_t at) {
        const auto lead = static_cast<unsigned char>(text[at]);
        if (lead < 0x80) return {lead, 1, true};
        return DecodeMultiByte(text, at);
    }
    /// The code point of the character at byte `at` (< text.size()); moves `at` past it.
    static char32_t Next(std::string_view text, std::size_t& at) {
        const Char c = Decode(text, at);
        at += c.length;
        return c.codePoint;
    }
    /// The number of characters in `text`.
    static std::size_t Count(std::string_view text);
    /// The bytes of the first `count` characters of `text` (all of it when it has fewer).
    static std::size_t PrefixLength(std::string_view text, std::size_t count);
    /// Where the last character of `text` starts (0 when it is empty).
    static std::size_t LastStart(std::string_view text);
    /// True when `text` holds no broken sequence.
    static bool IsValid(std::string_view text);
    /// `text` itself when it is valid; otherwise `scratch` set to `text` with each broken
    /// sequence written as U+FFFD, so a font engine or a browser with its own reading of
    /// UTF-8 sees the characters everything else counted. Allocates only for broken text.
    static std::string_view Repaired(std::string_view text, std::string& scratch);
    /// Appends the UTF-8 bytes of `codePoint` to `out`; a surrogate or a value above U+10FFFF
    /// is written as U+FFFD.
    static void Append(std::string& out, char32_t codePoint);

private:
    static Char DecodeMultiByte(std::string_view text, std::size_t at);
};

} // namespace engine
