#pragma once

#include "engine/audio/AudioDevice.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The headless backend's sound output: plays nothing, records every command it is given
/// and keeps the state of each voice, for tests. Voices are numbered from 1 in order of
/// their Play; the state of the latest kRememberedVoices voices is kept. It does not run
/// clips to their end; AudioSource keeps that time.
class HeadlessAudioDevice final : public AudioDevice {
public:
    enum class Op { Load, Play, Stop, Pause, Resume, SetVolume, SetPitch, SetLoop };

    /// One call as it arrived.
    struct Command {
        Op op;
        VoiceId voice = kNoVoice;
        /// The clip's name (Load and Play).
        std::string clip;
        /// Volume or pitch for SetVolume and SetPitch; the start time for Play.
        float value = 0;
        /// The loop flag for Play and SetLoop.
        bool flag = false;
    };

    /// What the device knows of a voice.
    struct Voice {
        VoiceId id = kNoVoice;
        const AudioClip* clip = nullptr;
        float volume = 1;
        float pitch = 1;
        bool loop = false;
        bool paused = false;
        bool stopped = false;
    };

    HeadlessAudioDevice() = default;
    /// Uninstalls itself when it is still the installed device, so sources never call a dead one.
    ~HeadlessAudioDevice() override;

    bool LoadClip(const AudioClip& clip) override;
    VoiceId Play(const AudioClip& clip, const VoiceSettings& settings) override;
    void Stop(VoiceId voice) override;
    void Pause(VoiceId voice) override;
    void Resume(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    void SetPitch(VoiceId voice, float pitch) override;
    void SetLoop(VoiceId voice, bool loop) override;

    const std::vector<Command>& commands() const { return commands_; }
    /// Commands of kind `op` recorded so far.
    int Count(Op op) const;
    static constexpr std::size_t kRememberedVoices = 256;

    /// The voice `voice`, or nullptr for one never handed out (or too long ago).
    const Voice* FindVoice(VoiceId voice) const;
    /// Voices started and neither stopped nor paused (including ones past a clip's end).
    int ActiveVoices() const;
    /// Drops the recorded commands (voices are kept).
    void ClearCommands() { commands_.clear(); }
    /// Turns command recording off (long runs) or back on; voices are tracked either way.
    void SetRecording(bool recording) { recording_ = recording; }

private:
    void Record(Op op, VoiceId voice, std::string_view clip = {}, float value = 0, bool flag = false);
    Voice* Live(VoiceId voice);

    std::vector<Command> commands_;
    // A ring by voice id, so a long run keeps a fixed table.
    std::vector<Voice> voices_ = std::vector<Voice>(kRememberedVoices);
    VoiceId nextVoice_ = 1;
    bool recording_ = true;
};

} // namespace engine
