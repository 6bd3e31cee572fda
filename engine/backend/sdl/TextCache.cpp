/*
 * Turns text commands into textures and keeps them in a least recently used list with a hash index
 * over it. Get builds a key, returns the stored label on a hit, and otherwise renders one and
 * evicts the oldest if the cache is full. Rendering sets the text on an SDL surface, either as one
 * run with an optional outline or as a line of text pieces and pictures joined on a canvas, then
 * uploads it. The key and text buffers are members shared between these steps, so a call
 * overwrites what the one before left in them.
 */
#include "engine/backend/sdl/TextCache.h"

#include "engine/backend/sdl/FontLibrary.h"
#include "engine/backend/sdl/TextureCache.h"
#include "engine/render/LabelStyle.h"
#include "engine/text/Utf8.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace engine {

namespace {
using Style = LabelStyle;
uint8_t Byte(float v) { return Style::Byte(v); }
int OutlinePixels(const DrawCommand& c, float scale) { return Style::OutlinePixels(c, scale); }
uint8_t RelativeOutlineAlpha(const DrawCommand& c) { return Style::RelativeOutlineAlpha(c); }
int WrapWidth(const DrawCommand& c, float scale) { return Style::WrapWidth(c, scale); }
float ScaleOf(float pixelSize) { return Style::Scale(pixelSize); }
} // namespace

// A capacity of at least 1 means that eviction in Get always finds an entry to remove. Reserving
// twice the capacity up front spares the index from growing as the cache fills.
TextCache::TextCache(SDL_Renderer* renderer, FontLibrary& fonts, std::size_t capacity)
    : renderer_(renderer), fonts_(fonts), capacity_(std::max<std::size_t>(capacity, 1)) {
    index_.reserve(capacity_ * 2);
}

TextCache::~TextCache() { Clear(); }

void TextCache::Clear() {
    // The index goes first because its keys are views of strings held in the entries. The textures
    // are destroyed here too, so the SDL renderer has to be alive when this runs, also from the
    // destructor.
    index_.clear();
    for (Entry& e : entries_) SDL_DestroyTexture(e.label.texture);
    entries_.clear();
}

void TextCache::MakeKey(const DrawCommand& c, std::string_view text, std::string_view font) {
    LabelStyle::MakeKey(key_, c, text, font);
}

const TextCache::Label* TextCache::Get(const DrawCommand& command, std::string_view text,
                                       std::string_view font) {
    if (text.empty()) return nullptr;
    MakeKey(command, text, font);
    if (auto it = index_.find(key_); it != index_.end()) {
        ++hits_;
        // Splicing relinks the node without moving it, so the iterator and the key view held in
        // the index stay valid.
        entries_.splice(entries_.begin(), entries_, it->second);
        return &entries_.front().label;
    }
    ++misses_;
    Label label;
    // The key comes from the text as given, so a hit skips the repair. Rendering happens before
    // eviction: a failure costs no stored label, but it is not remembered either, and the next
    // call tries again.
    if (!Render(command, Utf8::Repaired(text, repaired_), font, label)) return nullptr;
    if (entries_.size() >= capacity_) {
        Entry& oldest = entries_.back();
        // Erased from the index while the entry still exists, since the index key points into that
        // entry's string.
        index_.erase(oldest.key);
        SDL_DestroyTexture(oldest.label.texture);
        entries_.pop_back();
    }
    entries_.push_front({key_, label});
    // The index must view the entry's own copy of the key; `key_` is overwritten by the next
    // lookup.
    index_.emplace(entries_.front().key, entries_.begin());
    return &entries_.front().label;
}

namespace {
SDL_Surface* RenderLines(TTF_Font* font, const std::string& text, SDL_Color color, bool multiLine, int wrap,
                         TextAlignment alignment) {
    if (!multiLine) return TTF_RenderUTF8_Blended(font, text.c_str(), color);
    // The alignment is a setting that stays on the font, which other labels share, so it is set
    // before each wrapped render. A `wrap` of 0 breaks lines at newlines only.
    TTF_SetFontWrappedAlign(font, alignment == TextAlignment::Left    ? TTF_WRAPPED_ALIGN_LEFT
                                  : alignment == TextAlignment::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                      : TTF_WRAPPED_ALIGN_CENTER);
    return TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), color, static_cast<uint32_t>(wrap));
}
} // namespace

bool TextCache::Render(const DrawCommand& c, std::string_view text, std::string_view fontName, Label& out) {
    const float scale = ScaleOf(c.pixelSize);
    const int size = FontLibrary::ClampSize(c.pixelSize);
    const int outline = OutlinePixels(c, scale);
    const int wrap = WrapWidth(c, scale);
    TTF_Font* font = fonts_.Get(fontName, size, 0, text);
    if (!font) return false;
    const bool multiLine = wrap > 0 || text.find('\n') != std::string_view::npos;
    const PictureFonts::Entry* pictures = PictureFonts::Find(fontName);
    SDL_Surface* picture = pictures && pictures->picture ? fonts_.Picture(*pictures->picture) : nullptr;
    // `outlined` is null when no outline is wanted or its font cannot be had; RenderRun then sets
    // plain text.
    const Run run{font, outline > 0 ? fonts_.Get(fontName, size, outline, text) : nullptr, outline,
                  multiLine, wrap, c};
    int applied = 0;
    SDL_Surface* surface = nullptr;
    // Pictures are placed in single-line labels only. A wrapped or multi-line label, or one whose
    // picture did not load, goes through the font with the character left in the text.
    if (picture && !multiLine && text.find(pictures->glyph) != std::string_view::npos) {
        surface = RenderWithPictures(run, text, *pictures, picture, applied);
    } else {
        text_.assign(text);
        surface = RenderRun(run, text_, applied);
    }
    if (!surface) return false;
    out.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    out.width = surface->w;
    out.height = surface->h;
    out.outline = applied;
    out.scale = scale;
    SDL_FreeSurface(surface);
    if (!out.texture) return false;
    SDL_SetTextureBlendMode(out.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(out.texture, TextureCache::ScaleModeFor(renderer_));
    return true;
}

SDL_Surface* TextCache::RenderRun(const Run& run, const std::string& text, int& applied) {
    const DrawCommand& c = run.command;
    const SDL_Color fg{Byte(c.color.r), Byte(c.color.g), Byte(c.color.b), 255};
    SDL_Surface* surface = RenderLines(run.font, text, fg, run.multiLine, run.wrap, c.alignment);
    applied = 0;
    // `applied` stays 0 on this and the next early return, so a label that lost its outline
    // reports no border around its text.
    if (!surface || !run.outlined) return surface;
    const SDL_Color oc{Byte(c.outlineColor.r), Byte(c.outlineColor.g), Byte(c.outlineColor.b),
                       RelativeOutlineAlpha(c)};
    SDL_Surface* back = RenderLines(run.outlined, text, oc, run.multiLine, run.wrap, c.alignment);
    if (!back) return surface;
    // The outlined glyphs are `outline` pixels larger on every side: the plain text goes on
    // top of them, inset by that much.
    SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_BLEND);
    SDL_Rect at{run.outline, run.outline, surface->w, surface->h};
    SDL_BlitSurface(surface, nullptr, back, &at);
    SDL_FreeSurface(surface);
    applied = run.outline;
    return back;
}

SDL_Surface* TextCache::RenderWithPictures(const Run& run, std::string_view text, const PictureFonts::Entry& pictures,
                                           SDL_Surface* picture, int& applied) {
    // The pieces between the pictures, each with its pen position; the pictures go between.
    struct Piece {
        SDL_Surface* surface = nullptr;
        int x = 0;
    };
    // The pieces are rendered first and joined later, because the canvas width is known only once
    // the pen has passed over the whole line.
    std::vector<Piece> pieces;
    std::vector<int> pictureXs;
    const float lineHeight = static_cast<float>(TTF_FontHeight(run.font));
    const int pictureH = std::max(1, static_cast<int>(std::lround(PictureFonts::Height(lineHeight))));
    // Keeps the picture's proportions, multiplying before dividing so that whole numbers lose
    // little: a 128x64 picture at height 32 becomes 128 * 32 / 64 = 64 wide.
    const int pictureW = std::max(1, picture->w * pictureH / std::max(1, picture->h));
    const int advance = static_cast<int>(std::lround(PictureFonts::Advance(pictures, lineHeight)));
    const int blank = static_cast<int>(std::lround(PictureFonts::BlankAdvance(lineHeight)));
    // The pen counts plain text widths from 0, without the outline; `applied` is added when a
    // position on the canvas is needed.
    int pen = 0;
    applied = run.outlined ? run.outline : 0;
    PictureFonts::ForEachPiece(text, pictures.glyph, [&](PictureFonts::Piece piece, std::string_view part) {
        if (piece == PictureFonts::Piece::Picture) {
            pictureXs.push_back(pen + applied);
            pen += advance;
            return;
        }
        if (piece == PictureFonts::Piece::Blank) {
            pen += blank;
            return;
        }
        // `text_` is reused for each piece, so `text` must not be a view of it.
        text_.assign(part);
        int piecePad = 0;
        SDL_Surface* s = RenderRun(run, text_, piecePad);
        int w = 0;
        int h = 0;
        // Measured with the plain font, so outlines do not push the pieces apart. The pen moves on
        // even if the piece could not be rendered.
        TTF_SizeUTF8(run.font, text_.c_str(), &w, &h);
        // Takes off the piece's own border so its letters start at the pen: with an outline of 3
        // at pen 40, an outlined piece goes to x = 40 and one that fell back to plain text to x =
        // 43.
        if (s) pieces.push_back({s, pen + applied - piecePad});
        pen += w;
    });
    const int height = static_cast<int>(lineHeight) + 2 * applied;
    SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, pen + 2 * applied), height, 32,
                                                         SDL_PIXELFORMAT_ARGB8888);
    if (canvas) {
        SDL_FillRect(canvas, nullptr, 0);
        for (const Piece& p : pieces) {
            // Copies colour and alpha as they are. Blending onto the transparent black canvas
            // would darken the soft edges of the letters.
            SDL_SetSurfaceBlendMode(p.surface, SDL_BLENDMODE_NONE);
            SDL_Rect at{p.x, 0, p.surface->w, p.surface->h};
            SDL_BlitSurface(p.surface, nullptr, canvas, &at);
        }
        // Centred on the height of the digits: from the baseline up to about 0.73 of the size.
        const int digitsMiddle = TTF_FontAscent(run.font) - static_cast<int>(0.36f * static_cast<float>(TTF_FontHeight(run.font)) / 1.16f);
        // With ascent 46, font height 60, outline 2 and a picture 40 high, `digitsMiddle` is 46 -
        // 18 = 28 and `top` is 2 + 28 - 20 = 10. The clamp keeps the picture inside the canvas, or
        // at its top edge when it is taller.
        const int top = std::clamp(applied + digitsMiddle - pictureH / 2, 0, std::max(0, height - pictureH));
        SDL_Surface* scaled = Shrink(picture, pictureW, pictureH);
        if (scaled) {
            for (int x : pictureXs) {
                SDL_Rect at{x, top, pictureW, pictureH};
                SDL_BlitSurface(scaled, nullptr, canvas, &at);
            }
            if (scaled != picture) SDL_FreeSurface(scaled);
        }
    }
    // Freed whether or not the canvas was made; a null canvas makes Render fail.
    for (const Piece& p : pieces) SDL_FreeSurface(p.surface);
    return canvas;
}

SDL_Surface* TextCache::Shrink(SDL_Surface* picture, int width, int height) {
    // Halve while more than twice too big, then one linear step: smooth at every size.
    SDL_Surface* current = picture;
    // Going from 512x512 to 50x50 halves to 256, 128 and 64, then stops because 64 is not more
    // than 100; the last step takes 64 to 50. If a halving fails, the last good size is used.
    while (current->w > 2 * width && current->h > 2 * height) {
        SDL_Surface* half = SDL_CreateRGBSurfaceWithFormat(0, current->w / 2, current->h / 2, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!half || SDL_SoftStretchLinear(current, nullptr, half, nullptr) != 0) {
            if (half) SDL_FreeSurface(half);
            break;
        }
        if (current != picture) SDL_FreeSurface(current);
        current = half;
    }
    // SDL_SoftStretchLinear needs both surfaces in the same format, so a picture that is not
    // ARGB8888 ends in nullptr, and the label is drawn with a gap in its place.
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (out && SDL_SoftStretchLinear(current, nullptr, out, nullptr) == 0) {
        SDL_SetSurfaceBlendMode(out, SDL_BLENDMODE_NONE);
    } else if (out) {
        SDL_FreeSurface(out);
        out = nullptr;
    }
    // Frees only the intermediate surfaces made here; `picture` stays with the caller.
    if (current != picture) SDL_FreeSurface(current);
    return out;
}

} // namespace engine
