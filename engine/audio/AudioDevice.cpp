/*
 * Keeps one borrowed device pointer for the process; Install overwrites it, null included.
 */
#include "engine/audio/AudioDevice.h"

namespace engine {
namespace {

AudioDevice* installedDevice = nullptr;

} // namespace

AudioDevice* AudioDevice::Current() { return installedDevice; }

void AudioDevice::Install(AudioDevice* device) { installedDevice = device; }

} // namespace engine
