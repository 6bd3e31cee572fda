#pragma once

#include "engine/math/Vector2.h"

#include <string_view>

namespace engine {

class DrawList;

/// The drawing backend (SDL, the headless recorder). RenderWorld hands it the finished list
/// once per frame; it draws and never changes game state. Not owned: whoever installs a
/// renderer keeps it alive until it is uninstalled.
class Renderer {
public:
    virtual ~Renderer() = default;

    /// Draws one frame. The list is valid only during the call; copy what must be kept.
    virtual void Submit(const DrawList& list) = 0;

    /// Width and height in screen pixels of `text` (UTF-8, "\n" breaks lines) at
    /// `pixelSize`. The default is ApproximateTextSize; a backend with real fonts measures.
    virtual Vector2 MeasureText(std::string_view text, float pixelSize, std::string_view font = {});
    /// Height in screen pixels of one line of `font` at `pixelSize`: the height MeasureText
    /// gives a one-line text. A backend with real fonts answers without setting any text.
    virtual float MeasureLineHeight(float pixelSize, std::string_view font = {});

    /// Lets go of what it keeps only to draw faster (loaded textures, pictures of texts);
    /// whatever is drawn next is made again. Nothing by default.
    virtual void ReleaseCaches() {}

    /// A font-free estimate good enough for headless layout: 0.55 of the pixel size per
    /// narrow character, a full pixel size per wide (CJK, full-width) character, lines
    /// 1.2 pixel sizes apart.
    static Vector2 ApproximateTextSize(std::string_view text, float pixelSize);

    /// The installed backend, or nullptr when none is installed.
    static Renderer* Current();
    static void Install(Renderer* renderer);
    /// Measures with the installed backend, or approximates when there is none.
    static Vector2 Measure(std::string_view text, float pixelSize, std::string_view font = {});
    /// One line's height with the installed backend, or the estimate when there is none.
    static float LineHeight(float pixelSize, std::string_view font = {});
};

} // namespace engine
