/*
 * Computes playback position from a clock and an anchor instead of asking the device, so state
 * stays right with no device installed. While started, the position is the anchor position plus
 * the time since the anchor multiplied by pitch; while stopped, pendingTime_ holds it. Nothing
 * here runs per frame: the getters work out the end of a clip on demand, and the changing calls
 * first use Settle to turn a passed end into a real stop. Device calls go through VoiceDevice,
 * which filters out voices of a replaced device.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace engine {

AudioSource::~AudioSource() { StopVoice(); }

double AudioSource::Now() const { return Time::unscaledTime; }

double AudioSource::RawPosition() const {
    if (!started_) return pendingTime_;
    if (paused_) return anchorPosition_;
    // The run's clock restarts between tests; never run backwards.
    const double elapsed = std::max(0.0, Now() - anchorTime_);
    // Anchored at position 4 and clock 10 with pitch 2, clock 11 gives 6.
    return anchorPosition_ + elapsed * pitch_;
}

bool AudioSource::Finished() const {
    // A looping source never finishes. One at pitch 0 does not advance, so it finishes only if
    // already at the end.
    if (!started_ || loop_) return false;
    const double length = clip_ ? clip_->length() : 0.0;
    return RawPosition() >= length;
}

bool AudioSource::isPlaying() const { return started_ && !paused_ && !Finished(); }

bool AudioSource::isStarted() const { return started_ && !Finished(); }

float AudioSource::time() const {
    if (!started_) return pendingTime_;
    if (Finished()) return 0;
    const double raw = RawPosition();
    const double length = clip_ ? clip_->length() : 0.0;
    if (loop_) return length > 0 ? static_cast<float>(std::fmod(raw, length)) : 0.0f;
    return static_cast<float>(raw);
}

void AudioSource::Settle() {
    if (!Finished()) return;
    started_ = false;
    paused_ = false;
    // Play then starts from 0, as after Stop.
    pendingTime_ = 0;
    // The device ended the voice itself.
    voice_ = kNoVoice;
    voiceDevice_ = nullptr;
}

// Changing pitch without this would rescale time already played: after 4 seconds at pitch 1,
// switching to 2 would jump to 8. For a loop it also stores the wrapped position, so a 3-second
// clip at raw position 7 continues from 1 when looping is turned off, instead of counting as
// finished.
void AudioSource::Fold() {
    if (!started_) return;
    // The position must be read before anchorTime_ moves, since time() depends on it.
    anchorPosition_ = time();
    anchorTime_ = Now();
}

AudioDevice* AudioSource::VoiceDevice() const {
    // A voice belongs to the device that started it; after a device change it is gone.
    AudioDevice* device = AudioDevice::Current();
    return voice_ != kNoVoice && device == voiceDevice_ ? device : nullptr;
}

void AudioSource::StartVoice(float startTime) {
    // The old voice is stopped first, because its id is about to be overwritten and could not be
    // stopped later.
    StopVoice();
    AudioDevice* device = AudioDevice::Current();
    if (!device || !clip_) return;
    voice_ = device->Play(*clip_, {EffectiveVolume(), pitch_, loop_, startTime});
    voiceDevice_ = voice_ != kNoVoice ? device : nullptr;
}

void AudioSource::StopVoice() {
    if (AudioDevice* device = VoiceDevice()) device->Stop(voice_);
    voice_ = kNoVoice;
    voiceDevice_ = nullptr;
}

void AudioSource::SetClip(const AudioClip* clip) {
    if (clip == clip_) return;
    // Stops while clip_ is still the old clip, whose length decides whether the playback had
    // already ended.
    Stop();
    clip_ = clip;
    if (AudioDevice* device = AudioDevice::Current(); device && clip_) device->LoadClip(*clip_);
}

void AudioSource::SetLoop(bool loop) {
    Settle();
    if (loop == loop_) return;
    Fold();
    loop_ = loop;
    if (AudioDevice* device = VoiceDevice()) device->SetLoop(voice_, loop_);
}

void AudioSource::SetPitch(float pitch) {
    Settle();
    pitch = Mathf::Clamp(pitch, 0.0f, 3.0f);
    if (pitch == pitch_) return;
    Fold();
    pitch_ = pitch;
    if (AudioDevice* device = VoiceDevice()) device->SetPitch(voice_, pitch_);
}

void AudioSource::SetVolume(float volume) {
    volume = Mathf::Clamp01(volume);
    if (volume == volume_) return;
    volume_ = volume;
    // Drops the id of a voice that ended by itself before the device is addressed.
    Settle();
    if (AudioDevice* device = VoiceDevice()) device->SetVolume(voice_, EffectiveVolume());
}

void AudioSource::SetMute(bool mute) {
    if (mute == mute_) return;
    mute_ = mute;
    Settle();
    if (AudioDevice* device = VoiceDevice()) device->SetVolume(voice_, EffectiveVolume());
}

void AudioSource::Play() {
    if (!clip_) return;
    if (!isActiveAndEnabled()) {
        Log::Warning("Can not play a disabled audio source: " + (gameObject() ? name() : std::string("?")));
        return;
    }
    const float start = std::min(pendingTime_, clip_->length());
    // The pending time is used once; another Play starts from 0.
    pendingTime_ = 0;
    started_ = true;
    paused_ = false;
    anchorTime_ = Now();
    anchorPosition_ = start;
    StartVoice(start);
}

void AudioSource::Pause() {
    Settle();
    if (!started_ || paused_) return;
    Fold();
    paused_ = true;
    if (AudioDevice* device = VoiceDevice()) device->Pause(voice_);
}

void AudioSource::UnPause() {
    Settle();
    if (!started_ || !paused_) return;
    paused_ = false;
    // Only the clock is re-anchored, so time spent paused is not counted: held at 4 and resumed at
    // clock 20, the position at 21 is 5 at pitch 1.
    anchorTime_ = Now();
    if (AudioDevice* device = VoiceDevice()) device->Resume(voice_);
}

void AudioSource::Stop() {
    Settle();
    pendingTime_ = 0;
    if (!started_) return;
    started_ = false;
    paused_ = false;
    StopVoice();
}

void AudioSource::SetTime(float seconds) {
    // After a natural end this makes the source stopped, so the new time waits for Play.
    Settle();
    const float length = clip_ ? clip_->length() : 0.0f;
    seconds = Mathf::Clamp(seconds, 0.0f, length);
    if (!started_) {
        pendingTime_ = seconds;
        return;
    }
    anchorPosition_ = seconds;
    anchorTime_ = Now();
    // The device has no seek: the voice restarts at the new place.
    if (VoiceDevice()) {
        const bool wasPaused = paused_;
        StartVoice(seconds);
        // A new voice starts out playing, so a paused source has to pause it again.
        if (wasPaused) {
            if (AudioDevice* device = VoiceDevice()) device->Pause(voice_);
        }
    }
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

} // namespace engine
