#include "engine/backend/sdl/TextCache.h"

#include "engine/backend/sdl/FontLibrary.h"
#include "engine/backend/sdl/TextureCache.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

namespace {
uint8_t Byte(float v) { return static_cast<uint8_t>(std::clamp(v * 255.0f + 0.5f, 0.0f, 255.0f)); }

void AppendInt(std::string& s, int v) { s.append(reinterpret_cast<const char*>(&v), sizeof v); }

int OutlinePixels(const DrawCommand& c, float scale) {
    if (c.outlineColor.a <= 0 || c.outlineWidth <= 0) return 0;
    return std::max(1, static_cast<int>(std::lround(c.outlineWidth / scale)));
}

// The outline's alpha relative to the text's, so a label that fades as a whole keeps one texture.
uint8_t RelativeOutlineAlpha(const DrawCommand& c) {
    return c.color.a <= 0 ? 255 : Byte(std::min(1.0f, c.outlineColor.a / c.color.a));
}

int WrapWidth(const DrawCommand& c, float scale) {
    return c.wrap ? std::max(1, static_cast<int>(c.box.width / scale)) : 0;
}

float ScaleOf(float pixelSize) {
    const int size = FontLibrary::ClampSize(pixelSize);
    return std::fabs(pixelSize - static_cast<float>(size)) > 0.5f ? pixelSize / static_cast<float>(size)
                                                                  : 1.0f;
}
} // namespace

TextCache::TextCache(SDL_Renderer* renderer, FontLibrary& fonts, std::size_t capacity)
    : renderer_(renderer), fonts_(fonts), capacity_(std::max<std::size_t>(capacity, 1)) {
    index_.reserve(capacity_ * 2);
}

TextCache::~TextCache() { Clear(); }

void TextCache::Clear() {
    index_.clear();
    for (Entry& e : entries_) SDL_DestroyTexture(e.label.texture);
    entries_.clear();
}

void TextCache::MakeKey(const DrawCommand& c, std::string_view text, std::string_view font) {
    const float scale = ScaleOf(c.pixelSize);
    key_.clear();
    key_.append(font);
    key_.push_back('\0');
    AppendInt(key_, FontLibrary::ClampSize(c.pixelSize));
    const int outline = OutlinePixels(c, scale);
    AppendInt(key_, outline);
    AppendInt(key_, WrapWidth(c, scale));
    const char bytes[] = {static_cast<char>(Byte(c.color.r)),
                          static_cast<char>(Byte(c.color.g)),
                          static_cast<char>(Byte(c.color.b)),
                          static_cast<char>(outline ? Byte(c.outlineColor.r) : 0),
                          static_cast<char>(outline ? Byte(c.outlineColor.g) : 0),
                          static_cast<char>(outline ? Byte(c.outlineColor.b) : 0),
                          static_cast<char>(outline ? RelativeOutlineAlpha(c) : 0),
                          static_cast<char>(c.alignment)};
    key_.append(bytes, sizeof bytes);
    key_.append(text);
}

const TextCache::Label* TextCache::Get(const DrawCommand& command, std::string_view text,
                                       std::string_view font) {
    if (text.empty()) return nullptr;
    MakeKey(command, text, font);
    if (auto it = index_.find(key_); it != index_.end()) {
        ++hits_;
        entries_.splice(entries_.begin(), entries_, it->second);
        return &entries_.front().label;
    }
    ++misses_;
    Label label;
    if (!Render(command, text, font, label)) return nullptr;
    if (entries_.size() >= capacity_) {
        Entry& oldest = entries_.back();
        index_.erase(oldest.key);
        SDL_DestroyTexture(oldest.label.texture);
        entries_.pop_back();
    }
    entries_.push_front({key_, label});
    index_.emplace(entries_.front().key, entries_.begin());
    return &entries_.front().label;
}

namespace {
SDL_Surface* RenderLines(TTF_Font* font, const std::string& text, SDL_Color color, bool multiLine, int wrap,
                         TextAlignment alignment) {
    if (!multiLine) return TTF_RenderUTF8_Blended(font, text.c_str(), color);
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
    text_.assign(text);
    const bool multiLine = wrap > 0 || text.find('\n') != std::string_view::npos;
    const SDL_Color fg{Byte(c.color.r), Byte(c.color.g), Byte(c.color.b), 255};
    SDL_Surface* surface = RenderLines(font, text_, fg, multiLine, wrap, c.alignment);
    if (!surface) return false;
    int applied = 0;
    if (outline > 0) {
        TTF_Font* outlined = fonts_.Get(fontName, size, outline, text);
        const SDL_Color oc{Byte(c.outlineColor.r), Byte(c.outlineColor.g), Byte(c.outlineColor.b),
                           RelativeOutlineAlpha(c)};
        SDL_Surface* back =
            outlined ? RenderLines(outlined, text_, oc, multiLine, wrap, c.alignment) : nullptr;
        if (back) {
            // The outlined glyphs are `outline` pixels larger on every side: the plain text goes
            // on top of them, inset by that much.
            SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_BLEND);
            SDL_Rect at{outline, outline, surface->w, surface->h};
            SDL_BlitSurface(surface, nullptr, back, &at);
            SDL_FreeSurface(surface);
            surface = back;
            applied = outline;
        }
    }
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

} // namespace engine
