#pragma once

#include "engine/audio/AudioDevice.h"

#include <unordered_map>

namespace engine {

/// Sound through Web Audio: each clip decoded by the browser once (from the bytes the clip
/// loaded), each voice a buffer source with its own gain. Browsers start a page's sound
/// suspended; it runs from the first touch or key on (voices started before then play on
/// from where they would be). A hidden tab is silent.
class WebAudioDevice final : public AudioDevice {
public:
    ~WebAudioDevice() override;

    bool LoadClip(const AudioClip& clip) override;
    VoiceId Play(const AudioClip& clip, const VoiceSettings& settings) override;
    void Stop(VoiceId voice) override;
    void Pause(VoiceId voice) override;
    void Resume(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    void SetPitch(VoiceId voice, float pitch) override;
    void SetLoop(VoiceId voice, bool loop) override;

    /// The page's sound has been unlocked by a touch and is running.
    static bool running();

private:
    int ClipId(const AudioClip& clip);

    std::unordered_map<const AudioClip*, int> clips_;
    VoiceId nextVoice_ = 1;
};

} // namespace engine
