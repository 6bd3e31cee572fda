/*
 * Plays music on one source of its own and effects on pooled ones, all behind the stored on/off
 * switch. Init reads the clip paths from the sound table and gives the resource cache its clip
 * loader, so it must run before the first sound. From then on GetClip turns a sound into a clip
 * through loadedClips_, then audioClipPaths, then the resource cache. Routines on this object
 * start delayed sounds and give one-shot sources back to the pool.
 */
#include "game/audio/SoundController.h"

#include "game/data/GameData.h"
#include "game/data/ResourceManager.h"
#include "game/foundation/Dbg.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/storage/KeyValueStore.h"

#include <string>

namespace game {

namespace {

using ClipRef = const engine::AudioClip*;

// The table check at start must know the sound names; it runs before any scene exists.
[[maybe_unused]] const bool kSoundNamesInstalled = [] {
    GameData::SetSoundNameCheck([](std::string_view name) { return SoundTypeFromName(name).has_value(); });
    return true;
}();

} // namespace

void SoundController::Init() {
    SingletonManager<SoundController>::Init();
    if (!musicAudioSource) musicAudioSource = gameObject()->AddComponent<engine::AudioSource>();
    audioSourcePool.Init([this] { return gameObject()->AddComponent<engine::AudioSource>(); });
    ResourceManager::SetLoader<ClipRef>([](std::string_view path) -> std::optional<ClipRef> {
        // A null clip becomes nullopt, so a failed load reads as no result and GetClip returns
        // nullptr for it.
        if (ClipRef clip = engine::AudioClip::Load(path)) return clip;
        return std::nullopt;
    });
    audioClipPaths.clear();
    loadedClips_.clear();
    for (const SoundInfo& row : GameData::SoundInfoList()) {
        // The table check has already refused rows that name no sound or repeat one.
        if (std::optional<SoundType> type = SoundTypeFromName(row.enumName)) {
            audioClipPaths.emplace(*type, row.ClipPath());
        }
    }
}

void SoundController::Start() { PlayMusic(SoundType::BGMain); }

bool SoundController::IsSoundOn() const { return engine::Store::GetInt(kSoundOnKey, 1) == 1; }

void SoundController::IsSoundOn(bool value) {
    if (value == IsSoundOn()) return;
    // Stored before PlayMusic, which reads the switch and would otherwise still find it off and
    // stay silent.
    engine::Store::SetInt(kSoundOnKey, value ? 1 : 0);
    if (value) {
        PlayMusic(SoundType::BGMain);
    } else {
        PauseMusic();
    }
}

const engine::AudioClip* SoundController::GetClip(SoundType type) {
    if (auto loaded = loadedClips_.find(type); loaded != loadedClips_.end()) return loaded->second;
    auto found = audioClipPaths.find(type);
    if (found == audioClipPaths.end()) {
        Dbg::LogError("audioClipPaths doesn't contains soundType :" + std::string(ToString(type)));
        return nullptr;
    }
    std::optional<ClipRef> clip = ResourceManager::LoadResource<ClipRef>(found->second, true);
    // A failed load is not kept in loadedClips_, so the next call for this sound asks again.
    if (!clip) return nullptr;
    loadedClips_.emplace(type, *clip);
    return *clip;
}

void SoundController::PlayMusic(SoundType type) {
    // While audio is off nothing is touched, so a mute set by MuteMusic lasts until a PlayMusic
    // gets past this check.
    if (!IsSoundOn()) return;
    engine::AudioSource* music = musicAudioSource.get();
    if (!music) return;
    music->SetLoop(true);
    music->SetMute(false);
    music->SetClip(GetClip(type));
    music->Play();
}

// The pointer for a one-shot is good only until ReturnWhenDone runs, 2 s later for a 2 s clip;
// after that the pool may hand the source to another sound.
engine::AudioSource* SoundController::PlaySound(SoundType type, bool loop, float pitch) {
    if (!IsSoundOn()) return nullptr;
    engine::AudioSource* source = audioSourcePool.Get();
    if (!source) return nullptr;
    const engine::AudioClip* clip = GetClip(type);
    source->SetLoop(loop);
    source->SetClip(clip);
    source->Play();
    // A missing clip has no length: the source comes back on the next frame.
    if (!loop) StartRoutine(ReturnWhenDone(source, clip ? clip->length() : 0.0f));
    source->SetPitch(pitch);
    return source;
}

engine::Routine SoundController::ReturnWhenDone(engine::AudioSource* source, float seconds) {
    co_await engine::Seconds{seconds};
    audioSourcePool.Release(source);
}

void SoundController::PlaySoundDelay(SoundType type, float delaySeconds, float pitch) {
    StartRoutine(PlayLater(type, delaySeconds, pitch));
}

engine::Routine SoundController::PlayLater(SoundType type, float delaySeconds, float pitch) {
    co_await engine::Seconds{delaySeconds};
    // PlaySound checks the switch now, after the wait, so a delayed sound stays silent if audio
    // was turned off meanwhile.
    PlaySound(type, false, pitch);
}

// Meant for looping sources: a one-shot already has its release pending in ReturnWhenDone and
// would be released twice.
void SoundController::StopAudioSource(engine::AudioSource* audioSource) {
    if (!audioSource) return;
    audioSource->SetLoop(false);
    audioSource->Pause();
    audioSourcePool.Release(audioSource);
}

void SoundController::PauseMusic() {
    if (engine::AudioSource* music = musicAudioSource.get()) music->Pause();
}

void SoundController::MuteMusic() {
    if (engine::AudioSource* music = musicAudioSource.get()) music->SetMute(true);
}

} // namespace game
