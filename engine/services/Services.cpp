/*
 * Swaps a run's services into the engine's global slots and puts the former ones back when the
 * bundle dies. The constructor runs every slot through Take, which records in taken_ and previous_
 * what the destructor later hands to GiveBack. Because a bundle restores what it saw at
 * construction, nested bundles have to be destroyed innermost first.
 */
#include "engine/services/Services.h"

#include "engine/audio/AudioDevice.h"
#include "engine/core/Scene.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/HostBridge.h"
#include "engine/platform/HttpFetcher.h"
#include "engine/platform/ImageDecoder.h"
#include "engine/platform/UrlOpener.h"
#include "engine/render/Renderer.h"
#include "engine/storage/KeyValueStore.h"

namespace engine {

namespace {

// Puts `service` in a slot (or empties it) when asked to, and remembers what the slot held.
template <class T, class Read, class Write>
void Take(T* service, bool empty, bool& taken, T*& previous, const Read& read, const Write& write) {
    // A slot skipped here keeps taken false, so GiveBack leaves it alone too. When both a service
    // and its empty flag are given, the service wins.
    if (!service && !empty) return;
    taken = true;
    // Read before the write, or previous would hold the new service.
    previous = read();
    write(service);
}

// Gives a slot back what it held, when the bundle had written it.
template <class T, class Write> void GiveBack(bool taken, T* previous, const Write& write) {
    // The flag decides, not the pointer: a null previous is a real state, and writing it brings
    // the built-in default back.
    if (taken) write(previous);
}

} // namespace

Services::Services(const ServiceSet& set, const EmptySlots& empty) : installed_(set) {
    Take(
        set.store, empty.store, taken_.store, previous_.store, [] { return Store::Installed(); },
        [](KeyValueStore* s) { Store::Install(s); });
    Take(
        set.clock, empty.clock, taken_.clock, previous_.clock, [] { return Clock::Installed(); },
        [](const Clock* c) { Clock::Install(c); });
    Take(
        set.host, empty.host, taken_.host, previous_.host, [] { return HostBridge::Current(); },
        [](HostBridge* h) { HostBridge::Install(h); });
    Take(
        set.fetcher, empty.fetcher, taken_.fetcher, previous_.fetcher,
        [] { return HttpFetcher::Installed(); }, [](HttpFetcher* f) { HttpFetcher::Install(f); });
    Take(
        set.imageDecoder, empty.imageDecoder, taken_.imageDecoder, previous_.imageDecoder,
        [] { return ImageDecoder::Installed(); }, [](ImageDecoder* d) { ImageDecoder::Install(d); });
    Take(
        set.pages, empty.pages, taken_.pages, previous_.pages, [] { return UrlOpener::Current(); },
        [](UrlOpener* u) { UrlOpener::Install(u); });
    Take(
        set.audio, empty.audio, taken_.audio, previous_.audio, [] { return AudioDevice::Current(); },
        [](AudioDevice* a) { AudioDevice::Install(a); });
    Take(
        set.renderer, empty.renderer, taken_.renderer, previous_.renderer, [] { return Renderer::Current(); },
        [](Renderer* r) { Renderer::Install(r); });
}

Services::~Services() {
    // The pointers are compared before scene_ is followed, so a scene that has already left the
    // slot is not touched. This runs while the bundle's services are still installed.
    if (scene_ && Scene::Active() == scene_) scene_->MakeInactive();
    GiveBack(taken_.renderer, previous_.renderer, [](Renderer* r) { Renderer::Install(r); });
    GiveBack(taken_.audio, previous_.audio, [](AudioDevice* a) { AudioDevice::Install(a); });
    GiveBack(taken_.pages, previous_.pages, [](UrlOpener* u) { UrlOpener::Install(u); });
    GiveBack(taken_.imageDecoder, previous_.imageDecoder, [](ImageDecoder* d) { ImageDecoder::Install(d); });
    GiveBack(taken_.fetcher, previous_.fetcher, [](HttpFetcher* f) { HttpFetcher::Install(f); });
    GiveBack(taken_.host, previous_.host, [](HostBridge* h) { HostBridge::Install(h); });
    GiveBack(taken_.clock, previous_.clock, [](const Clock* c) { Clock::Install(c); });
    // With no earlier store this installs nullptr, which also empties the built-in store.
    GiveBack(taken_.store, previous_.store, [](KeyValueStore* s) { Store::Install(s); });
}

void Services::ShowScene(Scene& scene) {
    scene.MakeActive();
    // Only the latest scene is remembered; the destructor does not bring an earlier one back.
    scene_ = &scene;
}

} // namespace engine
