/*
 * Loads registered pictures as SDL textures on first use and keeps them by id, along with a
 * coverage map and, on request, a white silhouette. Get, Coverage and Silhouette all go through
 * Load, which follows quality changes, reloads a picture whose generation changed and remembers
 * failures. A plain file is first tried with ReadPng; pictures held in memory and files it cannot
 * read go through Decode and a surface. MakeSilhouette and CopyPixels borrow the renderer's target
 * and the texture's settings and put them back before returning. textureBytes_ follows the
 * textures as they are made and dropped.
 */
#include "engine/backend/sdl/TextureCache.h"

#include "engine/backend/sdl/PngReader.h"
#include "engine/log/Log.h"

#include <SDL_image.h>

#include <algorithm>
#include <string>

namespace engine {

namespace {
// The pixel layout of the software renderer's surfaces and a GPU renderer's first choice:
// copies between equal layouts take SDL's fastest paths.
constexpr Uint32 kTextureFormat = SDL_PIXELFORMAT_ARGB8888;

// The texture's image: read from its file, or, for a picture held in memory (a download,
// decoded off the frame thread), copied from its pixels without decoding anything here, or,
// for a bundle's picture, decoded from its PNG bytes.
SDL_Surface* Decode(const TextureInfo& info) {
    SDL_Surface* surface = nullptr;
    if (info.pixels) {
        const std::size_t bytes = static_cast<std::size_t>(info.width) * static_cast<std::size_t>(info.height) * 4;
        // SDL takes the size on faith and would read past the buffer if it were too short: a 2 x 2
        // picture must have exactly 16 bytes.
        if (info.width <= 0 || info.height <= 0 || info.pixels->size() != bytes) {
            SDL_SetError("its pixels do not match its size");
            return nullptr;
        }
        // The view only points at the picture's pixels and is only read from, hence the
        // const_cast; the conversion below makes the copy that is returned.
        SDL_Surface* view =
            SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(info.pixels->data()), info.width, info.height, 32,
                                               info.width * 4, SDL_PIXELFORMAT_RGBA32);
        if (!view) return nullptr;
        surface = SDL_ConvertSurfaceFormat(view, kTextureFormat, 0);
        SDL_FreeSurface(view);
        return surface;
    }
    // The final 1 lets SDL_image close the memory stream, also when decoding fails.
    surface = info.bytes.empty()
                  ? IMG_Load(info.path.c_str())
                  : IMG_Load_RW(SDL_RWFromConstMem(info.bytes.data(), static_cast<int>(info.bytes.size())), 1);
    if (!surface || surface->format->format == kTextureFormat) return surface;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, kTextureFormat, 0);
    SDL_FreeSurface(surface);
    return converted;
}

// Counts four bytes for each pixel, so a 100 x 50 texture is 20000 bytes. Additions and
// subtractions both use it, which keeps the total consistent.
std::size_t BytesOf(SDL_Texture* texture) {
    int w = 0;
    int h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    return static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
}
} // namespace

TextureCache::TextureCache(SDL_Renderer* renderer) : renderer_(renderer), scaleMode_(ScaleModeFor(renderer)) {
    SDL_RendererInfo info{};
    software_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

TextureCache::~TextureCache() { Clear(); }

// An explicit quality setting wins; otherwise the renderer decides, nearest for software and
// linear for the rest. A renderer that cannot be queried counts as not software.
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

// Applies a changed filtering setting to the textures already made, without reloading them. The
// generation check makes this cheap enough to run on every Load.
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
    // Ids start at 1, so id 7 lives in slot 6. Growing the vector can move the entries, which
    // means a pointer from an earlier Load or Coverage must not be kept across this call.
    if (entries_.size() < id) entries_.resize(id);
    Entry& e = entries_[id - 1];
    const TextureInfo* info = Textures::Get(id);
    // Covers failures too, so a broken file is not read again on every request. An entry whose
    // registration is gone keeps the result it had.
    if (e.tried && (!info || info->generation == e.generation)) return e.failed ? nullptr : &e;
    if (e.tried) Forget(e);
    e.tried = true;
    if (!info) {
        e.failed = true;
        return nullptr;
    }
    // Stored before the attempt, so that a failed load is repeated only after the generation
    // changes.
    e.generation = info->generation;
    ++fileLoads_;
    std::string pngError;
    // The order matters: ReadPng runs only for a picture that is neither pixels nor bytes in
    // memory. When it succeeds it has already built the coverage.
    if (info->pixels || !info->bytes.empty() || !ReadPng(e, info->path, pngError)) {
        // Pixels or a bundle's picture held in memory, or a file libpng cannot read whole
        // (SDL_image tries its other formats): through a surface.
        SDL_Surface* surface = Decode(*info);
        if (!surface) {
            Log::Error("Texture " + info->path + " could not be read: " +
                       (pngError.empty() ? std::string(IMG_GetError()) : pngError));
            e.failed = true;
            return nullptr;
        }
        if (SDL_LockSurface(surface) == 0) {
            // The coverage is taken from the surface now, while the pixels are still at hand; the
            // surface is freed once the texture exists.
            e.coverage.Build(static_cast<const uint8_t*>(surface->pixels), surface->w, surface->h,
                             surface->pitch);
            SDL_UnlockSurface(surface);
        }
        e.texture = SDL_CreateTextureFromSurface(renderer_, surface);
        SDL_FreeSurface(surface);
    }
    if (e.texture) {
        SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(e.texture, scaleMode_);
        textureBytes_ += BytesOf(e.texture);
    } else {
        Log::Error("Texture " + info->path + " could not be made: " + SDL_GetError());
        e.failed = true;
    }
    return e.failed ? nullptr : &e;
}

// Drops both textures and resets the entry, including its tried flags, so the picture and its
// silhouette are made anew when next asked for.
void TextureCache::Forget(Entry& e) {
    for (SDL_Texture* texture : {e.texture, e.silhouette}) {
        if (!texture) continue;
        // The minimum keeps the unsigned total from wrapping below zero.
        textureBytes_ -= std::min(textureBytes_, BytesOf(texture));
        SDL_DestroyTexture(texture);
    }
    e = Entry{};
}

// True means the file was read, not that a texture exists: e.texture may still be null, which Load
// then reports as a failure. After false the entry's texture is untouched and Load falls back to
// Decode.
bool TextureCache::ReadPng(Entry& e, const std::string& path, std::string& error) {
    // The software renderer's texture is a picture in memory: the file is decoded straight
    // into it. A GPU texture is filled from one decoded copy, freed at once.
    const bool direct = software_;
    SDL_Texture* made = nullptr;
    uint8_t* locked = nullptr;
    std::vector<uint8_t> buffer;
    int width = 0;
    int height = 0;
    int rowBytes = 0;
    // The reader calls this with the picture's size and gets the memory to decode into along with
    // its row length. The row length of a locked texture is SDL's choice and may exceed w * 4, so
    // it is kept for the coverage.
    const PngReader::Destination into = [&](int w, int h, int& pitch) -> uint8_t* {
        width = w;
        height = h;
        if (direct) {
            made = SDL_CreateTexture(renderer_, kTextureFormat, SDL_TEXTUREACCESS_STREAMING, w, h);
            void* pixels = nullptr;
            if (!made || SDL_LockTexture(made, nullptr, &pixels, &pitch) != 0) return nullptr;
            locked = static_cast<uint8_t*>(pixels);
            rowBytes = pitch;
            return locked;
        }
        pitch = rowBytes = w * 4;
        buffer.resize(static_cast<std::size_t>(pitch) * static_cast<std::size_t>(h));
        return buffer.data();
    };
    const bool read = PngReader::Read(path, into, error);
    // Must come before the unlock, after which the locked pointer is no longer valid.
    if (read) e.coverage.Build(direct ? locked : buffer.data(), width, height, rowBytes);
    if (locked) SDL_UnlockTexture(made);
    if (read && !direct) {
        made = SDL_CreateTexture(renderer_, kTextureFormat, SDL_TEXTUREACCESS_STATIC, width, height);
        if (made && SDL_UpdateTexture(made, nullptr, buffer.data(), rowBytes) != 0) {
            SDL_DestroyTexture(made);
            made = nullptr;
        }
    }
    // In direct mode the texture was made before decoding, so a failed read leaves a partly filled
    // one to destroy.
    if (!read) {
        if (made) SDL_DestroyTexture(made);
        return false;
    }
    e.texture = made;
    return true;
}

SDL_Texture* TextureCache::Get(TextureId id) {
    Entry* e = Load(id);
    return e ? e->texture : nullptr;
}

const PictureCoverage* TextureCache::Coverage(TextureId id) {
    Entry* e = Load(id);
    return e ? &e->coverage : nullptr;
}

SDL_Texture* TextureCache::Silhouette(TextureId id) {
    Entry* e = Load(id);
    if (!e) return nullptr;
    if (!e->silhouetteTried) {
        // Set before trying, so a silhouette that cannot be made is not attempted again until the
        // entry is reset.
        e->silhouetteTried = true;
        e->silhouette = MakeSilhouette(e->texture);
        // The second way costs another decode, so it is used only when drawing into a texture did
        // not work.
        if (!e->silhouette) e->silhouette = SilhouetteFromFile(id);
        if (e->silhouette) {
            // Additive blending adds the white shape, weighted by its alpha, to what is already
            // drawn.
            SDL_SetTextureBlendMode(e->silhouette, SDL_BLENDMODE_ADD);
            SDL_SetTextureScaleMode(e->silhouette, scaleMode_);
            textureBytes_ += BytesOf(e->silhouette);
            ++silhouettes_;
        }
    }
    return e->silhouette;
}

// Makes a white copy with the picture's alpha by drawing on the renderer. A pixel of (200, 40, 0)
// with alpha 128 becomes (255, 255, 255) with alpha 128. Target, draw colour, blend mode and the
// texture's modulation are saved first, since other drawing relies on them.
SDL_Texture* TextureCache::MakeSilhouette(SDL_Texture* texture) {
    if (!SDL_RenderTargetSupported(renderer_)) return nullptr;
    int w = 0;
    int h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    SDL_Texture* silhouette = SDL_CreateTexture(renderer_, kTextureFormat, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!silhouette) return nullptr;
    SDL_Texture* target = SDL_GetRenderTarget(renderer_);
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_BlendMode drawBlend = SDL_BLENDMODE_NONE;
    SDL_GetRenderDrawColor(renderer_, &r, &g, &b, &a);
    SDL_GetRenderDrawBlendMode(renderer_, &drawBlend);
    Uint8 mr = 255, mg = 255, mb = 255, ma = 255;
    SDL_GetTextureColorMod(texture, &mr, &mg, &mb);
    SDL_GetTextureAlphaMod(texture, &ma);
    bool made = SDL_SetRenderTarget(renderer_, silhouette) == 0;
    if (made) {
        // The picture as it is, alpha included; then white added over it, which saturates
        // every colour and leaves the alpha alone.
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
        made = SDL_RenderCopy(renderer_, texture, nullptr, nullptr) == 0;
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_ADD);
        SDL_SetRenderDrawColor(renderer_, 255, 255, 255, 255);
        made = made && SDL_RenderFillRect(renderer_, nullptr) == 0;
        // Back to the mode Load gave the texture.
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
    // Restored on failure as well, and before the silhouette is destroyed, so it is never
    // destroyed while it is the current target.
    SDL_SetRenderTarget(renderer_, target);
    SDL_SetTextureColorMod(texture, mr, mg, mb);
    SDL_SetTextureAlphaMod(texture, ma);
    SDL_SetRenderDrawColor(renderer_, r, g, b, a);
    SDL_SetRenderDrawBlendMode(renderer_, drawBlend);
    if (!made) {
        SDL_DestroyTexture(silhouette);
        return nullptr;
    }
    return silhouette;
}

// Copies part of a picture, given in texture pixels, into a new surface that the caller frees. SDL
// reads pixels back from a render target, so the part is first drawn into a scratch texture of
// exactly that size.
SDL_Surface* TextureCache::CopyPixels(TextureId id, const SDL_Rect& rect) {
    SDL_Texture* texture = Get(id);
    if (!texture || rect.w <= 0 || rect.h <= 0 || !SDL_RenderTargetSupported(renderer_)) return nullptr;
    SDL_Texture* scratch =
        SDL_CreateTexture(renderer_, kTextureFormat, SDL_TEXTUREACCESS_TARGET, rect.w, rect.h);
    SDL_Surface* out =
        scratch ? SDL_CreateRGBSurfaceWithFormat(0, rect.w, rect.h, 32, kTextureFormat) : nullptr;
    if (!out) {
        if (scratch) SDL_DestroyTexture(scratch);
        return nullptr;
    }
    SDL_Texture* target = SDL_GetRenderTarget(renderer_);
    Uint8 mr = 255, mg = 255, mb = 255, ma = 255;
    SDL_GetTextureColorMod(texture, &mr, &mg, &mb);
    SDL_GetTextureAlphaMod(texture, &ma);
    bool read = SDL_SetRenderTarget(renderer_, scratch) == 0;
    if (read) {
        // No blending and a neutral modulation, so the pixels arrive unchanged, alpha included.
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
        // Reading has to happen while the scratch texture is still the target.
        read = SDL_RenderCopy(renderer_, texture, &rect, nullptr) == 0 &&
               SDL_RenderReadPixels(renderer_, nullptr, kTextureFormat, out->pixels, out->pitch) == 0;
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
    SDL_SetRenderTarget(renderer_, target);
    SDL_SetTextureColorMod(texture, mr, mg, mb);
    SDL_SetTextureAlphaMod(texture, ma);
    SDL_DestroyTexture(scratch);
    if (!read) {
        SDL_FreeSurface(out);
        return nullptr;
    }
    return out;
}

SDL_Texture* TextureCache::SilhouetteFromFile(TextureId id) {
    // A renderer that cannot draw into textures: the pixels come from the file once more.
    const TextureInfo* info = Textures::Get(id);
    SDL_Surface* surface = info ? Decode(*info) : nullptr;
    if (!surface) return nullptr;
    ++fileLoads_;
    SDL_LockSurface(surface);
    // Whitens the colour bytes and leaves the alpha, giving the same shape as MakeSilhouette. Rows
    // are stepped by pitch because they may be padded.
    for (int y = 0; y < surface->h; ++y) {
        auto* row = static_cast<uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch;
        // ARGB8888 in memory: blue, green, red, alpha.
        for (int x = 0; x < surface->w; ++x) row[x * 4 + 0] = row[x * 4 + 1] = row[x * 4 + 2] = 255;
    }
    SDL_UnlockSurface(surface);
    SDL_Texture* silhouette = SDL_CreateTextureFromSurface(renderer_, surface);
    SDL_FreeSurface(surface);
    return silhouette;
}

} // namespace engine
