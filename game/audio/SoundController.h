#pragma once

#include "game/audio/SoundType.h"
#include "game/foundation/ObjectPool.h"
#include "game/foundation/SingletonManager.h"

#include "engine/core/Object.h"

#include <map>
#include <string>

namespace engine {
class AudioClip;
class AudioSource;
} // namespace engine

namespace game {

/// Plays the music and every sound effect. Effects play on pooled audio sources on the
/// controller's own object, so any number may overlap; a one-shot source returns to the pool
/// once its clip has had time to finish. One stored switch ("IsSoundOn") turns audio off.
class SoundController : public SingletonManager<SoundController> {
public:
    /// Store key of the on/off switch: 1 is on (also when absent), anything else off.
    static constexpr const char* kSoundOnKey = "IsSoundOn";

    /// Adds the music source, gives the pool its maker and reads the clip paths of the
    /// sound table.
    void Init() override;
    /// Starts the background music.
    void Start() override;

    /// Whether audio is on.
    bool IsSoundOn() const;
    /// Switches audio; a change is stored, and restarts the music (on) or pauses it (off).
    /// Effects already playing go on. Writing the current value does nothing.
    void IsSoundOn(bool value);

    /// Plays `type` as looping music from its start, un-muted; only while audio is on.
    void PlayMusic(SoundType type);
    /// Plays `type` on a pooled source, looping or once, at `pitch`. Returns the source, or
    /// nullptr while audio is off. A looping source stays out of the pool until
    /// StopAudioSource.
    engine::AudioSource* PlaySound(SoundType type, bool loop = false, float pitch = 1.0f);
    /// Plays `type` once after `delaySeconds` of scaled time.
    void PlaySoundDelay(SoundType type, float delaySeconds, float pitch = 1.0f);
    /// Stops a looping source from PlaySound and returns it to the pool; nullptr is ignored.
    void StopAudioSource(engine::AudioSource* audioSource);
    /// Pauses the music.
    void PauseMusic();
    /// Mutes the music until the next PlayMusic (while an ad shows).
    void MuteMusic();

    /// The clip of `type` (loaded once and cached), or nullptr after an error report.
    const engine::AudioClip* GetClip(SoundType type);
    /// Forgets the clips looked up so far; the next plays ask the resource cache again (after
    /// it was emptied, or its loader replaced).
    void ForgetClips() { loadedClips_.clear(); }

    /// The music's own source.
    engine::Ref<engine::AudioSource> musicAudioSource;
    /// The effect sources; made on this object as needed and reused.
    ComponentPool<engine::AudioSource> audioSourcePool;
    /// Resource path of each sound's clip, from the sound table.
    std::map<SoundType, std::string> audioClipPaths;

private:
    // Clips already looked up, so a sound played again costs no lookup.
    std::map<SoundType, const engine::AudioClip*> loadedClips_;

    engine::Routine ReturnWhenDone(engine::AudioSource* source, float seconds);
    engine::Routine PlayLater(SoundType type, float delaySeconds, float pitch);
};

} // namespace game
