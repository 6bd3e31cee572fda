#pragma once

namespace engine {

class AudioDevice;
class Clock;
class HostBridge;
class HttpFetcher;
class ImageDecoder;
class KeyValueStore;
class Renderer;
class Scene;
class UrlOpener;

/// The services one run of the game talks to through the engine's global slots. None is
/// owned; each must outlive the bundle that installs it. A slot left nullptr is not touched:
/// whatever is in it (usually the built-in default: the system clock, the in-memory store, the
/// platform's fetcher, the fallback decoder, no renderer) stays.
struct ServiceSet {
    KeyValueStore* store = nullptr;
    const Clock* clock = nullptr;
    HostBridge* host = nullptr;
    HttpFetcher* fetcher = nullptr;
    ImageDecoder* imageDecoder = nullptr;
    UrlOpener* pages = nullptr;
    AudioDevice* audio = nullptr;
    Renderer* renderer = nullptr;
};

/// Slots a bundle empties for as long as it lives, as in a run without that service: the
/// built-in default answers meanwhile (no host, no page opener, no audio device...).
struct EmptySlots {
    bool store = false;
    bool clock = false;
    bool host = false;
    bool fetcher = false;
    bool imageDecoder = false;
    bool pages = false;
    bool audio = false;
    bool renderer = false;
};

/// Installs a ServiceSet for as long as it lives: every given service is installed when the
/// bundle is made, in the order of ServiceSet's fields, and when it goes the slots get back
/// what they held before, in the reverse order. The run's owner (the desktop app, the web page,
/// the test harness) keeps one, so nothing is installed or removed by hand.
///
///     engine::Services services({.store = &store, .host = &host, .renderer = &renderer});
///     services.ShowScene(scene);
///
/// A bundle made inside another one (a test that swaps a service for a while) installs over it
/// and gives the outer services back when it goes; `empty` names slots it empties instead:
///
///     engine::Services noHost({}, {.host = true});
///
/// The active scene is the one slot that changes while the bundle lives (a simulated restart
/// builds a new scene): ShowScene makes a scene the active one. A scene leaves the slot by
/// itself when it is destroyed; one still active when the bundle goes leaves it then.
class Services {
public:
    explicit Services(const ServiceSet& set, const EmptySlots& empty = {});
    ~Services();
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    /// Makes `scene` the active scene (Scene::Active).
    void ShowScene(Scene& scene);

    /// What this bundle installed (nullptr where it left a slot alone or emptied it).
    const ServiceSet& installed() const { return installed_; }

private:
    ServiceSet installed_;
    ServiceSet previous_;
    /// The slots this bundle wrote (installed or emptied), to be given back.
    EmptySlots taken_;
    Scene* scene_ = nullptr;
};

} // namespace engine
