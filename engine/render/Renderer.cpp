/*
 * Holds the installed backend and estimates text sizes without fonts. Measure asks the backend if
 * there is one; otherwise, as in the default MeasureText, the estimate decodes UTF-8 and adds up a
 * fixed advance per code point.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cstdint>

namespace engine {

namespace {
Renderer* gCurrent = nullptr;

constexpr float kNarrowAdvance = 0.55f;
constexpr float kWideAdvance = 1.0f;
constexpr float kLineSpacing = 1.2f;

// Decodes one UTF-8 code point starting at `i` and moves past it; a broken byte counts as one
// narrow character.
uint32_t NextCodePoint(std::string_view s, std::size_t& i) {
    const auto lead = static_cast<unsigned char>(s[i]);
    // The lead byte tells how many continuation bytes follow. A sequence cut off by the end of the
    // text, or with a byte not of the form 10xxxxxx, falls back to 0, so only the lead is
    // consumed.
    int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    if (i + static_cast<std::size_t>(extra) >= s.size()) extra = 0;
    for (int k = 1; k <= extra; ++k) {
        if ((static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]) & 0xC0u) != 0x80u) extra = 0;
    }
    // The mask keeps the lead's payload bits. For E4 B8 AD it leaves 4, then each byte adds six
    // bits: 0x138, then 0x4E2D.
    uint32_t cp = extra == 0 ? lead : lead & (0x3Fu >> extra);
    ++i;
    for (int k = 0; k < extra; ++k, ++i) cp = (cp << 6) | (static_cast<unsigned char>(s[i]) & 0x3Fu);
    return cp;
}

// A broken byte decodes to at most 0xFF, below the first range, so it counts as narrow.
bool IsWide(uint32_t cp) {
    return (cp >= 0x1100 && cp <= 0x115F) || (cp >= 0x2E80 && cp <= 0xA4CF) ||
           (cp >= 0xAC00 && cp <= 0xD7A3) || (cp >= 0xF900 && cp <= 0xFAFF) ||
           (cp >= 0xFE30 && cp <= 0xFE4F) || (cp >= 0xFF00 && cp <= 0xFF60) ||
           (cp >= 0xFFE0 && cp <= 0xFFE6) || (cp >= 0x1F300 && cp <= 0x1FAFF) ||
           (cp >= 0x20000 && cp <= 0x3FFFD);
}
} // namespace

Vector2 Renderer::MeasureText(std::string_view text, float pixelSize, std::string_view /*font*/) {
    return ApproximateTextSize(text, pixelSize);
}

Vector2 Renderer::ApproximateTextSize(std::string_view text, float pixelSize) {
    if (text.empty()) return {0, 0};
    float widest = 0;
    float line = 0;
    int lines = 1;
    // NextCodePoint moves i on by at least one byte, so the loop ends even on malformed text.
    for (std::size_t i = 0; i < text.size();) {
        const uint32_t cp = NextCodePoint(text, i);
        if (cp == '\n') {
            widest = std::max(widest, line);
            line = 0;
            ++lines;
            continue;
        }
        line += (IsWide(cp) ? kWideAdvance : kNarrowAdvance) * pixelSize;
    }
    // The last line has no newline to record it. "Hi\nYou" at size 20 has lines of 22 and 33,
    // giving 33 by 48.
    widest = std::max(widest, line);
    return {widest, static_cast<float>(lines) * pixelSize * kLineSpacing};
}

Renderer* Renderer::Current() { return gCurrent; }
void Renderer::Install(Renderer* renderer) { gCurrent = renderer; }

Vector2 Renderer::Measure(std::string_view text, float pixelSize, std::string_view font) {
    return gCurrent ? gCurrent->MeasureText(text, pixelSize, font) : ApproximateTextSize(text, pixelSize);
}

} // namespace engine
