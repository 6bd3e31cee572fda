/*
 * Reads and writes UTF-8 under one set of rules. Counting, cutting, checking and repairing all
 * walk the text from its first byte through Decode, so they agree on where each character starts,
 * broken ones included. Each step moves at least one byte, so the walks end on any input.
 */
#include "engine/text/Utf8.h"

namespace engine {

// Expects a lead byte of 0x80 or more, as Decode handles ASCII itself. The lead gives the top bits
// and each continuation byte adds six: E6 B7 B1 goes 0x6, 0x1B7, 0x6DF1.
Utf8::Char Utf8::DecodeMultiByte(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    // Continuation bytes to come, and the range the first of them must lie in (the others lie
    // in 0x80..0xBF): the ranges keep out overlong forms, surrogates and values past U+10FFFF.
    int more = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    char32_t codePoint = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        more = 1;
        codePoint = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        more = 2;
        codePoint = lead & 0x0Fu;
        // E0 80 would start an overlong form, and ED A0 below would start the surrogate U+D800.
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        more = 3;
        codePoint = lead & 0x07u;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        // Stray continuation bytes, C0, C1 and F5..FF start no well-formed sequence, so each is
        // consumed alone.
        return {kReplacement, 1, false};
    }
    for (int k = 1; k <= more; ++k) {
        const std::size_t i = at + static_cast<std::size_t>(k);
        if (i >= text.size()) return {kReplacement, static_cast<uint32_t>(k), false};
        const auto next = static_cast<unsigned char>(text[i]);
        // The length k leaves out the offending byte, which is then read afresh: F0 9F 41 gives a
        // broken character of length 2, then "A".
        if (next < low || next > high) return {kReplacement, static_cast<uint32_t>(k), false};
        codePoint = (codePoint << 6) | (next & 0x3Fu);
        // The narrowed range applies to the first continuation byte only.
        low = 0x80;
        high = 0xBF;
    }
    return {codePoint, static_cast<uint32_t>(more + 1), true};
}

std::size_t Utf8::Count(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size(); ++count) at += Decode(text, at).length;
    return count;
}

std::size_t Utf8::PrefixLength(std::string_view text, std::size_t count) {
    std::size_t at = 0;
    for (std::size_t n = 0; n < count && at < text.size(); ++n) at += Decode(text, at).length;
    return at;
}

std::size_t Utf8::LastStart(std::string_view text) {
    std::size_t last = 0;
    // Scans forward because the extent of a broken sequence depends on its lead byte; the cost
    // grows with the text.
    for (std::size_t at = 0; at < text.size(); at += Decode(text, at).length) last = at;
    return last;
}

bool Utf8::IsValid(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const Char c = Decode(text, at);
        if (!c.valid) return false;
        at += c.length;
    }
    return true;
}

// The result views either text or scratch, so it lasts only while that one is unchanged. Broken
// text must not itself view scratch, which is cleared before text is read.
std::string_view Utf8::Repaired(std::string_view text, std::string& scratch) {
    if (IsValid(text)) return text;
    scratch.clear();
    for (std::size_t at = 0; at < text.size();) {
        const Char c = Decode(text, at);
        if (c.valid) {
            scratch.append(text.substr(at, c.length));
        } else {
            Append(scratch, kReplacement);
        }
        at += c.length;
    }
    return scratch;
}

void Utf8::Append(std::string& out, char32_t codePoint) {
    // Replacing first means the branches below see only encodable values. U+20AC, for example,
    // takes the three-byte branch and becomes E2 82 AC.
    if ((codePoint >= 0xD800 && codePoint <= 0xDFFF) || codePoint > 0x10FFFF) codePoint = kReplacement;
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (codePoint >> 18));
        out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

} // namespace engine
