#pragma once

#include "engine/audio/AudioDevice.h"
#include "engine/core/Component.h"

namespace engine {

class AudioClip;

/// Plays a clip on its object: loop, pitch, volume, mute, play / pause / stop.
///
/// The source keeps its own playback clock on real time (the time scale does not slow
/// sound): its position advances by real seconds × pitch from the frame it was started in,
/// and a clip that does not loop stops by itself at its end. The installed AudioDevice, if
/// any, is told of every change; without one the source still keeps time.
///
/// Deactivating the object (or disabling the source) stops it; with playOnAwake it starts
/// again each time it becomes active and enabled.
class AudioSource : public Component {
public:
    AudioSource() = default;
    ~AudioSource() override;

    /// Starts the clip on enable (every activation), as placed in a scene. Off by default.
    bool playOnAwake = false;

    /// The clip (not owned; clips live for the run). Changing it stops the source.
    const AudioClip* clip() const { return clip_; }
    void SetClip(const AudioClip* clip);
    bool loop() const { return loop_; }
    void SetLoop(bool loop);
    /// Playback speed factor, 0..3 (values outside are clamped); 1 is the clip's own pitch.
    float pitch() const { return pitch_; }
    void SetPitch(float pitch);
    /// 0..1 (clamped).
    float volume() const { return volume_; }
    void SetVolume(float volume);
    /// A muted source keeps playing at volume 0.
    bool mute() const { return mute_; }
    void SetMute(bool mute);

    /// Plays the clip from the start (or from the time set while stopped), restarting it if
    /// it is playing or paused. Does nothing without a clip; logs and does nothing when the
    /// source is disabled or its object inactive.
    void Play();
    /// Holds the position; isPlaying turns false until UnPause.
    void Pause();
    /// Continues a paused source from where it was held.
    void UnPause();
    /// Stops and rewinds to 0.
    void Stop();

    /// Playing and not paused; false once a clip that does not loop has reached its end.
    bool isPlaying() const;
    /// Started and not stopped or finished, paused or not.
    bool isStarted() const;
    /// Seconds into the clip (within the clip for a looping one); 0 once finished or stopped.
    float time() const;
    /// Moves to `seconds` into the clip (clamped to it). While stopped it is where the next
    /// Play starts.
    void SetTime(float seconds);
    /// The device voice of the current playback, or kNoVoice.
    VoiceId voice() const { return Finished() ? kNoVoice : voice_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    double Now() const;
    // Clip seconds played since the anchor, before wrapping or ending.
    double RawPosition() const;
    bool Finished() const;
    // Ends a playback that has run past the end of a clip that does not loop.
    void Settle();
    // Moves the anchor to now, keeping the position (before pitch or loop changes).
    void Fold();
    void StartVoice(float startTime);
    void StopVoice();
    AudioDevice* VoiceDevice() const;
    float EffectiveVolume() const { return mute_ ? 0.0f : volume_; }

    const AudioClip* clip_ = nullptr;
    bool loop_ = false;
    float pitch_ = 1;
    float volume_ = 1;
    bool mute_ = false;

    bool started_ = false;
    bool paused_ = false;
    double anchorTime_ = 0;
    double anchorPosition_ = 0;
    float pendingTime_ = 0;
    VoiceId voice_ = kNoVoice;
    AudioDevice* voiceDevice_ = nullptr;
};

} // namespace engine
