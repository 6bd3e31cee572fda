#include "engine/render/Atlases.h"

#include "engine/log/Log.h"
#include "engine/render/PictureFonts.h"
#include "engine/resources/Resources.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <unordered_map>

namespace engine {

namespace {

// A loaded atlas, or a failed load with the asset generation it failed in: the name is
// looked for again once the asset folders change, never given up for the run.
struct Cached {
    std::unique_ptr<Atlas> atlas;
    uint64_t failedIn = 0;
};

std::unordered_map<std::string, Cached>& Cache() {
    static std::unordered_map<std::string, Cached> cache;
    return cache;
}

// Asset names ignore letter case and the kind of slash, so the cache key does too.
std::string Key(std::string_view name) {
    std::string key(name);
    for (char& c : key) c = c == '\\' ? '/' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return key;
}

bool EndsWithJson(std::string_view name) {
    return name.size() >= 5 && Key(name.substr(name.size() - 5)) == ".json";
}

// The image lies next to its description: resolved as an asset so that the same refusal
// rules apply to a name read from the file (no "..", no absolute path).
TextureId ResolveTexture(std::string_view atlasName, const std::string& imageName) {
    if (imageName.empty()) return kNoTexture; // reported by Parse as a missing "image"
    std::string folder(atlasName);
    std::replace(folder.begin(), folder.end(), '\\', '/');
    const std::size_t slash = folder.rfind('/');
    folder = slash == std::string::npos ? std::string() : folder.substr(0, slash + 1);
    const std::string assetName = folder + imageName;
    std::optional<std::string> path = Resources::Resolve(assetName, {".png"});
    if (!path) {
        Log::Error("Atlas " + std::string(atlasName) + ": image \"" + imageName + "\" not found");
        return kNoTexture;
    }
    return Textures::Intern(*path, 0, 0);
}

std::unique_ptr<Atlas> Load(std::string_view name) {
    // Ask for the description by its extension: the image shares its name ("Fishes.json",
    // "Fishes.png") and must never be read in its place.
    std::string file(name);
    if (!EndsWithJson(file)) file += ".json";
    std::optional<std::string> text = Resources::LoadText(file);
    if (!text) {
        Log::Error("Atlas " + std::string(name) + " could not be loaded");
        return nullptr;
    }
    const TextureId texture = ResolveTexture(name, Atlas::ImageName(*text));
    std::string error;
    std::unique_ptr<Atlas> atlas = Atlas::Parse(*text, name, texture, error);
    if (!atlas) {
        Log::Error("Atlas " + error);
        return nullptr;
    }
    // Without its picture every sprite would draw as a blank rectangle: refuse the atlas
    // (the missing image was logged above).
    if (texture == kNoTexture) return nullptr;
    Textures::Intern(Textures::Get(texture)->path, atlas->width(), atlas->height());
    return atlas;
}

} // namespace

const Atlas* Atlases::Get(std::string_view name) {
    auto& cache = Cache();
    std::string key = Key(name);
    const uint64_t generation = Resources::Generation();
    if (auto it = cache.find(key); it != cache.end()) {
        if (it->second.atlas || it->second.failedIn == generation) return it->second.atlas.get();
    }
    Cached& entry = cache[std::move(key)];
    entry.atlas = Load(name);
    entry.failedIn = generation;
    return entry.atlas.get();
}

const Sprite* Atlases::GetSprite(std::string_view atlasName, std::string_view spriteName) {
    const Atlas* atlas = Get(atlasName);
    if (!atlas) {
        Log::Error("No atlas " + std::string(atlasName) + " for sprite \"" + std::string(spriteName) + "\"");
        return nullptr;
    }
    return atlas->GetSprite(spriteName);
}

void Atlases::Reset() {
    // Picture fonts point into the atlases' sprites.
    PictureFonts::Reset();
    Cache().clear();
}

} // namespace engine
