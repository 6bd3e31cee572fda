#pragma once

#include "engine/math/Vector2.h"
#include "engine/render/Color.h"
#include "engine/render/Rect.h"
#include "engine/render/Textures.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// What a draw command draws.
enum class DrawKind : uint8_t {
    TexturedQuad, ///< a rectangle of a texture mapped onto four screen corners
    SolidQuad,    ///< four screen corners filled with one colour
    Line,         ///< a segment between two screen points, its width changing along it
    Text,         ///< a string laid out in a box
};

/// Horizontal placement of text in its box.
enum class TextAlignment : uint8_t { Left, Center, Right };
/// Vertical placement of text in its box.
enum class TextVerticalAlignment : uint8_t { Top, Middle, Bottom };

/// The look of a text command.
struct TextStyle {
    /// Height of a line of text (the font size) in screen pixels.
    float pixelSize = 32;
    Color color = Color::white();
    /// Outline around the glyphs; none when its alpha is 0 or the width is 0.
    Color outlineColor = Color::clear();
    /// Outline thickness in screen pixels.
    float outlineWidth = 0;
    TextAlignment alignment = TextAlignment::Center;
    TextVerticalAlignment verticalAlignment = TextVerticalAlignment::Middle;
    /// Font name; empty for the default font.
    std::string_view font;
    /// Break lines at the box's width.
    bool wrap = false;
};

/// One drawing step. Screen coordinates are pixels, origin at the bottom left, y up.
/// Fields that do not apply to a command's kind keep their defaults.
struct DrawCommand {
    DrawKind kind = DrawKind::SolidQuad;
    /// TexturedQuad: the texture (see Textures::Get) and the rectangle of it to draw, in
    /// pixels from the image's top left.
    TextureId texture = kNoTexture;
    Rect source;
    /// Quads: the screen positions of the source's top-left, top-right, bottom-right and
    /// bottom-left corners, in that order (rotation and mirroring are in these points).
    /// Line: corners[0] is the start, corners[1] the end.
    std::array<Vector2, 4> corners{};
    /// Tint: the texture's colour is multiplied by it (a solid quad, a line or text is drawn in it).
    Color color = Color::white();
    /// TexturedQuad: hit flash. The tinted colour moves towards `flashColor` by `flash`
    /// (0 none, 1 fully `flashColor`); the alpha stays the texture's alpha times the tint's.
    Color flashColor = Color::white();
    float flash = 0;
    /// Line: width in pixels at the start and at the end.
    float startWidth = 0;
    float endWidth = 0;
    /// Text: the string and font live in the list's text store (DrawList::Text, DrawList::Font).
    uint32_t textOffset = 0;
    uint32_t textLength = 0;
    uint32_t fontOffset = 0;
    uint32_t fontLength = 0;
    float pixelSize = 0;
    Color outlineColor = Color::clear();
    float outlineWidth = 0;
    TextAlignment alignment = TextAlignment::Center;
    TextVerticalAlignment verticalAlignment = TextVerticalAlignment::Middle;
    bool wrap = false;
    /// Text: the box it is placed in (a zero-size box places it about a point).
    Rect box;
    /// Drawing is limited to `clip` when `clipped` is set (scroll views).
    bool clipped = false;
    Rect clip;

    /// Line: the four corners of the segment's outline (start left, start right, end right,
    /// end left), for backends that draw lines as quads.
    std::array<Vector2, 4> LineCorners() const;
};

/// The outline of a segment from `from` to `to` whose width goes from `startWidth` to
/// `endWidth`: start left, start right, end right, end left (left as seen looking along it).
std::array<Vector2, 4> LineOutline(Vector2 from, Vector2 to, float startWidth, float endWidth);

/// The frame's drawing in final order (the first command is drawn first, at the back),
/// plus the colour the screen is cleared to. Built by RenderWorld and the overlays; read by
/// the Renderer backend. Clear() keeps every buffer, so a steady frame allocates nothing.
class DrawList {
public:
    /// Drops the commands and text, keeping the capacity.
    void Clear();
    void Reserve(std::size_t commands, std::size_t textBytes);

    DrawCommand& AddTexturedQuad(TextureId texture, const Rect& source, const std::array<Vector2, 4>& corners,
                                 Color color, Color flashColor = Color::white(), float flash = 0);
    DrawCommand& AddSolidQuad(const std::array<Vector2, 4>& corners, Color color);
    /// An axis-aligned solid rectangle in screen pixels.
    DrawCommand& AddRect(const Rect& screen, Color color);
    DrawCommand& AddLine(Vector2 from, Vector2 to, float startWidth, float endWidth, Color color);
    /// `text` (UTF-8) in `box`, placed by the style's alignment; both strings are copied.
    DrawCommand& AddText(std::string_view text, const TextStyle& style, const Rect& box);

    /// Appends `run` as it is, in its order: each command keeps its own fields (its clip too;
    /// the list's SetClip does not apply) and each text command's text and font, read from
    /// `strings` at its offsets, are copied into the list's store as AddText would have placed
    /// them. Commands built by the Add calls and kept with their strings come out exactly as
    /// the same Add calls would leave them.
    void AppendRun(std::span<const DrawCommand> run, std::string_view strings);

    /// Cuts every quad to `view` and to its own clip rectangle, its source in proportion, and
    /// drops what shows nothing there: quads and lines wholly outside, commands whose clip
    /// rectangle lies outside. Text is kept as it is. The order is kept; worldCommandCount
    /// counts the world commands that remain.
    void ClipTo(const Rect& view);

    /// Commands added after this are clipped to `screen` until ClearClip.
    void SetClip(const Rect& screen);
    void ClearClip() { clipping_ = false; }

    const std::vector<DrawCommand>& commands() const { return commands_; }
    std::size_t size() const { return commands_.size(); }
    bool empty() const { return commands_.empty(); }
    const DrawCommand& operator[](std::size_t i) const { return commands_[i]; }
    std::string_view Text(const DrawCommand& command) const;
    std::string_view Font(const DrawCommand& command) const;

    /// The colour the frame starts from (the main camera's background).
    Color clearColor = Color::black();
    /// Number of commands from the scene's renderers; overlay commands follow them.
    std::size_t worldCommandCount = 0;

private:
    DrawCommand& Push(DrawKind kind);
    uint32_t Store(std::string_view text);

    std::vector<DrawCommand> commands_;
    std::string text_;
    bool clipping_ = false;
    Rect clip_;
};

} // namespace engine
