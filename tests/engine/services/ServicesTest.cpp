/*
 * Checks that a Services bundle puts the services it is given into their global slots while it
 * lives and puts the former ones back when it goes. Kit supplies an object for each slot,
 * InSlots() reads what the slots hold now, and ExpectSlots() compares that reading with a wanted
 * ServiceSet. The bundles live in inner blocks, so the closing brace is the moment at which the
 * slots change back. The slots are shared by the whole process, so a test that fills one by hand
 * has to empty it again.
 */
#include "engine/services/Services.h"

#include "engine/audio/AudioDevice.h"
#include "engine/backend/headless/HeadlessAudioDevice.h"
#include "engine/backend/headless/RecordingRenderer.h"
#include "engine/backend/headless/RecordingUrlOpener.h"
#include "engine/core/Scene.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/HostBridge.h"
#include "engine/platform/HttpFetcher.h"
#include "engine/platform/ImageDecoder.h"
#include "engine/platform/UrlOpener.h"
#include "engine/render/Renderer.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/MemoryStore.h"

#include <gtest/gtest.h>

#include <memory>

namespace engine {
namespace {

class NoFetcher final : public HttpFetcher {
public:
    // The Done callback is dropped without being called, so a request made through this fetcher is
    // never answered.
    void Get(const std::string&, const HttpLimits&, Done) override {}
    void DeliverFinished() override {}
};

// One of every service the bundle installs.
struct Kit {
    MemoryStore store;
    // A fixed time, so that Clock::LocalNow() can be compared exactly.
    ManualClock clock{DateTime{2030, 3, 4, 5, 6, 7, 0}};
    ScriptedHost host;
    NoFetcher fetcher;
    SignatureImageDecoder decoder;
    RecordingUrlOpener pages;
    HeadlessAudioDevice audio;
    RecordingRenderer renderer;

    // Hands out the addresses of the members, so the Kit must outlive a bundle built from it. The
    // tests declare the Kit first, which destroys it last.
    ServiceSet All() {
        return {.store = &store,
                .clock = &clock,
                .host = &host,
                .fetcher = &fetcher,
                .imageDecoder = &decoder,
                .pages = &pages,
                .audio = &audio,
                .renderer = &renderer};
    }
};

// Every slot as the bundle reads it.
ServiceSet InSlots() {
    return {.store = Store::Installed(),
            .clock = Clock::Installed(),
            .host = HostBridge::Current(),
            .fetcher = HttpFetcher::Installed(),
            .imageDecoder = ImageDecoder::Installed(),
            .pages = UrlOpener::Current(),
            .audio = AudioDevice::Current(),
            .renderer = Renderer::Current()};
}

// Compares addresses, not contents. A null in want demands that the slot is empty.
void ExpectSlots(const ServiceSet& want) {
    const ServiceSet got = InSlots();
    EXPECT_EQ(got.store, want.store);
    EXPECT_EQ(got.clock, want.clock);
    EXPECT_EQ(got.host, want.host);
    EXPECT_EQ(got.fetcher, want.fetcher);
    EXPECT_EQ(got.imageDecoder, want.imageDecoder);
    EXPECT_EQ(got.pages, want.pages);
    EXPECT_EQ(got.audio, want.audio);
    EXPECT_EQ(got.renderer, want.renderer);
}

TEST(Services, InstallsEverySlotWhileItLivesAndEmptiesThemAfter) {
    Kit kit;
    {
        Services services(kit.All());
        ExpectSlots(kit.All());
        // The static calls have to reach the installed objects too: the clock gives the Kit's
        // fixed time, and a value set through Store is read from kit.store directly.
        EXPECT_EQ(Clock::LocalNow(), (DateTime{2030, 3, 4, 5, 6, 7, 0}));
        Store::SetInt("k", 4);
        EXPECT_EQ(kit.store.GetInt("k", 0), 4);
    }
    ExpectSlots({});
}

TEST(Services, AnInnerBundleGivesBackWhatTheOuterOneInstalled) {
    Kit outer;
    Kit inner;
    Services first(outer.All());
    {
        // Only some slots: the others keep the outer services.
        Services second({.store = &inner.store, .audio = &inner.audio, .renderer = &inner.renderer});
        // Starts from the outer set and replaces three entries, so the clock, host, fetcher, image
        // decoder and pages must still be the outer ones.
        ServiceSet want = outer.All();
        want.store = &inner.store;
        want.audio = &inner.audio;
        want.renderer = &inner.renderer;
        ExpectSlots(want);
    }
    ExpectSlots(outer.All());
}

TEST(Services, AnEmptyingBundleLeavesTheDefaultsUntilItGoes) {
    Kit outer;
    Services first(outer.All());
    {
        // A null in the first set means "leave this slot alone", so emptying a slot takes a flag
        // in the second one.
        Services without({}, {.store = true, .host = true, .pages = true, .audio = true});
        ServiceSet want = outer.All();
        want.store = nullptr;
        want.host = nullptr;
        want.pages = nullptr;
        want.audio = nullptr;
        ExpectSlots(want);
        EXPECT_EQ(without.installed().host, nullptr);
        // The built-in store answers meanwhile, fresh.
        EXPECT_FALSE(Store::HasKey("k"));
        Store::SetInt("k", 4);
    }
    ExpectSlots(outer.All());
    // The key went to the built-in store while the slot was empty, so the outer store must not
    // have it.
    EXPECT_FALSE(outer.store.HasKey("k"));
}

TEST(Services, ASlotLeftEmptyIsNotTouched) {
    Kit kit;
    ScriptedHost byHand;
    HostBridge::Install(&byHand);
    {
        Services services({.store = &kit.store});
        EXPECT_EQ(HostBridge::Current(), &byHand);
        // Changed while the bundle lives: the bundle does not put the old one back.
        HostBridge::Install(&kit.host);
    }
    EXPECT_EQ(HostBridge::Current(), &kit.host);
    EXPECT_EQ(Store::Installed(), nullptr);
    // This host was installed by hand, so no bundle empties the slot; without this line it would
    // go on pointing at kit.host after the test has destroyed it.
    HostBridge::Install(nullptr);
}

TEST(Services, GoingBackToTheBuiltInStoreStartsItEmpty) {
    Store::SetString("before", "x");
    Kit kit;
    { Services services({.store = &kit.store}); }
    // The key was set before any store was installed here, so it went to the built-in store.
    // Emptying the slot at the end of the bundle must not bring it back.
    EXPECT_FALSE(Store::HasKey("before"));
}

TEST(Services, TheShownSceneIsActiveUntilItOrTheBundleGoes) {
    Kit kit;
    {
        Services services(kit.All());
        // Held by pointer so that it can be destroyed in the middle of the block, while the bundle
        // that showed it lives on.
        auto first = std::make_unique<Scene>();
        Scene second;
        services.ShowScene(*first);
        EXPECT_EQ(Scene::Active(), first.get());
        // A scene that goes leaves the slot by itself.
        first.reset();
        EXPECT_EQ(Scene::Active(), nullptr);
        services.ShowScene(second);
        EXPECT_EQ(Scene::Active(), &second);
        {
            // Installs no service, so what its end changes is the scene slot alone. The outer
            // bundle showed the same scene before, yet the slot ends up null.
            Services done({});
            done.ShowScene(second);
        }
        // The bundle that showed a scene still alive takes it out of the slot.
        EXPECT_EQ(Scene::Active(), nullptr);
    }
    EXPECT_EQ(Scene::Active(), nullptr);
}

} // namespace
} // namespace engine
