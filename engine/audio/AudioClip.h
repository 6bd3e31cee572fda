#pragma once

#include "engine/audio/AudioFileInfo.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A sound: its name, length and sample layout, and the encoded file for the backend to
/// decode. Loaded clips belong to the clip cache and live for the run; sources point at them.
class AudioClip {
public:
    /// The clip of the asset `name` (a WAV or Ogg Vorbis file found through Resources, e.g.
    /// "Sounds/bgm"), loaded on first use and cached. nullptr when the file is missing or
    /// unreadable (logged once; later calls for that name return nullptr quietly until the
    /// asset folders change, Resources::Generation, when it is looked for again).
    static const AudioClip* Load(std::string_view name);
    /// A clip read from file bytes; nullptr with `error` set when they are not a sound file.
    static std::unique_ptr<AudioClip> FromBytes(std::string name, std::vector<uint8_t> bytes,
                                                std::string& error);
    /// A clip with no file behind it (tests, generated sounds): a given length and layout.
    static std::unique_ptr<AudioClip> Make(std::string name, float lengthSeconds, int channels = 1,
                                           int frequency = 44100);
    /// Forgets every loaded clip. Only when no source points at one any more (between tests).
    static void ClearCache();

    /// The file name without folder and extension ("bgm").
    const std::string& name() const { return name_; }
    /// Length in seconds at pitch 1.
    float length() const { return length_; }
    /// Interleaved channels (1 mono, 2 stereo).
    int channels() const { return channels_; }
    /// Sample frames per second.
    int frequency() const { return frequency_; }
    /// Sample frames in the clip.
    uint64_t samples() const { return frames_; }
    /// The encoded file (empty for a made clip).
    const std::vector<uint8_t>& data() const { return data_; }
    /// How the file is encoded.
    AudioFileInfo::Format format() const { return format_; }

private:
    std::string name_;
    float length_ = 0;
    int channels_ = 0;
    int frequency_ = 0;
    uint64_t frames_ = 0;
    AudioFileInfo::Format format_ = AudioFileInfo::Format::Wav;
    std::vector<uint8_t> data_;
};

} // namespace engine
