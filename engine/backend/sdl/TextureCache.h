#pragma once

#include "engine/backend/sdl/PictureCoverage.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Textures.h"

#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

/// The SDL textures of the atlas images, loaded from their files (SDL2_image) on first use
/// and kept for the life of the cache, indexed by TextureId. Owned by one SdlRenderer and
/// bound to its SDL_Renderer. Only what is drawn is loaded: a texture when something draws
/// from it, its flash silhouette when something of it is drawn flashed.
class TextureCache {
public:
    explicit TextureCache(SDL_Renderer* renderer);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    /// The texture of `id`, or nullptr when it has no image or the file cannot be read (logged
    /// once per texture; later calls return nullptr at once).
    SDL_Texture* Get(TextureId id);
    /// The silhouette of `id` for hit flashes: white wherever the image is, with the image's
    /// alpha, drawn additively. Made from the texture the first time it is asked for (drawn
    /// into a texture of its own, without reading the file again); nullptr as for Get.
    /// Draws into a texture of its own for a moment; SDL restores the output, its viewport and
    /// its clip afterwards.
    SDL_Texture* Silhouette(TextureId id);
    /// The pixels of `rect` of the texture of `id` as a new ARGB8888 surface the caller frees,
    /// copied out of the texture (drawn into a texture of its own and read back; SDL restores
    /// the output afterwards); nullptr when there is no such texture or it cannot be read back.
    SDL_Surface* CopyPixels(TextureId id, const SDL_Rect& rect);
    /// Where the image of `id` has anything in it; nullptr as for Get.
    const PictureCoverage* Coverage(TextureId id);

    /// Image files read so far (a texture is read once however often it is drawn).
    int fileLoads() const { return fileLoads_; }
    /// Silhouettes made so far.
    int silhouettes() const { return silhouettes_; }
    /// Bytes of the textures held now (four per pixel), silhouettes included.
    std::size_t textureBytes() const { return textureBytes_; }
    /// Drops every texture (they are read again on next use).
    void Clear();

    /// How textures of `renderer` are filtered at the quality level in force: on the
    /// renderer's own terms, smooth on a GPU and nearest on the software renderer (whose
    /// smooth rotation costs about four times as much), unless the level says otherwise.
    static SDL_ScaleMode ScaleModeFor(SDL_Renderer* renderer);

private:
    struct Entry {
        SDL_Texture* texture = nullptr;
        SDL_Texture* silhouette = nullptr;
        PictureCoverage coverage;
        bool failed = false;
        bool tried = false;
        bool silhouetteTried = false;
        /// The generation of the texture's pixels this entry was made from.
        uint32_t generation = 0;
    };
    // Lets go of one entry's textures (its pixels were replaced).
    void Forget(Entry& e);
    Entry* Load(TextureId id);
    // Refilters the loaded textures when the quality level changed since the last look.
    void FollowQuality();
    // Decodes the PNG at `path` into e.texture (and its coverage); false when libpng cannot.
    bool ReadPng(Entry& e, const std::string& path, std::string& error);
    SDL_Texture* MakeSilhouette(SDL_Texture* texture);
    SDL_Texture* SilhouetteFromFile(TextureId id);

    SDL_Renderer* renderer_;
    SDL_ScaleMode scaleMode_;
    bool software_ = false;
    int qualityGeneration_ = QualitySettings::generation();
    std::vector<Entry> entries_;
    int fileLoads_ = 0;
    int silhouettes_ = 0;
    std::size_t textureBytes_ = 0;
};

} // namespace engine
