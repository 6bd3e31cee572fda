#pragma once

#include "engine/math/Vector2.h"
#include "engine/render/DrawList.h"

#include <cstddef>
#include <cstdint>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

/// The picture of a picture font as the page's text code reads it (web_gl.js): the atlas
/// image and the rectangle in it, then the picture's advance, height and a blank's width per
/// pixel of line height, then the character it stands for.
struct WebPicture {
    const char* path = nullptr;
    int32_t x = 0;
    int32_t y = 0;
    int32_t w = 0;
    int32_t h = 0;
    float advance = 0;
    float height = 0;
    float blank = 0;
    char glyph = 0;
};

/// Labels set by the browser's canvas in the game's web fonts: one texture per distinct
/// (text, font, size step, colour, outline, wrap, alignment), kept while in use and dropped
/// least recently used first past `capacity`, so an unchanged label costs a lookup a frame.
/// Sizes between steps reuse the step's texture, drawn scaled; the text's alpha is applied
/// when drawing, so a fading label is set once.
class WebLabels {
public:
    struct Label {
        /// GL texture name.
        uint32_t texture = 0;
        int width = 0;
        int height = 0;
        int outline = 0;
        /// Drawn size / set size.
        float scale = 1;
    };

    explicit WebLabels(std::size_t capacity = 512);
    ~WebLabels();
    WebLabels(const WebLabels&) = delete;
    WebLabels& operator=(const WebLabels&) = delete;

    /// The label of text command `command`; nullptr when there is nothing to draw (empty
    /// text) or it cannot be set yet (its picture still loading). Valid until the next call.
    const Label* Get(const DrawCommand& command, std::string_view text, std::string_view font);
    /// Width and height `text` takes at `pixelSize` in `font`, as it will be drawn.
    Vector2 Measure(std::string_view text, float pixelSize, std::string_view font);

    /// The size labels are set at for `pixelSize`: whole pixels up to 24, then steps of 2, 4
    /// and 8 pixels as sizes grow, within 4..512.
    static int SetSize(float pixelSize);

    std::size_t size() const { return entries_.size(); }

private:
    struct Entry {
        std::string key;
        Label label;
    };
    void MakeKey(const DrawCommand& command, std::string_view text, std::string_view font);
    // The face `font` is set in (a picture font's own face) and its picture, if any.
    std::string_view Face(std::string_view font, WebPicture& picture, bool& hasPicture) const;

    std::size_t capacity_;
    std::list<Entry> entries_;
    std::unordered_map<std::string_view, std::list<Entry>::iterator> index_;
    std::unordered_map<std::string, Vector2> measured_;
    std::string key_;
    // Text with its broken bytes written as U+FFFD (Utf8::Repaired).
    std::string repaired_;
};

} // namespace engine
