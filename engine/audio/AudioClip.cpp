/*
 * Turns sound files into clips and remembers lookups, found or failed, in one map shared by the
 * process. Load normalises the name and asks the map first; otherwise it reads the bytes through
 * Resources and hands them to FromBytes, which takes the layout from AudioFileInfo::Parse and
 * keeps the bytes encoded. Make builds a clip from numbers alone and leaves the map untouched.
 */
#include "engine/audio/AudioClip.h"

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

#include <map>

namespace engine {
namespace {

// Loaded clips by normalised name; a null clip remembers a name that failed, for the asset
// generation it failed in only: once the asset folders change it is looked for again.
struct Cached {
    std::unique_ptr<AudioClip> clip;
    uint64_t failedIn = 0;
};

std::map<std::string, Cached, std::less<>>& Cache() {
    static std::map<std::string, Cached, std::less<>> cache;
    return cache;
}

// Makes "Sounds\BGM" and "sounds/bgm" share one entry. Only ASCII letters are folded.
std::string Key(std::string_view name) {
    std::string key(name);
    for (char& c : key) {
        if (c == '\\') c = '/';
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return key;
}

std::string BaseName(std::string_view name) {
    const std::size_t slash = name.find_last_of("/\\");
    if (slash != std::string_view::npos) name.remove_prefix(slash + 1);
    // The folder is cut first, so a dot in a folder name is not taken for an extension. A leading
    // dot stays: ".wav" remains ".wav".
    const std::size_t dot = name.find_last_of('.');
    if (dot != std::string_view::npos && dot > 0) name = name.substr(0, dot);
    return std::string(name);
}

} // namespace

const AudioClip* AudioClip::Load(std::string_view name) {
    std::string key = Key(name);
    auto& cache = Cache();
    const uint64_t generation = Resources::Generation();
    if (auto it = cache.find(key); it != cache.end()) {
        // A loaded clip is returned whatever the generation; a failure counts only while the
        // generation is unchanged.
        if (it->second.clip || it->second.failedIn == generation) return it->second.clip.get();
    }
    std::unique_ptr<AudioClip> clip;
    // Resources logs a missing file itself.
    if (std::optional<std::vector<uint8_t>> bytes = Resources::LoadBytes(name, {".wav", ".ogg"})) {
        std::string error;
        clip = FromBytes(BaseName(name), std::move(*bytes), error);
        if (!clip) Log::Error("Audio clip " + std::string(name) + ": " + error);
    }
    // This also overwrites a stale failure. The map owns the clip through a pointer, so later
    // insertions do not move it.
    Cached& entry = cache[std::move(key)];
    entry.clip = std::move(clip);
    entry.failedIn = generation;
    return entry.clip.get();
}

std::unique_ptr<AudioClip> AudioClip::FromBytes(std::string name, std::vector<uint8_t> bytes,
                                                std::string& error) {
    std::optional<AudioFileInfo> info = AudioFileInfo::Parse(bytes, error);
    if (!info) return nullptr;
    auto clip = std::make_unique<AudioClip>();
    clip->name_ = std::move(name);
    clip->channels_ = info->channels;
    clip->frequency_ = info->frequency;
    clip->frames_ = info->frames;
    clip->length_ = static_cast<float>(info->length());
    clip->format_ = info->format;
    clip->data_ = std::move(bytes);
    return clip;
}

std::unique_ptr<AudioClip> AudioClip::Make(std::string name, float lengthSeconds, int channels,
                                           int frequency) {
    auto clip = std::make_unique<AudioClip>();
    clip->name_ = std::move(name);
    clip->channels_ = channels;
    clip->frequency_ = frequency;
    clip->length_ = lengthSeconds > 0 ? lengthSeconds : 0;
    // Rounds to the nearest frame: 0.5 seconds at 44100 gives 22050.
    clip->frames_ = static_cast<uint64_t>(static_cast<double>(clip->length_) * frequency + 0.5);
    return clip;
}

void AudioClip::ClearCache() { Cache().clear(); }

} // namespace engine
