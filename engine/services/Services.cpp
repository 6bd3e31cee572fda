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

// Puts `service` in a slot (when one is given) and remembers what the slot held.
template <class T, class Read, class Write>
void Take(T* service, T*& previous, const Read& read, const Write& write) {
    if (!service) return;
    previous = read();
    write(service);
}

// Gives a slot back what it held, when the bundle had put something there.
template <class T, class Write> void GiveBack(T* service, T* previous, const Write& write) {
    if (service) write(previous);
}

} // namespace

Services::Services(const ServiceSet& set) : installed_(set) {
    Take(set.store, previous_.store, [] { return Store::Installed(); }, [](KeyValueStore* s) { Store::Install(s); });
    Take(set.clock, previous_.clock, [] { return Clock::Installed(); }, [](const Clock* c) { Clock::Install(c); });
    Take(set.host, previous_.host, [] { return HostBridge::Current(); }, [](HostBridge* h) { HostBridge::Install(h); });
    Take(set.fetcher, previous_.fetcher, [] { return HttpFetcher::Installed(); },
         [](HttpFetcher* f) { HttpFetcher::Install(f); });
    Take(set.imageDecoder, previous_.imageDecoder, [] { return ImageDecoder::Installed(); },
         [](ImageDecoder* d) { ImageDecoder::Install(d); });
    Take(set.pages, previous_.pages, [] { return UrlOpener::Current(); }, [](UrlOpener* u) { UrlOpener::Install(u); });
    Take(set.audio, previous_.audio, [] { return AudioDevice::Current(); },
         [](AudioDevice* a) { AudioDevice::Install(a); });
    Take(set.renderer, previous_.renderer, [] { return Renderer::Current(); },
         [](Renderer* r) { Renderer::Install(r); });
}

Services::~Services() {
    if (scene_ && Scene::Active() == scene_) scene_->MakeInactive();
    GiveBack(installed_.renderer, previous_.renderer, [](Renderer* r) { Renderer::Install(r); });
    GiveBack(installed_.audio, previous_.audio, [](AudioDevice* a) { AudioDevice::Install(a); });
    GiveBack(installed_.pages, previous_.pages, [](UrlOpener* u) { UrlOpener::Install(u); });
    GiveBack(installed_.imageDecoder, previous_.imageDecoder, [](ImageDecoder* d) { ImageDecoder::Install(d); });
    GiveBack(installed_.fetcher, previous_.fetcher, [](HttpFetcher* f) { HttpFetcher::Install(f); });
    GiveBack(installed_.host, previous_.host, [](HostBridge* h) { HostBridge::Install(h); });
    GiveBack(installed_.clock, previous_.clock, [](const Clock* c) { Clock::Install(c); });
    GiveBack(installed_.store, previous_.store, [](KeyValueStore* s) { Store::Install(s); });
}

void Services::ShowScene(Scene& scene) {
    scene.MakeActive();
    scene_ = &scene;
}

} // namespace engine
