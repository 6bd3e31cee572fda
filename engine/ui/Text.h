#pragma once

#include "engine/render/Rect.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/UiChanges.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A text label. Lines break at explicit newlines and, when wrapping, between words (Chinese
/// and other wide characters can break anywhere); best fit shrinks the font size, within
/// its limits, until the text fits the rectangle. Sizes are canvas units. The layout is
/// cached and redone only when the text, its settings or the rectangle change.
class Text : public Graphic {
public:
    enum class HorizontalWrapMode { Wrap, Overflow };
    enum class VerticalWrapMode { Truncate, Overflow };
    /// An outline or a drop shadow: the text drawn again, offset by `distance`, underneath.
    struct Effect {
        UiLookField<bool> enabled = false;
        UiLookField<Color> color = Color{0, 0, 0, 0.5f};
        UiLookField<Vector2> distance = Vector2{2, -2};
    };
    /// One laid-out line: a part of `text` and the lower-left corner of its line box.
    struct Line {
        std::size_t start = 0;
        std::size_t length = 0;
        Vector2 position{};
        float width = 0;
    };

    /// UTF-8.
    UiString text;
    /// Font name ("" for the default font).
    UiString font;
    UiLookField<int> fontSize = 28;
    UiLookField<TextAnchor> alignment = TextAnchor::UpperLeft;
    /// Distance between line tops as a multiple of the font's line height.
    UiLookField<float> lineSpacing = 1;
    UiLookField<HorizontalWrapMode> horizontalOverflow = HorizontalWrapMode::Wrap;
    /// Truncate drops the lines that do not fit the rectangle's height.
    UiLookField<VerticalWrapMode> verticalOverflow = VerticalWrapMode::Overflow;
    UiLookField<bool> resizeTextForBestFit = false;
    UiLookField<int> resizeTextMinSize = 10;
    UiLookField<int> resizeTextMaxSize = 40;
    Effect outline;
    Effect shadow;

    void SetText(std::string_view value) { text = value; }

    /// The lines as laid out in the current rectangle (in this object's space).
    const std::vector<Line>& lines();
    /// The font size used after best fit.
    int resolvedFontSize();
    /// Distance between line tops at the resolved size, spacing included.
    float lineHeight();
    /// Height of one line's box at the resolved size.
    float lineBoxHeight();
    /// The font size of the last layout (lines() or LinesIn), without laying out again.
    int layoutFontSize() const { return resolvedSize_; }
    /// Height of one line's box of `font` at `size`.
    static float LineBoxHeight(std::string_view font, float size);
    /// The text of one line.
    std::string_view LineText(const Line& line) const {
        return std::string_view(text.get()).substr(line.start, line.length);
    }

    using Graphic::Populate;
    void Populate(UiMesh& mesh, const Rect& rect) override;
    /// Lays the text out for the rectangle `rect` (its current one; the drawing walk knows
    /// it) and returns the lines.
    const std::vector<Line>& LinesIn(const Rect& rect);
    LayoutSizes LayoutInput() override;
    Text* asText() override { return this; }

private:
    struct Key {
        UiString text;
        std::string font;
        int fontSize = 0;
        TextAnchor alignment = TextAnchor::UpperLeft;
        float lineSpacing = 0;
        HorizontalWrapMode wrap = HorizontalWrapMode::Wrap;
        VerticalWrapMode vertical = VerticalWrapMode::Overflow;
        bool bestFit = false;
        int minSize = 0;
        int maxSize = 0;
        float width = -1;
        float height = -1;
    };

    void Relayout(const Rect& r);
    bool KeyMatches(const Rect& r) const;
    /// Breaks the text into `out` at `size` for a line width of `maxWidth` (< 0: no wrapping).
    void BreakLines(float size, float maxWidth, std::vector<Line>& out) const;
    float WidthOf(std::size_t start, std::size_t end, float size) const;
    bool Fits(float size, const Rect& r);

    Key key_;
    std::vector<Line> lines_;
    std::vector<Line> scratch_;
    int resolvedSize_ = 0;
};

} // namespace engine
