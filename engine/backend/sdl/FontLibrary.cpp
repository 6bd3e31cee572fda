/*
 * Finds, opens and caches fonts, measures text with them, and cuts out the pictures that stand in
 * for a character in picture fonts. A request goes through Get, which resolves the name to a face,
 * opens it at one size and outline, and turns to the CJK face when the text has glyphs the first
 * one lacks. Measure and LineHeight work at the opened size and scale the result to the requested
 * one. Failed lookups are cached like successful ones, so they are neither retried nor logged
 * again. Measuring reuses member strings as scratch space, so calls on one library must not
 * overlap.
 */
#include "engine/backend/sdl/FontLibrary.h"

#include "engine/log/Log.h"
#include "engine/render/LabelStyle.h"
#include "engine/render/Renderer.h"
#include "engine/render/Textures.h"
#include "engine/resources/Resources.h"
#include "engine/text/Utf8.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include <SDL_image.h>

namespace engine {

namespace {

// Where Debian installs the built-in faces, for a run whose generated assets lack them.
std::string SystemPath(std::string_view name) {
    // Only the two built-in faces have a system path; for other names the empty result makes
    // FindFace record a failure.
    if (name == FontLibrary::kUiFace) return "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    if (name == FontLibrary::kCjkFace) return "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
    return {};
}
} // namespace

FontLibrary::FontLibrary() {
    // Open checks this flag, so after a failed start every font is null and callers fall back to
    // estimates.
    ready_ = TTF_Init() == 0;
    if (!ready_) Log::Error(std::string("Fonts are not available: ") + TTF_GetError());
}

FontLibrary::~FontLibrary() {
    // Fonts have to be closed before TTF_Quit. Entries may be null, because failed opens are
    // cached too.
    for (auto& [key, font] : fonts_) {
        if (font) TTF_CloseFont(font);
    }
    fonts_.clear();
    for (auto& [key, surface] : pictures_) {
        if (surface) SDL_FreeSurface(surface);
    }
    pictures_.clear();
    if (ready_) TTF_Quit();
}

int FontLibrary::ClampSize(float pixelSize) { return LabelStyle::SetSize(pixelSize); }

// Resolves a name to its cached face, an asset taking precedence over the system file. The
// returned pointer stays valid while the library lives, and Open uses it as part of its key.
const FontLibrary::Face* FontLibrary::FindFace(std::string_view name) {
    // A picture font sets its text in its face (which is not a picture font itself).
    if (const PictureFonts::Entry* pictures = PictureFonts::Find(name)) {
        name = pictures->face;
        if (PictureFonts::Find(name)) return nullptr;
    }
    if (name.empty()) name = kUiFace;
    if (auto it = faces_.find(name); it != faces_.end()) return it->second.failed ? nullptr : &it->second;
    Face face;
    if (auto path = Resources::Resolve("Fonts/" + std::string(name), {".ttf", ".ttc", ".otf"})) {
        face.path = *path;
    } else if (std::string system = SystemPath(name); !system.empty() && std::filesystem::exists(system)) {
        face.path = system;
    } else {
        Log::Error("Font " + std::string(name) + " not found");
        face.failed = true;
    }
    auto [it, added] = faces_.emplace(std::string(name), face);
    return it->second.failed ? nullptr : &it->second;
}

// A null result is stored as well, so a broken file is logged once for each size and outline asked
// of it. Without SDL_ttf nothing is logged here, since the constructor has done so.
TTF_Font* FontLibrary::Open(const Face& face, int pixelSize, int outline) {
    auto key = std::make_tuple(&face, pixelSize, outline);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    TTF_Font* font = ready_ ? TTF_OpenFont(face.path.c_str(), pixelSize) : nullptr;
    if (font) {
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
        if (outline > 0) TTF_SetFontOutline(font, outline);
    } else if (ready_) {
        Log::Error("Font " + face.path + " could not be opened: " + TTF_GetError());
    }
    fonts_.emplace(std::move(key), font);
    return font;
}

bool FontLibrary::Covers(TTF_Font* font, std::string_view text) const {
    for (std::size_t i = 0; i < text.size();) {
        const char32_t cp = Utf8::Next(text, i);
        // Spaces and control characters such as line breaks need no glyph, so they must not force
        // the fallback face.
        if (cp <= ' ') continue;
        if (!TTF_GlyphIsProvided32(font, cp)) return false;
    }
    return true;
}

// The choice is made for the whole text: one missing glyph moves all of it to the CJK face. That
// face is not checked for coverage itself, and if it cannot be opened the first font is returned,
// possibly null.
TTF_Font* FontLibrary::Get(std::string_view name, int pixelSize, int outline, std::string_view text) {
    const Face* face = FindFace(name);
    TTF_Font* font = face ? Open(*face, pixelSize, outline) : nullptr;
    if (font && Covers(font, text)) return font;
    if (const Face* cjk = FindFace(kCjkFace); cjk && cjk != face) {
        if (TTF_Font* fallback = Open(*cjk, pixelSize, outline)) return fallback;
    }
    return font;
}

Vector2 FontLibrary::Measure(std::string_view text, float pixelSize, std::string_view name) {
    if (text.empty()) return {0, 0};
    text = Utf8::Repaired(text, repaired_);
    const int size = ClampSize(pixelSize);
    TTF_Font* font = Get(name, size, 0, text);
    if (!font) return Renderer::ApproximateTextSize(text, pixelSize);
    const PictureFonts::Entry* pictures = PictureFonts::Find(name);
    // Widths are taken at the opened size and scaled afterwards: if 1024 is opened at 512, the
    // factor is 2 and a measured width of 100 becomes 200.
    const float scale = pixelSize / static_cast<float>(size);
    float widest = 0;
    int lines = 0;
    std::size_t start = 0;
    // The comparison includes the end of the text, so a trailing break counts an empty last line:
    // "A\n" measures two lines high.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        // Pictures stand only on single lines: wrapped text draws the plain character.
        const bool single = start == 0 && end == text.size();
        widest =
            std::max(widest, LineWidth(font, text.substr(start, end - start), single ? pictures : nullptr));
        ++lines;
        start = end + 1;
    }
    return {widest * scale, static_cast<float>(lines * TTF_FontLineSkip(font)) * scale};
}

float FontLibrary::LineHeight(float pixelSize, std::string_view name) {
    const int size = ClampSize(pixelSize);
    TTF_Font* font = Get(name, size, 0, "A");
    if (!font) return Renderer::ApproximateTextSize("A", pixelSize).y;
    return static_cast<float>(TTF_FontLineSkip(font)) * (pixelSize / static_cast<float>(size));
}

float FontLibrary::LineWidth(TTF_Font* font, std::string_view line, const PictureFonts::Entry* pictures) {
    // SDL_ttf needs a terminated string, which a view does not guarantee, so each piece is copied
    // into the reused buffer. An empty piece or a failed call counts as width 0.
    auto textWidth = [&](std::string_view piece) {
        line_.assign(piece);
        int w = 0;
        int h = 0;
        return !line_.empty() && TTF_SizeUTF8(font, line_.c_str(), &w, &h) == 0 ? static_cast<float>(w)
                                                                                : 0.0f;
    };
    // The availability check comes last because it may touch the file system; lines without the
    // glyph never reach it.
    if (!pictures || !pictures->picture || line.find(pictures->glyph) == std::string_view::npos ||
        !PictureAvailable(*pictures->picture))
        return textWidth(line);
    const float lineHeight = static_cast<float>(TTF_FontHeight(font));
    float width = 0;
    PictureFonts::ForEachPiece(line, pictures->glyph, [&](PictureFonts::Piece piece, std::string_view text) {
        if (piece == PictureFonts::Piece::Text) {
            width += textWidth(text);
        } else if (piece == PictureFonts::Piece::Picture) {
            // Each advance is rounded on its own, so two pictures of 10.4 pixels add 20, not 21.
            width += std::round(PictureFonts::Advance(*pictures, lineHeight));
        } else {
            width += std::round(PictureFonts::BlankAdvance(lineHeight));
        }
    });
    return width;
}

bool FontLibrary::PictureAvailable(const Sprite& sprite) {
    const Rect& r = sprite.rect;
    // Must be built exactly as in Picture, coordinates cut to whole pixels, for the lookup below
    // to find what Picture stored.
    const auto key = std::make_tuple(sprite.texture, static_cast<int>(r.x), static_cast<int>(r.y),
                                     static_cast<int>(r.width), static_cast<int>(r.height));
    // A null entry means Picture has already failed for this rectangle, which outweighs the image
    // file being present.
    if (auto it = pictures_.find(key); it != pictures_.end()) return it->second != nullptr;
    if (r.width <= 0 || r.height <= 0) return false;
    // The file is looked for once per texture, and all rectangles of that texture share the
    // answer.
    auto [it, added] = imageThere_.try_emplace(sprite.texture, false);
    if (added) {
        const TextureInfo* info = Textures::Get(sprite.texture);
        std::error_code ignored;
        it->second = info && std::filesystem::is_regular_file(info->path, ignored);
    }
    return it->second;
}

// The library keeps ownership of the result and frees it in its destructor, so callers must not
// free it.
SDL_Surface* FontLibrary::Picture(const Sprite& sprite) {
    const Rect& r = sprite.rect;
    auto key = std::make_tuple(sprite.texture, static_cast<int>(r.x), static_cast<int>(r.y),
                               static_cast<int>(r.width), static_cast<int>(r.height));
    if (auto it = pictures_.find(key); it != pictures_.end()) return it->second;
    const SDL_Rect from{std::get<1>(key), std::get<2>(key), std::get<3>(key), std::get<4>(key)};
    SDL_Surface* cut = nullptr;
    if (from.w > 0 && from.h > 0 && source_) cut = source_(sprite.texture, from);
    const TextureInfo* info = Textures::Get(sprite.texture);
    if (!cut && from.w > 0 && from.h > 0 && info) {
        // No renderer to copy from: the atlas file, decoded for this picture alone.
        SDL_Surface* image = IMG_Load(info->path.c_str());
        SDL_Surface* argb = image ? SDL_ConvertSurfaceFormat(image, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
        cut =
            argb ? SDL_CreateRGBSurfaceWithFormat(0, from.w, from.h, 32, SDL_PIXELFORMAT_ARGB8888) : nullptr;
        if (cut) {
            // Copies the pixels unchanged, alpha included. With blending, a colour value of 200 at
            // alpha 128 would land on the transparent target as about 100, and drawing the picture
            // later would darken it again.
            SDL_SetSurfaceBlendMode(argb, SDL_BLENDMODE_NONE);
            SDL_BlitSurface(argb, &from, cut, nullptr);
        }
        // The cut has its own pixels, so both decoded images can go.
        if (argb) SDL_FreeSurface(argb);
        if (image) SDL_FreeSurface(image);
    }
    if (!cut)
        Log::Error("The picture of a picture font could not be read" +
                   (info ? " from " + info->path : std::string()));
    // Stored even when null, so a failure is logged once and PictureAvailable reports it from then
    // on.
    pictures_.emplace(key, cut);
    return cut;
}

} // namespace engine
