/*
 * Stands in for real sound output by logging calls and tracking voice state in a fixed table. Each
 * voice call is recorded first and then applied only if Live finds the voice, so commands for
 * stopped or forgotten voices still show up in the log. Turning recording off affects the log
 * alone.
 */
#include "engine/backend/headless/HeadlessAudioDevice.h"

#include "engine/audio/AudioClip.h"

#include <algorithm>

namespace engine {

HeadlessAudioDevice::~HeadlessAudioDevice() {
    // A device installed later is left in place.
    if (AudioDevice::Current() == this) AudioDevice::Install(nullptr);
}

void HeadlessAudioDevice::Record(Op op, VoiceId voice, std::string_view clip, float value, bool flag) {
    if (recording_) commands_.push_back({op, voice, std::string(clip), value, flag});
}

// Slots are shared by ids 256 apart: voice 257 takes the slot of voice 1, and the id comparison
// then makes voice 1 unknown.
HeadlessAudioDevice::Voice* HeadlessAudioDevice::Live(VoiceId voice) {
    Voice& v = voices_[voice % kRememberedVoices];
    return voice != kNoVoice && v.id == voice && !v.stopped ? &v : nullptr;
}

bool HeadlessAudioDevice::LoadClip(const AudioClip& clip) {
    Record(Op::Load, kNoVoice, clip.name());
    return true;
}

VoiceId HeadlessAudioDevice::Play(const AudioClip& clip, const VoiceSettings& settings) {
    const VoiceId id = nextVoice_++;
    // Overwrites whatever voice held the slot, even one still playing.
    voices_[id % kRememberedVoices] = {id,    &clip, settings.volume, settings.pitch, settings.loop,
                                       false, false};
    Record(Op::Play, id, clip.name(), settings.startTime, settings.loop);
    return id;
}

void HeadlessAudioDevice::Stop(VoiceId voice) {
    Record(Op::Stop, voice);
    if (Voice* v = Live(voice)) v->stopped = true;
}

void HeadlessAudioDevice::Pause(VoiceId voice) {
    Record(Op::Pause, voice);
    if (Voice* v = Live(voice)) v->paused = true;
}

void HeadlessAudioDevice::Resume(VoiceId voice) {
    Record(Op::Resume, voice);
    if (Voice* v = Live(voice)) v->paused = false;
}

void HeadlessAudioDevice::SetVolume(VoiceId voice, float volume) {
    Record(Op::SetVolume, voice, "", volume);
    if (Voice* v = Live(voice)) v->volume = volume;
}

void HeadlessAudioDevice::SetPitch(VoiceId voice, float pitch) {
    Record(Op::SetPitch, voice, "", pitch);
    if (Voice* v = Live(voice)) v->pitch = pitch;
}

void HeadlessAudioDevice::SetLoop(VoiceId voice, bool loop) {
    Record(Op::SetLoop, voice, "", 0, loop);
    if (Voice* v = Live(voice)) v->loop = loop;
}

int HeadlessAudioDevice::Count(Op op) const {
    return static_cast<int>(
        std::count_if(commands_.begin(), commands_.end(), [op](const Command& c) { return c.op == op; }));
}

// Unlike Live, this also returns stopped voices, so their last state can be examined.
const HeadlessAudioDevice::Voice* HeadlessAudioDevice::FindVoice(VoiceId voice) const {
    const Voice& v = voices_[voice % kRememberedVoices];
    return voice != kNoVoice && v.id == voice ? &v : nullptr;
}

int HeadlessAudioDevice::ActiveVoices() const {
    int n = 0;
    // Slots not used yet carry kNoVoice and are skipped.
    for (const Voice& v : voices_) n += (v.id != kNoVoice && !v.stopped && !v.paused) ? 1 : 0;
    return n;
}

} // namespace engine
