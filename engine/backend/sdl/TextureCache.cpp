#include "engine/backend/sdl/TextureCache.h"

#include "engine/log/Log.h"

#include <SDL_image.h>

#include <string>

namespace engine {

namespace {
// Converts a decoded image to 32-bit RGBA so both the texture and its silhouette can be
// made from the same pixels.
SDL_Surface* ToRgba(SDL_Surface* surface) {
    if (surface->format->format == SDL_PIXELFORMAT_RGBA32) return surface;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    return converted;
}
} // namespace

TextureCache::~TextureCache() { Clear(); }

SDL_ScaleMode TextureCache::ScaleModeFor(SDL_Renderer* renderer) {
    switch (QualitySettings::current().filtering) {
    case QualitySettings::Filtering::Nearest:
        return SDL_ScaleModeNearest;
    case QualitySettings::Filtering::Linear:
        return SDL_ScaleModeLinear;
    case QualitySettings::Filtering::Renderer:
        break;
    }
    SDL_RendererInfo info{};
    const bool software =
        SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    return software ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
}

void TextureCache::Clear() {
    for (Entry& e : entries_) {
        if (e.texture) SDL_DestroyTexture(e.texture);
        if (e.silhouette) SDL_DestroyTexture(e.silhouette);
    }
    entries_.clear();
    textureBytes_ = 0;
}

void TextureCache::FollowQuality() {
    if (qualityGeneration_ == QualitySettings::generation()) return;
    qualityGeneration_ = QualitySettings::generation();
    scaleMode_ = ScaleModeFor(renderer_);
    for (Entry& e : entries_) {
        if (e.texture) SDL_SetTextureScaleMode(e.texture, scaleMode_);
        if (e.silhouette) SDL_SetTextureScaleMode(e.silhouette, scaleMode_);
    }
}

TextureCache::Entry* TextureCache::Load(TextureId id) {
    FollowQuality();
    if (id == kNoTexture) return nullptr;
    if (entries_.size() < id) entries_.resize(id);
    Entry& e = entries_[id - 1];
    if (e.tried) return e.failed ? nullptr : &e;
    e.tried = true;
    const TextureInfo* info = Textures::Get(id);
    if (!info) {
        e.failed = true;
        return nullptr;
    }
    ++fileLoads_;
    SDL_Surface* surface = IMG_Load(info->path.c_str());
    if (surface) surface = ToRgba(surface);
    if (!surface) {
        Log::Error("Texture " + info->path + " could not be read: " + IMG_GetError());
        e.failed = true;
        return nullptr;
    }
    e.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    if (e.texture) {
        SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(e.texture, scaleMode_);
        textureBytes_ += static_cast<std::size_t>(surface->w) * static_cast<std::size_t>(surface->h) * 4;
        // The silhouette is made now, while the pixels are at hand: white with the image's alpha.
        SDL_LockSurface(surface);
        for (int y = 0; y < surface->h; ++y) {
            auto* row =
                static_cast<uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch;
            for (int x = 0; x < surface->w; ++x) {
                row[x * 4 + 0] = row[x * 4 + 1] = row[x * 4 + 2] = 255;
            }
        }
        SDL_UnlockSurface(surface);
        e.silhouette = SDL_CreateTextureFromSurface(renderer_, surface);
        if (e.silhouette) {
            SDL_SetTextureBlendMode(e.silhouette, SDL_BLENDMODE_ADD);
            SDL_SetTextureScaleMode(e.silhouette, scaleMode_);
            textureBytes_ += static_cast<std::size_t>(surface->w) * static_cast<std::size_t>(surface->h) * 4;
        }
    } else {
        Log::Error("Texture " + info->path + " could not be made: " + SDL_GetError());
        e.failed = true;
    }
    SDL_FreeSurface(surface);
    return e.failed ? nullptr : &e;
}

SDL_Texture* TextureCache::Get(TextureId id) {
    Entry* e = Load(id);
    return e ? e->texture : nullptr;
}

SDL_Texture* TextureCache::Silhouette(TextureId id) {
    Entry* e = Load(id);
    return e ? e->silhouette : nullptr;
}

} // namespace engine
