#pragma once

#include <cstdint>

namespace engine {

class AudioClip;

/// One playing sound on a device; 0 is none.
using VoiceId = uint32_t;
inline constexpr VoiceId kNoVoice = 0;

/// How a voice starts.
struct VoiceSettings {
    /// 0..1 (a muted source plays at 0).
    float volume = 1;
    /// Playback speed factor; it changes the pitch with it.
    float pitch = 1;
    bool loop = false;
    /// Seconds into the clip to start from.
    float startTime = 0;
};

/// The sound output of a platform: it plays clips on voices. Narrow on purpose; sources keep
/// the state (time, playing, paused) and tell the device what changed. A voice that reaches
/// the end of a clip that does not loop ends by itself. Calls name voices the device handed
/// out; a call for a voice that has ended is ignored.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    /// Gets `clip` ready to play (decoding it); false when this device cannot play it. The
    /// clip outlives the device's use of it. Repeated calls for one clip are cheap.
    virtual bool LoadClip(const AudioClip& clip) = 0;
    /// Starts `clip` on a new voice; kNoVoice when it cannot be played.
    virtual VoiceId Play(const AudioClip& clip, const VoiceSettings& settings) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual void Pause(VoiceId voice) = 0;
    virtual void Resume(VoiceId voice) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    virtual void SetPitch(VoiceId voice, float pitch) = 0;
    virtual void SetLoop(VoiceId voice, bool loop) = 0;

    /// The installed device (not owned), or nullptr: sources then keep time without sound.
    static AudioDevice* Current();
    static void Install(AudioDevice* device);
};

} // namespace engine
