#pragma once

#include "engine/math/Vector2.h"
#include "engine/render/PictureFonts.h"

#include <SDL_ttf.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <tuple>

namespace engine {

/// The TrueType fonts of the game (SDL2_ttf), opened per pixel size and outline width on
/// first use and kept. Font names are asset names under "Fonts/" ("DejaVuSans-Bold"); the
/// empty name is the UI face. Text with characters the chosen face lacks (Chinese, for the
/// UI face) is set in the CJK face instead, so every message of the game has its glyphs.
/// A picture font (PictureFonts) is set in its face, its picture measured in place of its
/// character on each line.
class FontLibrary {
public:
    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    /// The asset names of the two built-in faces.
    static constexpr std::string_view kUiFace = "DejaVuSans-Bold";
    static constexpr std::string_view kCjkFace = "wqy-microhei";

    /// The font to set `text` in: face `name` (empty: the UI face) at `pixelSize`, with a
    /// glyph outline of `outline` pixels (0: none); nullptr when no face can be opened
    /// (logged once per face). Owned by the library.
    TTF_Font* Get(std::string_view name, int pixelSize, int outline, std::string_view text);
    /// Width and height in pixels of `text` ("\n" breaks lines; a line's height is the font's
    /// line skip); the estimate of Renderer when no face can be opened.
    Vector2 Measure(std::string_view text, float pixelSize, std::string_view name);
    /// The height Measure gives one line of `name` at `pixelSize` (the font's line skip),
    /// without setting any text: SDL_ttf shapes every text it sizes, in fresh heap buffers.
    float LineHeight(float pixelSize, std::string_view name);

    /// The size a font is opened at for `pixelSize`: whole pixels up to 24, then steps of 2,
    /// 4 and 8 pixels as sizes grow, within 4..512. A label whose size animates reuses a few
    /// fonts and textures, drawn scaled to the exact size.
    static int ClampSize(float pixelSize);

    /// Where pictures come from: the pixels of `rect` of texture `id` as a new 32-bit ARGB
    /// surface (the caller frees it), or nullptr. The renderer copies them out of the texture it
    /// already holds, so an atlas is not decoded a second time for one of its pictures.
    using PictureSource = std::function<SDL_Surface*(TextureId id, const SDL_Rect& rect)>;
    void SetPictureSource(PictureSource source) { source_ = std::move(source); }

    /// The picture of a picture font as a 32-bit surface cut from its atlas, made on first use
    /// (from the picture source, else from the atlas file) and kept; nullptr when it cannot be
    /// read (logged once).
    SDL_Surface* Picture(const Sprite& sprite);
    /// The picture can be drawn: made already, or its atlas image is there. Measuring asks
    /// this, so laying text out does not make the picture.
    bool PictureAvailable(const Sprite& sprite);
    /// Width of one line of `text` in `font` (no "\n"), counting `pictures`' pictures when given.
    float LineWidth(TTF_Font* font, std::string_view line, const PictureFonts::Entry* pictures);

private:
    struct Face {
        std::string path;
        bool failed = false;
    };
    const Face* FindFace(std::string_view name);
    TTF_Font* Open(const Face& face, int pixelSize, int outline);
    bool Covers(TTF_Font* font, std::string_view text) const;

    std::map<std::string, Face, std::less<>> faces_;
    // Keyed by face (faces never move inside their map), pixel size and outline.
    std::map<std::tuple<const Face*, int, int>, TTF_Font*> fonts_;
    // Keyed by image and rectangle: sprites may be reloaded at other addresses.
    std::map<std::tuple<TextureId, int, int, int, int>, SDL_Surface*> pictures_;
    std::map<TextureId, bool> imageThere_;
    PictureSource source_;
    std::string line_;
    // Text with its broken bytes written as U+FFFD (Utf8::Repaired).
    std::string repaired_;
    bool ready_ = false;
};

} // namespace engine
