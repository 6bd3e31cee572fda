/*
 * Plays clips through SDL_mixer by two routes. Prepare decodes or opens a clip on first use and
 * caches the outcome; Play then hands a long clip to the one music slot and a short one to
 * StartChannel, which picks a channel and applies the pitch. Find maps a voice id to music_ or to
 * an entry of channelVoices_ and asks SDL_mixer whether it still sounds, because entries stay
 * behind when a sound ends by itself. Positions are worked out from the clock, so pausing,
 * resuming and restarting must keep the tick fields in step.
 */
#include "engine/backend/sdl/SdlAudioDevice.h"

#include "engine/audio/AudioClip.h"
#include "engine/log/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr int kFirstChannels = 16;
constexpr int kGrowChannels = 16;

// Pitch 1.0 gives step 20, 1.02 also 20, and 1.5 gives 30. The floor of 1 matters for zero and
// negative pitches, because the step is later divided by.
int PitchStep(float pitch) {
    return std::max(1, static_cast<int>(std::lround(pitch * SdlAudioDevice::kPitchSteps)));
}
} // namespace

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        error = Mix_GetError();
        // No device exists yet whose destructor would do this, so the earlier steps are undone
        // here.
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<SdlAudioDevice> device(new SdlAudioDevice());
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    // The output may run at another rate or channel count than asked for, and byte offsets depend
    // on the real ones: 16-bit stereo gives 2 * 2 = 4 bytes a frame.
    Mix_QuerySpec(&frequency, &format, &channels);
    device->frequency_ = frequency > 0 ? frequency : 44100;
    device->frameBytes_ = static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8) * std::max(channels, 1);
    device->channelCount_ = Mix_AllocateChannels(kFirstChannels);
    return device;
}

SdlAudioDevice::~SdlAudioDevice() {
    if (AudioDevice::Current() == this) AudioDevice::Install(nullptr);
    // Playback stops first, so that the mixer is not reading samples while they are freed.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& [clip, c] : clips_) {
        if (c.chunk) Mix_FreeChunk(c.chunk);
        if (c.music) Mix_FreeMusic(c.music);
        // This frees just the chunk header; its samples are in the vector beside it and go with
        // clips_.clear().
        for (auto& [step, copy] : c.pitched) Mix_FreeChunk(copy.first);
    }
    clips_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Clips are keyed by address, so a clip must stay where it is while the device uses it. A failed
// clip keeps its entry, so the failure is logged once and later calls return nullptr without a new
// attempt. The returned pointer survives growth of the map, since unordered_map does not move its
// elements.
SdlAudioDevice::Clip* SdlAudioDevice::Prepare(const AudioClip& clip) {
    auto [it, added] = clips_.try_emplace(&clip);
    Clip& c = it->second;
    if (!added) return c.failed ? nullptr : &c;
    const std::vector<uint8_t>& data = clip.data();
    if (data.empty()) {
        c.failed = true;
        return nullptr;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(data.data(), static_cast<int>(data.size()));
    if (clip.length() >= kMusicSeconds) {
        // Music streams from the clip's bytes, which live for the run.
        c.music = Mix_LoadMUS_RW(rw, 1);
    } else {
        c.chunk = Mix_LoadWAV_RW(rw, 1);
    }
    if (!c.music && !c.chunk) {
        Log::Error("Sound " + clip.name() + " cannot be played: " + Mix_GetError());
        c.failed = true;
        return nullptr;
    }
    return &c;
}

bool SdlAudioDevice::LoadClip(const AudioClip& clip) { return Prepare(clip) != nullptr; }

// Needs prepared.chunk to be set, so it is not for music. Step 20 and chunks shorter than one
// frame get the original back.
Mix_Chunk* SdlAudioDevice::PitchedChunk(Clip& prepared, float pitch) {
    const int step = PitchStep(pitch);
    if (step == kPitchSteps || prepared.chunk->alen < static_cast<Uint32>(frameBytes_)) return prepared.chunk;
    auto it = prepared.pitched.find(step);
    if (it != prepared.pitched.end()) return it->second.first;
    const int channels = frameBytes_ / 2;
    const auto* src = reinterpret_cast<const int16_t*>(prepared.chunk->abuf);
    const auto frames =
        static_cast<std::size_t>(prepared.chunk->alen) / static_cast<std::size_t>(frameBytes_);
    // Pitch 1.5 is step 30 and speed 1.5, so 3000 frames become 2000. Output frame 3 reads source
    // position 4.5 and mixes frames 4 and 5 half and half.
    const double speed = static_cast<double>(step) / kPitchSteps;
    const auto outFrames = static_cast<std::size_t>(static_cast<double>(frames) / speed);
    std::vector<uint8_t> bytes(outFrames * static_cast<std::size_t>(frameBytes_));
    auto* dst = reinterpret_cast<int16_t*>(bytes.data());
    for (std::size_t i = 0; i < outFrames; ++i) {
        const double at = static_cast<double>(i) * speed;
        // Both neighbours are held to the last frame, so the end of the clip is not read past.
        const auto a = std::min(static_cast<std::size_t>(at), frames - 1);
        const std::size_t b = std::min(a + 1, frames - 1);
        const double t = at - static_cast<double>(a);
        for (int ch = 0; ch < channels; ++ch) {
            const double s = src[a * channels + ch] * (1 - t) + src[b * channels + ch] * t;
            dst[i * channels + ch] = static_cast<int16_t>(std::lround(s));
        }
    }
    Mix_Chunk* chunk = Mix_QuickLoad_RAW(bytes.data(), static_cast<Uint32>(bytes.size()));
    ++pitchedCopies_;
    auto& slot = prepared.pitched[step];
    // The chunk points into bytes without owning it. Moving the vector keeps its buffer at the
    // same address, so the pointer still holds.
    slot = {chunk, std::move(bytes)};
    return chunk;
}

int SdlAudioDevice::MixVolume(float volume) const {
    return muted_ ? 0 : static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// Clip seconds reached by now. Started at 2 s with pitch 1.5, after 4000 ms a voice is at 2 + 4 *
// 1.5 = 8 s; in a 5 s clip that is 3 s when looping, otherwise 5 s. A paused voice is measured at
// the moment it was paused.
double SdlAudioDevice::Position(const Voice& v) const {
    const uint64_t now = v.paused ? v.pausedTicks : SDL_GetTicks64();
    double pos = v.startPosition + static_cast<double>(now - v.startTicks) / 1000.0 * v.pitch;
    const double length = v.clip ? v.clip->length() : 0;
    if (length > 0) pos = v.loop ? std::fmod(pos, length) : std::min(pos, length);
    return pos;
}

int SdlAudioDevice::StartChannel(Voice& v, int channel, double position) {
    Clip* prepared = Prepare(*v.clip);
    if (!prepared || !prepared->chunk) return -1;
    if (channel < 0) {
        for (int ch = 0; ch < channelCount_ && channel < 0; ++ch) {
            // Mix_Playing also counts paused channels, so a paused voice does not lose its channel
            // here.
            if (!Mix_Playing(ch)) channel = ch;
        }
    }
    if (channel < 0 && channelCount_ < kMaxChannels) {
        // The first new channel has the old count as its index: with 16 busy, the sound takes
        // channel 16 and the pool becomes 32.
        channel = channelCount_;
        channelCount_ = Mix_AllocateChannels(std::min(kMaxChannels, channelCount_ + kGrowChannels));
    }
    if (channel < 0) {
        // Every channel busy: the oldest sound gives way.
        channel = 0;
        for (int ch = 1; ch < channelCount_; ++ch) {
            // Ids are handed out in rising order, so the smallest one is the oldest voice.
            if (channelVoices_[ch].id < channelVoices_[channel].id) channel = ch;
        }
    }
    // Must come before the tail header is rewritten, since the channel may still be playing from
    // it.
    Mix_HaltChannel(channel);
    Mix_Chunk* chunk = PitchedChunk(*prepared, v.pitch);
    // The mixer repeats just the chunk it is given, so a looped tail would never return to the
    // clip's beginning.
    if (v.loop) position = 0;
    // Clip seconds become frames of the resampled copy: 3 s at pitch 1.5 is 2 s of output, so
    // 88200 frames at 44100 Hz, or 352800 bytes at 4 bytes a frame.
    const auto offsetFrames = static_cast<Uint32>(
        std::max(0.0, position / (static_cast<double>(PitchStep(v.pitch)) / kPitchSteps)) * frequency_);
    const Uint32 offset = std::min(offsetFrames * static_cast<Uint32>(frameBytes_), chunk->alen);
    if (offset > 0) {
        // A header over the rest of the samples; the samples stay with the clip.
        Mix_Chunk& tail = tails_[static_cast<std::size_t>(channel)];
        tail.allocated = 0;
        tail.abuf = chunk->abuf + offset;
        tail.alen = chunk->alen - offset;
        tail.volume = MIX_MAX_VOLUME;
        chunk = &tail;
    }
    // A channel keeps the volume of its previous sound, so it is set before playing.
    Mix_Volume(channel, MixVolume(v.volume));
    if (Mix_PlayChannel(channel, chunk, v.loop ? -1 : 0) < 0) return -1;
    v.startPosition = position;
    v.startTicks = SDL_GetTicks64();
    v.paused = false;
    channelVoices_[static_cast<std::size_t>(channel)] = v;
    return channel;
}

VoiceId SdlAudioDevice::Play(const AudioClip& clip, const VoiceSettings& settings) {
    Clip* prepared = Prepare(clip);
    if (!prepared) return kNoVoice;
    Voice v;
    v.id = nextVoice_++;
    v.clip = &clip;
    v.volume = settings.volume;
    v.pitch = settings.pitch;
    v.loop = settings.loop;
    if (prepared->music) {
        Mix_HaltMusic();
        // On failure music_ keeps its old id, but MusicLive reports it dead because the music was
        // halted.
        if (Mix_PlayMusic(prepared->music, settings.loop ? -1 : 0) != 0) return kNoVoice;
        if (settings.startTime > 0) Mix_SetMusicPosition(settings.startTime);
        Mix_VolumeMusic(MixVolume(settings.volume));
        v.startPosition = settings.startTime;
        v.startTicks = SDL_GetTicks64();
        // Music keeps its own pitch.
        v.pitch = 1;
        music_ = v;
        return v.id;
    }
    return StartChannel(v, -1, settings.startTime) < 0 ? kNoVoice : v.id;
}

bool SdlAudioDevice::MusicLive() const { return music_.id != kNoVoice && Mix_PlayingMusic(); }

int SdlAudioDevice::FindChannel(VoiceId voice) const {
    if (voice == kNoVoice) return -1;
    for (int ch = 0; ch < channelCount_; ++ch) {
        // A matching id is not enough: the entry outlives its sound, so the mixer decides.
        if (channelVoices_[static_cast<std::size_t>(ch)].id == voice) return Mix_Playing(ch) ? ch : -1;
    }
    return -1;
}

SdlAudioDevice::Voice* SdlAudioDevice::Find(VoiceId voice) {
    if (voice == kNoVoice) return nullptr;
    if (voice == music_.id) return MusicLive() ? &music_ : nullptr;
    const int ch = FindChannel(voice);
    return ch < 0 ? nullptr : &channelVoices_[static_cast<std::size_t>(ch)];
}

bool SdlAudioDevice::IsLive(VoiceId voice) const {
    return const_cast<SdlAudioDevice*>(this)->Find(voice) != nullptr;
}

void SdlAudioDevice::Stop(VoiceId voice) {
    Voice* v = Find(voice);
    if (!v) return;
    if (v == &music_) {
        Mix_HaltMusic();
        music_ = {};
        return;
    }
    const int ch = FindChannel(voice);
    Mix_HaltChannel(ch);
    channelVoices_[static_cast<std::size_t>(ch)] = {};
}

void SdlAudioDevice::Pause(VoiceId voice) {
    Voice* v = Find(voice);
    if (!v || v->paused) return;
    v->paused = true;
    v->pausedTicks = SDL_GetTicks64();
    if (v == &music_) {
        Mix_PauseMusic();
    } else {
        Mix_Pause(FindChannel(voice));
    }
}

void SdlAudioDevice::Resume(VoiceId voice) {
    Voice* v = Find(voice);
    if (!v || !v->paused) return;
    v->paused = false;
    // Moves the start forward by the length of the pause. Started at 1000, paused at 3000 and
    // resumed at 8000, the start becomes 6000, so Position still gives 2 s of playing.
    v->startTicks += SDL_GetTicks64() - v->pausedTicks;
    if (v == &music_) {
        Mix_ResumeMusic();
    } else {
        Mix_Resume(FindChannel(voice));
    }
}

void SdlAudioDevice::SetVolume(VoiceId voice, float volume) {
    Voice* v = Find(voice);
    if (!v) return;
    v->volume = volume;
    if (v == &music_) {
        Mix_VolumeMusic(MixVolume(volume));
    } else {
        Mix_Volume(FindChannel(voice), MixVolume(volume));
    }
}

void SdlAudioDevice::SetPitch(VoiceId voice, float pitch) {
    Voice* v = Find(voice);
    // Pitches that round to the same step sound alike, so the voice is not restarted for them.
    if (!v || v == &music_ || PitchStep(pitch) == PitchStep(v->pitch)) return;
    const double position = Position(*v);
    const bool paused = v->paused;
    const int ch = FindChannel(voice);
    // Position and pause state are read before the restart, which overwrites both. Working on a
    // copy leaves the stored voice unchanged if the restart fails.
    Voice copy = *v;
    copy.pitch = pitch;
    if (StartChannel(copy, ch, position) >= 0 && paused) Pause(voice);
}

void SdlAudioDevice::SetLoop(VoiceId voice, bool loop) {
    Voice* v = Find(voice);
    if (!v || v->loop == loop) return;
    const double position = Position(*v);
    const bool paused = v->paused;
    Voice copy = *v;
    copy.loop = loop;
    if (v == &music_) {
        // Music has no chunk for StartChannel to play, so it is restarted here, and unlike a
        // channel voice it keeps its position when looping.
        Mix_HaltMusic();
        Clip* prepared = Prepare(*copy.clip);
        if (!prepared || Mix_PlayMusic(prepared->music, loop ? -1 : 0) != 0) {
            music_ = {};
            return;
        }
        Mix_SetMusicPosition(position);
        Mix_VolumeMusic(MixVolume(copy.volume));
        copy.startPosition = position;
        copy.startTicks = SDL_GetTicks64();
        copy.paused = false;
        music_ = copy;
    } else if (StartChannel(copy, FindChannel(voice), position) < 0) {
        return;
    }
    if (paused) Pause(voice);
}

void SdlAudioDevice::SetMuted(bool muted) {
    if (muted_ == muted) return;
    muted_ = muted;
    for (int ch = 0; ch < channelCount_; ++ch) {
        const Voice& v = channelVoices_[static_cast<std::size_t>(ch)];
        // Voices keep their own volume while muted, so unmuting can bring it back.
        if (v.id != kNoVoice) Mix_Volume(ch, MixVolume(v.volume));
    }
    Mix_VolumeMusic(MixVolume(music_.volume));
}

} // namespace engine
