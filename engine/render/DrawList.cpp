/*
 * Collects a frame's draw commands in call order, with their strings packed into one shared
 * buffer. Each Add method gets a blank command from Push, which stamps it with the current clip,
 * and then fills in the fields its kind uses. Text commands hold offsets into the buffer, which
 * Text and Font turn back into views. ClipTo runs over the finished list, dropping what falls
 * outside a view and keeping the count of world commands in step.
 */
#include "engine/render/DrawList.h"

#include "engine/render/QuadClip.h"

#include <algorithm>

namespace engine {

std::array<Vector2, 4> DrawCommand::LineCorners() const {
    return LineOutline(corners[0], corners[1], startWidth, endWidth);
}

// The corners go round the outline, so they form a proper quad. From (0,0) to (10,0) with both
// widths 2, the normal is (0,1) and the corners are (0,1), (0,-1), (10,-1), (10,1).
std::array<Vector2, 4> LineOutline(Vector2 from, Vector2 to, float startWidth, float endWidth) {
    const Vector2 dir = (to - from).normalized();
    const Vector2 normal{-dir.y, dir.x};
    const Vector2 a = normal * (startWidth * 0.5f);
    const Vector2 b = normal * (endWidth * 0.5f);
    return {from + a, from - a, to - b, to + b};
}

// The command vector keeps its capacity, so a list reused each frame need not grow again. `clip_`
// keeps its old value, which has no effect while `clipping_` is false.
void DrawList::Clear() {
    commands_.clear();
    text_.clear();
    clipping_ = false;
    worldCommandCount = 0;
    clearColor = Color::black();
}

void DrawList::Reserve(std::size_t commands, std::size_t textBytes) {
    commands_.reserve(commands);
    text_.reserve(textBytes);
}

// The returned reference holds only until the next command is added, since the vector may move its
// contents as it grows.
DrawCommand& DrawList::Push(DrawKind kind) {
    // Copied from a blank command rather than made in place: the same bytes (padding zero in
    // both), without the slow short fill a command made in place is cleared with.
    static const DrawCommand kBlank{};
    DrawCommand& c = commands_.emplace_back(kBlank);
    c.kind = kind;
    if (clipping_) {
        c.clipped = true;
        c.clip = clip_;
    }
    return c;
}

// Returns an offset and not a pointer because the buffer may move as it grows. With 100 bytes
// already stored, the next string gets offset 100.
uint32_t DrawList::Store(std::string_view text) {
    const auto offset = static_cast<uint32_t>(text_.size());
    text_.append(text);
    return offset;
}

DrawCommand& DrawList::AddTexturedQuad(TextureId texture, const Rect& source,
                                       const std::array<Vector2, 4>& corners, Color color, Color flashColor,
                                       float flash) {
    DrawCommand& c = Push(DrawKind::TexturedQuad);
    c.texture = texture;
    c.source = source;
    c.corners = corners;
    c.color = color;
    c.flashColor = flashColor;
    c.flash = flash;
    return c;
}

DrawCommand& DrawList::AddSolidQuad(const std::array<Vector2, 4>& corners, Color color) {
    DrawCommand& c = Push(DrawKind::SolidQuad);
    c.corners = corners;
    c.color = color;
    return c;
}

DrawCommand& DrawList::AddRect(const Rect& screen, Color color) {
    // Corners run top left, top right, bottom right, bottom left; y points up, so yMax is the top
    // edge.
    return AddSolidQuad({Vector2{screen.xMin(), screen.yMax()}, Vector2{screen.xMax(), screen.yMax()},
                         Vector2{screen.xMax(), screen.yMin()}, Vector2{screen.xMin(), screen.yMin()}},
                        color);
}

DrawCommand& DrawList::AddLine(Vector2 from, Vector2 to, float startWidth, float endWidth, Color color) {
    DrawCommand& c = Push(DrawKind::Line);
    c.corners[0] = from;
    c.corners[1] = to;
    c.startWidth = startWidth;
    c.endWidth = endWidth;
    c.color = color;
    return c;
}

DrawCommand& DrawList::AddText(std::string_view text, const TextStyle& style, const Rect& box) {
    DrawCommand& c = Push(DrawKind::Text);
    c.textOffset = Store(text);
    c.textLength = static_cast<uint32_t>(text.size());
    c.fontOffset = Store(style.font);
    c.fontLength = static_cast<uint32_t>(style.font.size());
    c.pixelSize = style.pixelSize;
    c.color = style.color;
    c.outlineColor = style.outlineColor;
    c.outlineWidth = style.outlineWidth;
    c.alignment = style.alignment;
    c.verticalAlignment = style.verticalAlignment;
    c.wrap = style.wrap;
    c.box = box;
    c.corners[0] = box.center();
    return c;
}

// Copies commands recorded elsewhere, whose offsets refer to `strings`, and rebases them onto this
// list's buffer. Neither argument may point into this list, as both containers can reallocate
// during the copy. Push is bypassed, so the commands keep their own clip and do not take the one
// set here.
void DrawList::AppendRun(std::span<const DrawCommand> run, std::string_view strings) {
    const std::size_t first = commands_.size();
    commands_.insert(commands_.end(), run.begin(), run.end());
    for (std::size_t i = first; i < commands_.size(); ++i) {
        DrawCommand& c = commands_[i];
        if (c.kind != DrawKind::Text) continue;
        c.textOffset = Store(strings.substr(c.textOffset, c.textLength));
        c.fontOffset = Store(strings.substr(c.fontOffset, c.fontLength));
    }
}

// Compacts in place: `kept` is the next position to write and never passes `i`, so order is
// preserved and no unread command is overwritten. The string buffer is left alone, so the text
// offsets stay valid.
void DrawList::ClipTo(const Rect& view) {
    std::size_t kept = 0;
    std::size_t keptWorld = 0;
    for (std::size_t i = 0; i < commands_.size(); ++i) {
        DrawCommand& c = commands_[i];
        const Rect limit = c.clipped ? Intersection(view, c.clip) : view;
        bool shows = true;
        switch (c.kind) {
        case DrawKind::TexturedQuad:
            shows = ClipQuad(c.corners, &c.source, limit) != QuadClipResult::Outside;
            break;
        case DrawKind::SolidQuad:
            shows = ClipQuad(c.corners, nullptr, limit) != QuadClipResult::Outside;
            break;
        case DrawKind::Line: {
            // Only culled: a line is thin, and its backends cut it as they draw.
            std::array<Vector2, 4> outline = c.LineCorners();
            // A line whose ends coincide has no direction to build an outline from, so it is kept
            // without a test.
            shows =
                c.corners[0] == c.corners[1] || ClipQuad(outline, nullptr, limit) != QuadClipResult::Outside;
            break;
        }
        // Text is kept whatever its box, and any clip it carries stays on the command.
        case DrawKind::Text:
            break;
        }
        if (!shows) continue;
        if (kept != i) commands_[kept] = c;
        ++kept;
        // World commands are the first `worldCommandCount` in the list. With 5 commands of which 3
        // are world, dropping the one at index 1 leaves 4 and a world count of 2.
        if (i < worldCommandCount) ++keptWorld;
    }
    commands_.resize(kept);
    worldCommandCount = keptWorld;
}

void DrawList::SetClip(const Rect& screen) {
    clipping_ = true;
    clip_ = screen;
}

// The view points into the list's buffer, so it must not be used after more text is added or the
// list is cleared.
std::string_view DrawList::Text(const DrawCommand& command) const {
    if (command.kind != DrawKind::Text) return {};
    return std::string_view(text_).substr(command.textOffset, command.textLength);
}

std::string_view DrawList::Font(const DrawCommand& command) const {
    if (command.kind != DrawKind::Text) return {};
    return std::string_view(text_).substr(command.fontOffset, command.fontLength);
}

} // namespace engine
