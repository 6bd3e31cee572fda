/*
 * Holds the one process-wide backend pointer and answers text-size questions through it. The
 * static calls dispatch to the backend's virtual ones, whose defaults lead to the same estimate
 * used when nothing is installed.
 */
#include "engine/render/Renderer.h"

#include "engine/text/Utf8.h"

#include <algorithm>
#include <cstdint>

namespace engine {

namespace {
Renderer* gCurrent = nullptr;

constexpr float kNarrowAdvance = 0.55f;
constexpr float kWideAdvance = 1.0f;
constexpr float kLineSpacing = 1.2f;

// Ranges are inclusive; any code point outside them counts as narrow, even a combining mark.
bool IsWide(char32_t cp) {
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

// Goes through the virtual MeasureText, so a backend overriding only that still gets a matching
// line height.
float Renderer::MeasureLineHeight(float pixelSize, std::string_view font) {
    return MeasureText("A", pixelSize, font).y;
}

Vector2 Renderer::ApproximateTextSize(std::string_view text, float pixelSize) {
    if (text.empty()) return {0, 0};
    float widest = 0;
    float line = 0;
    int lines = 1;
    // No increment here: Utf8::Next has to move `i` on.
    for (std::size_t i = 0; i < text.size();) {
        const char32_t cp = Utf8::Next(text, i);
        if (cp == '\n') {
            widest = std::max(widest, line);
            line = 0;
            ++lines;
            continue;
        }
        line += (IsWide(cp) ? kWideAdvance : kNarrowAdvance) * pixelSize;
    }
    // The last line has no newline to close it, so it is compared here.
    widest = std::max(widest, line);
    // "Ab\nC" at 20 pixels: lines of 22 and 11 give width 22, height 2 · 20 · 1.2 = 48.
    return {widest, static_cast<float>(lines) * pixelSize * kLineSpacing};
}

Renderer* Renderer::Current() { return gCurrent; }
// The previous backend is not deleted; nullptr brings the estimate back.
void Renderer::Install(Renderer* renderer) { gCurrent = renderer; }

Vector2 Renderer::Measure(std::string_view text, float pixelSize, std::string_view font) {
    return gCurrent ? gCurrent->MeasureText(text, pixelSize, font) : ApproximateTextSize(text, pixelSize);
}

float Renderer::LineHeight(float pixelSize, std::string_view font) {
    return gCurrent ? gCurrent->MeasureLineHeight(pixelSize, font) : ApproximateTextSize("A", pixelSize).y;
}

} // namespace engine
