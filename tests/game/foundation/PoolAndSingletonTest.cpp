/*
 * Covers how singletons and pools make, share and reuse their objects. The singleton tests ask for
 * an instance, take it away by a reset or by destroying its object, and look at what the next
 * request gives. The pool tests follow elements through Get and Release and compare the counters,
 * the callbacks and the identity of what comes back.
 */
#include "game/foundation/ObjectPool.h"
#include "game/foundation/Singleton.h"
#include "game/foundation/SingletonManager.h"

#include "engine/core/Scene.h"
#include "engine/core/StaticResets.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <string>

using namespace game;

namespace {

struct Counter {
    int value = 0;
};

TEST(SingletonTest, MadeOnFirstUseAndForgottenByAReset) {
    Singleton<Counter>::Instance().value = 5;
    EXPECT_EQ(Singleton<Counter>::Instance().value, 5);
    engine::StaticResets::ResetAll();
    // A reset drops the object itself, so the next request builds a new Counter whose value is 0
    // again.
    EXPECT_EQ(Singleton<Counter>::Instance().value, 0);
}

// Each class passes itself as the template argument and so gets an instance of its own.
class Audio : public SingletonManager<Audio> {};
class Boss : public SingletonManager<Boss> {};
class Guide : public SingletonComponent<Guide> {};

TEST(SingletonComponentTest, FirstInstanceWinsAndInstanceMakesOneWhenMissing) {
    engine::Scene scene;
    Guide* placed = scene.CreateObject("guide")->AddComponent<Guide>();
    Guide* second = scene.CreateObject("guide2")->AddComponent<Guide>();
    EXPECT_EQ(Guide::Instance(), placed);
    EXPECT_NE(second, placed);

    engine::GameObject::Destroy(placed->gameObject());
    // The frame lets the destruction take effect before the instance is asked for again.
    scene.Frame(0.1f);
    Guide* made = Guide::Instance();
    ASSERT_NE(made, nullptr);
    // The capital G tells the newly made object from the placed "guide" and from "guide2", neither
    // of which is returned.
    EXPECT_EQ(made->gameObject()->name(), "Guide");
}

TEST(SingletonManagerTest, FilesUnderOneGameControllerObject) {
    engine::Scene scene;
    Audio* audio = Audio::Instance();
    Boss* boss = Boss::Instance();
    engine::GameObject* controller = engine::GameObject::FindWithTag("GameController");
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->name(), "GameController");
    EXPECT_EQ(audio->transform()->parent(), &controller->transform());
    EXPECT_EQ(boss->transform()->parent(), &controller->transform());
    // Two children under one controller show that the second manager found the first one's parent
    // instead of making another.
    EXPECT_EQ(controller->transform().childCount(), 2u);
}

TEST(ObjectPoolTest, CountsAndReuse) {
    int made = 0;
    struct IntPool : ObjectPool<int> {
        int* made;
        explicit IntPool(int* m) : made(m) {}
        // Elements are numbered 1, 2 and so on as they are made, so a reused one can be told from
        // a new one.
        int Create() override { return ++*made; }
    } pool(&made);
    int first = pool.Get();
    EXPECT_EQ(pool.CountAll, 1);
    int second = pool.Get();
    pool.Release(first);
    EXPECT_EQ(pool.CountActive(), 1);
    EXPECT_EQ(pool.CountInactive(), 1);
    // The released 1 comes back instead of a new 3, which is why CountAll stays at 2.
    EXPECT_EQ(pool.Get(), first);
    EXPECT_EQ(pool.CountAll, 2);
    (void)second;
}

TEST(ObjectPoolTest, CallbacksAndDoubleReleaseReport) {
    std::string seen;
    int id = engine::Log::Subscribe([&](const engine::LogRecord& r) { seen = std::string(r.text); });
    engine::Log::SetEcho(false);
    int gets = 0, releases = 0;
    ObjectPool<int> pool([&](int) { ++gets; }, [&](int) { ++releases; });
    int e = pool.Get();
    pool.Release(e);
    pool.Release(e);
    EXPECT_EQ(seen, "Internal error. Trying to destroy object that is already released to pool.");
    EXPECT_EQ(gets, 1);
    // The second release is reported, yet the release callback still runs for it, hence 2.
    EXPECT_EQ(releases, 2);
    // The listener writes to a local string, so it must be gone before this function returns.
    engine::Log::Unsubscribe(id);
    engine::Log::SetEcho(true);
}

TEST(ComponentPoolTest, CreatesThroughTheOwnersCallback) {
    engine::Scene scene;
    engine::GameObject* owner = scene.CreateObject("owner");
    ComponentPool<engine::Component> pool;
    EXPECT_EQ(pool.Get(), nullptr); // without a callback nothing is made
    pool.Init([owner] { return owner->AddComponent<engine::Component>(); });
    engine::Component* c = pool.Get();
    EXPECT_EQ(c->gameObject(), owner);
    pool.Release(c);
    EXPECT_EQ(pool.Get(), c);
}

} // namespace
