/*
 * Turns clip and voice calls into calls on the page's tw_audio functions, which are given both by
 * number. Play loads the clip first, then hands out the next voice number, and the control calls
 * pass that number straight on.
 */
#include "engine/backend/web/WebAudioDevice.h"

#include "engine/audio/AudioClip.h"

extern "C" {
int tw_audio_load(int id, const uint8_t* bytes, int length);
int tw_audio_play(uint32_t voice, int clip, float volume, float pitch, int loop, float startTime);
void tw_audio_stop(uint32_t voice);
void tw_audio_pause(uint32_t voice);
void tw_audio_resume(uint32_t voice);
void tw_audio_volume(uint32_t voice, float volume);
void tw_audio_pitch(uint32_t voice, float pitch);
void tw_audio_loop(uint32_t voice, int loop);
int tw_audio_running();
}

namespace engine {

// Uninstalls itself only while still current, so a device installed since stays in place.
WebAudioDevice::~WebAudioDevice() {
    if (AudioDevice::Current() == this) AudioDevice::Install(nullptr);
}

bool WebAudioDevice::running() { return tw_audio_running() != 0; }

int WebAudioDevice::ClipId(const AudioClip& clip) {
    auto it = clips_.find(&clip);
    if (it != clips_.end()) return it->second;
    // Counting from the map's size gives 1, 2, 3 in order of first use; since entries are never
    // removed, no number is given twice.
    const int id = static_cast<int>(clips_.size()) + 1;
    clips_.emplace(&clip, id);
    return id;
}

bool WebAudioDevice::LoadClip(const AudioClip& clip) {
    if (clip.data().empty()) return false;
    return tw_audio_load(ClipId(clip), clip.data().data(), static_cast<int>(clip.data().size())) != 0;
}

VoiceId WebAudioDevice::Play(const AudioClip& clip, const VoiceSettings& settings) {
    if (!LoadClip(clip)) return kNoVoice;
    // The number is used up even when the page does not start the voice, so a later voice does not
    // share it.
    const VoiceId voice = nextVoice_++;
    if (!tw_audio_play(voice, ClipId(clip), settings.volume, settings.pitch, settings.loop ? 1 : 0,
                       settings.startTime))
        return kNoVoice;
    return voice;
}

void WebAudioDevice::Stop(VoiceId voice) { tw_audio_stop(voice); }
void WebAudioDevice::Pause(VoiceId voice) { tw_audio_pause(voice); }
void WebAudioDevice::Resume(VoiceId voice) { tw_audio_resume(voice); }
void WebAudioDevice::SetVolume(VoiceId voice, float volume) { tw_audio_volume(voice, volume); }
void WebAudioDevice::SetPitch(VoiceId voice, float pitch) { tw_audio_pitch(voice, pitch); }
void WebAudioDevice::SetLoop(VoiceId voice, bool loop) { tw_audio_loop(voice, loop ? 1 : 0); }

} // namespace engine
