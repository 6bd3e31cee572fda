/*
 * Breaks a string into lines, chooses the font size and places each line inside a rectangle. The
 * line and size getters go through `Relayout`, which does the work again only when its remembered
 * key differs from the current settings. `BreakLines` is the shared core: the final layout writes
 * into `lines_`, while best-fit trials and the preferred-size measurement use `scratch_` and leave
 * the final result alone. Lines are byte ranges into `text`, not copies, so they mean something
 * only together with the string they were made from.
 */
#include "engine/ui/Text.h"

#include "engine/render/Renderer.h"
#include "engine/text/Utf8.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
float Measure(std::string_view text, std::string_view font, float size) {
    return Renderer::Measure(text, size, font).x;
}
// Height of one line of the font at `size`.
// Asked for every label drawn, every frame: the backend answers from the font alone.
float LineHeightOf(std::string_view font, float size) { return Renderer::LineHeight(size, font); }

bool IsSpace(char32_t c) { return c == ' ' || c == '\t' || c == '\r'; }
// Wide scripts (Chinese, Japanese, Korean, full-width forms) break between any two characters.
bool IsWide(char32_t c) { return c >= 0x2E80; }
} // namespace

// A new setting that affects the layout must be compared here and also stored in `Relayout`, or
// changing it will keep the old lines.
bool Text::KeyMatches(const Rect& r) const {
    return key_.text == text && key_.font == font && key_.fontSize == fontSize &&
           key_.alignment == alignment && key_.lineSpacing == lineSpacing &&
           key_.wrap == horizontalOverflow && key_.vertical == verticalOverflow &&
           key_.bestFit == resizeTextForBestFit && key_.minSize == resizeTextMinSize &&
           key_.maxSize == resizeTextMaxSize && key_.width == r.width && key_.height == r.height;
}

const std::vector<Text::Line>& Text::lines() { return LinesIn(rectTransform()->rect()); }

// The reference is to the member itself, so a later call with another size replaces its contents.
const std::vector<Text::Line>& Text::LinesIn(const Rect& r) {
    Relayout(r);
    return lines_;
}

int Text::resolvedFontSize() {
    Relayout(rectTransform()->rect());
    return resolvedSize_;
}

float Text::lineHeight() { return LineHeightOf(font, static_cast<float>(resolvedFontSize())) * lineSpacing; }

float Text::lineBoxHeight() { return LineHeightOf(font, static_cast<float>(resolvedFontSize())); }

float Text::LineBoxHeight(std::string_view font, float size) { return LineHeightOf(font, size); }

// Trailing blanks do not count, so a space at a break never pushes a word to the next line.
// Stepping back by bytes is sound because no byte of a multi-byte UTF-8 character equals a blank.
float Text::WidthOf(std::size_t start, std::size_t end, float size) const {
    while (end > start && IsSpace(static_cast<unsigned char>(text[end - 1]))) --end;
    return Measure(std::string_view(text).substr(start, end - start), font, size);
}

// A negative `maxWidth` turns wrapping off and leaves only the breaks at '\n'. Empty text still
// gives one empty line. Width and position stay zero here; `Relayout` fills them in.
void Text::BreakLines(float size, float maxWidth, std::vector<Line>& out) const {
    out.clear();
    std::string_view all(text);
    std::size_t pos = 0;
    while (true) {
        std::size_t end = all.find('\n', pos);
        if (end == std::string_view::npos) end = all.size();
        std::size_t lineStart = pos;
        while (maxWidth >= 0 && lineStart < end && WidthOf(lineStart, end, size) > maxWidth) {
            // The longest run up to a break opportunity that fits; a lone long word breaks
            // between characters (at least one per line, so this always moves on).
            std::size_t fit = lineStart;
            std::size_t i = lineStart;
            char32_t prev = 0;
            while (i < end) {
                std::size_t at = i;
                char32_t c = Utf8::Next(all, i);
                // A break falls before the first character after blanks: in "ab cd" that is at the
                // c, and the measured run is "ab".
                bool opportunity =
                    at > lineStart && ((IsSpace(prev) && !IsSpace(c)) || IsWide(c) || IsWide(prev));
                if (opportunity) {
                    if (WidthOf(lineStart, at, size) > maxWidth) break;
                    fit = at;
                }
                prev = c;
            }
            // No break opportunity fits. The first character is taken even if it is too wide,
            // since otherwise the line would never advance; decoding whole characters keeps a
            // UTF-8 sequence from being split.
            if (fit == lineStart) {
                std::size_t k = lineStart;
                Utf8::Next(all, k);
                fit = k;
                for (std::size_t j = k; j < end;) {
                    Utf8::Next(all, j);
                    if (WidthOf(lineStart, j, size) > maxWidth) break;
                    fit = j;
                }
            }
            std::size_t trimmed = fit;
            while (trimmed > lineStart && IsSpace(static_cast<unsigned char>(all[trimmed - 1]))) --trimmed;
            out.push_back({lineStart, trimmed - lineStart, {}, 0});
            // Blanks at the break belong to neither line, so a wrapped line does not start
            // indented.
            lineStart = fit;
            while (lineStart < end && IsSpace(static_cast<unsigned char>(all[lineStart]))) ++lineStart;
        }
        std::size_t trimmed = end;
        if (maxWidth >= 0) {
            while (trimmed > lineStart && IsSpace(static_cast<unsigned char>(all[trimmed - 1]))) --trimmed;
        }
        // The second test keeps a blank line for an empty paragraph, yet adds none when wrapping
        // has already used up the whole paragraph.
        if (lineStart < end || lineStart == pos) out.push_back({lineStart, trimmed - lineStart, {}, 0});
        // A final '\n' ends before the end of the text, so the loop runs once more: "a\n" gives
        // two lines, the second empty.
        if (end >= all.size()) break;
        pos = end + 1;
    }
}

bool Text::Fits(float size, const Rect& r) {
    bool wrap = horizontalOverflow == HorizontalWrapMode::Wrap;
    BreakLines(size, wrap ? r.width : -1, scratch_);
    float base = LineHeightOf(font, size);
    // Spacing applies between lines only: three lines of height 20 at spacing 1.5 need 20 * (1 + 2
    // * 1.5) = 80.
    float height = base * (1 + (static_cast<float>(scratch_.size()) - 1) * lineSpacing);
    if (height > r.height + 1e-3f) return false;
    // Needed even when wrapping, because a single character can be wider than the rectangle.
    for (const Line& l : scratch_) {
        if (WidthOf(l.start, l.start + l.length, size) > r.width + 1e-3f) return false;
    }
    return true;
}

void Text::Relayout(const Rect& r) {
    if (KeyMatches(r)) return;
    key_.text = text;
    key_.font = font;
    key_.fontSize = fontSize;
    key_.alignment = alignment;
    key_.lineSpacing = lineSpacing;
    key_.wrap = horizontalOverflow;
    key_.vertical = verticalOverflow;
    key_.bestFit = resizeTextForBestFit;
    key_.minSize = resizeTextMinSize;
    key_.maxSize = resizeTextMaxSize;
    key_.width = r.width;
    key_.height = r.height;

    int size = fontSize;
    if (resizeTextForBestFit) {
        // The largest size that fits; the smallest allowed when none does.
        int lo = std::min(resizeTextMinSize, resizeTextMaxSize), hi = resizeTextMaxSize;
        size = lo;
        // Binary search, relying on smaller sizes fitting whenever a larger one does. For 10..40
        // with 27 the largest that fits, it tries 25, 33, 29, 27 and 28 and keeps 27.
        while (lo <= hi) {
            int mid = (lo + hi) / 2;
            if (Fits(static_cast<float>(mid), r)) {
                size = mid;
                lo = mid + 1;
            } else {
                hi = mid - 1;
            }
        }
    }
    resolvedSize_ = size;
    float fsize = static_cast<float>(size);
    BreakLines(fsize, horizontalOverflow == HorizontalWrapMode::Wrap ? r.width : -1, lines_);

    float base = LineHeightOf(font, fsize);
    float step = base * lineSpacing;
    if (verticalOverflow == VerticalWrapMode::Truncate) {
        // Only lines that fit whole are kept: with line height 20, step 30 and rectangle height
        // 75, the lines end at 20, 50 and 80, so two remain. A rectangle lower than one line keeps
        // none.
        std::size_t keep = 0;
        while (keep < lines_.size() && base + static_cast<float>(keep) * step <= r.height + 1e-3f) ++keep;
        lines_.resize(keep);
    }
    float blockHeight = lines_.empty() ? 0 : base + static_cast<float>(lines_.size() - 1) * step;
    Vector2 frac = AnchorFraction(alignment);
    // The y axis points up. A block of 50 in a height of 100 at fraction 0.5 has its top at 75
    // above `r.y`; a block taller than the rectangle makes the slack negative and spills over by
    // the same fraction.
    float blockTop = r.y + blockHeight + (r.height - blockHeight) * frac.y;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        Line& l = lines_[i];
        l.width = WidthOf(l.start, l.start + l.length, fsize);
        // The position is the lower-left corner of the line's box. With that top at 75, line
        // height 20 and step 30, the two lines sit at 55 and 25.
        l.position = {r.x + (r.width - l.width) * frac.x, blockTop - base - static_cast<float>(i) * step};
    }
}

void Text::Populate(UiMesh&, const Rect&) {}

// Preferred width is that of the widest unwrapped line, while preferred height depends on the
// current width. Both use `fontSize`, even when best fit would draw at another size.
LayoutSizes Text::LayoutInput() {
    LayoutSizes s;
    float size = static_cast<float>(fontSize);
    BreakLines(size, -1, scratch_);
    float widest = 0;
    for (const Line& l : scratch_) widest = std::max(widest, WidthOf(l.start, l.start + l.length, size));
    s.preferred[0] = widest;
    Rect r = rectTransform()->rect();
    // A rectangle with no width would wrap to one character per line and ask for a huge height, so
    // it is measured unwrapped.
    bool wrap = horizontalOverflow == HorizontalWrapMode::Wrap && r.width > 0;
    BreakLines(size, wrap ? r.width : -1, scratch_);
    float base = LineHeightOf(font, size);
    s.preferred[1] =
        scratch_.empty() ? 0 : base + static_cast<float>(scratch_.size() - 1) * base * lineSpacing;
    return s;
}

} // namespace engine
