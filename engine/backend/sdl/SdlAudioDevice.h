#pragma once

#include "engine/audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

/// Sound output on SDL2_mixer. Clips of kMusicSeconds or longer (the background music)
/// stream as SDL_mixer music, one at a time; shorter ones are decoded once and play on a
/// pool of mixer channels that grows with the number of overlapping sounds.
///
/// Pitch resamples the clip (in steps of 1/kPitchSteps, cached per clip) for channel voices;
/// music plays at its own pitch. Changing the pitch or the loop flag of a playing voice
/// restarts it where it was (a looping one from its start). A voice started some way into
/// a looping clip starts that clip from its beginning.
class SdlAudioDevice final : public AudioDevice {
public:
    static constexpr float kMusicSeconds = 20;
    static constexpr int kPitchSteps = 20;
    static constexpr int kMaxChannels = 64;

    /// Opens the default sound output, or returns nullptr with `error` set.
    static std::unique_ptr<SdlAudioDevice> Open(std::string& error);
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    bool LoadClip(const AudioClip& clip) override;
    VoiceId Play(const AudioClip& clip, const VoiceSettings& settings) override;
    void Stop(VoiceId voice) override;
    void Pause(VoiceId voice) override;
    void Resume(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    void SetPitch(VoiceId voice, float pitch) override;
    void SetLoop(VoiceId voice, bool loop) override;

    /// Silences every voice (they keep playing) until unmuted.
    void SetMuted(bool muted);
    bool muted() const { return muted_; }

    /// The voice is playing or paused (not ended, stopped or replaced).
    bool IsLive(VoiceId voice) const;
    /// Mixer channels allocated so far.
    int channels() const { return channelCount_; }
    /// Decoded copies made for pitches other than 1.
    int pitchedCopies() const { return pitchedCopies_; }

private:
    struct Clip {
        Mix_Chunk* chunk = nullptr;
        Mix_Music* music = nullptr;
        // Resampled copies by pitch step, their samples kept here (the chunks do not own them).
        std::map<int, std::pair<Mix_Chunk*, std::vector<uint8_t>>> pitched;
        bool failed = false;
    };
    struct Voice {
        VoiceId id = kNoVoice;
        const AudioClip* clip = nullptr;
        float volume = 1;
        float pitch = 1;
        bool loop = false;
        bool paused = false;
        // Clip seconds at the last (re)start, and when that was (real milliseconds).
        double startPosition = 0;
        uint64_t startTicks = 0;
        uint64_t pausedTicks = 0;
    };

    SdlAudioDevice() = default;
    Clip* Prepare(const AudioClip& clip);
    Mix_Chunk* PitchedChunk(Clip& prepared, float pitch);
    // Starts voice `v` on `channel` (-1: any free) at `position` clip seconds; the channel, or -1.
    int StartChannel(Voice& v, int channel, double position);
    int FindChannel(VoiceId voice) const;
    Voice* Find(VoiceId voice);
    double Position(const Voice& v) const;
    int MixVolume(float volume) const;
    bool MusicLive() const;

    std::unordered_map<const AudioClip*, Clip> clips_;
    std::array<Voice, kMaxChannels> channelVoices_{};
    // A chunk header per channel pointing into a clip's samples, for starts part-way in.
    std::array<Mix_Chunk, kMaxChannels> tails_{};
    Voice music_;
    int channelCount_ = 0;
    int frameBytes_ = 4;
    int frequency_ = 44100;
    VoiceId nextVoice_ = 1;
    bool muted_ = false;
    int pitchedCopies_ = 0;
};

} // namespace engine
