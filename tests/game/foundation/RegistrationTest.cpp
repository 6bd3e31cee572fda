#include "game/foundation/Registration.h"

#include "engine/core/Object.h"

#include <gtest/gtest.h>

#include <memory>

using namespace game;

namespace {

// Two interfaces of the kind a lower module owns; each test destroys every owner it makes,
// so every slot starts the next test empty.
class Lamp : public Registration<Lamp> {
public:
    virtual int Glow() const = 0;

protected:
    ~Lamp() = default;
};

class Bell : public Registration<Bell> {
public:
    virtual int Ring() const = 0;

protected:
    ~Bell() = default;
};

// An implementer that is its own owner, as the scene's components are.
class SceneLamp : public engine::Object, public Lamp {
public:
    explicit SceneLamp(int glow) : glow_(glow) {}
    void Wake() { Register(this, this); }
    void Sleep() { Unregister(this); }
    int Glow() const override { return glow_; }

private:
    int glow_;
};

class SceneBell : public engine::Object, public Bell {
public:
    void Wake() { Register(this, this); }
    int Ring() const override { return 3; }
};

// An implementation whose registration is bounded by another object's life.
class PlainLamp : public Lamp {
public:
    static void RegisterFor(engine::Object* owner, PlainLamp* lamp) { Register(owner, lamp); }
    int Glow() const override { return 9; }
};

TEST(RegistrationTest, CurrentWhileTheOwnerLivesAndNullptrOnceItIsDestroyed) {
    EXPECT_EQ(Lamp::Current(), nullptr);

    auto lamp = std::make_unique<SceneLamp>(4);
    lamp->Wake();
    ASSERT_EQ(Lamp::Current(), lamp.get());
    EXPECT_EQ(Lamp::Current()->Glow(), 4);
    lamp.reset();
    EXPECT_EQ(Lamp::Current(), nullptr);

    // The owner, not the implementation, bounds the registration.
    PlainLamp plain;
    auto owner = std::make_unique<engine::Object>();
    PlainLamp::RegisterFor(owner.get(), &plain);
    EXPECT_EQ(Lamp::Current(), &plain);
    owner.reset();
    EXPECT_EQ(Lamp::Current(), nullptr);
}

TEST(RegistrationTest, TheLastRegistrationWinsAndDoesNotFallBackWhenItsOwnerGoes) {
    auto first = std::make_unique<SceneLamp>(1);
    auto second = std::make_unique<SceneLamp>(2);
    first->Wake();
    second->Wake();
    EXPECT_EQ(Lamp::Current(), second.get());

    // Waking again takes the slot back.
    first->Wake();
    EXPECT_EQ(Lamp::Current(), first.get());
    second->Wake();

    second.reset();
    EXPECT_EQ(Lamp::Current(), nullptr);
    first.reset();
}

TEST(RegistrationTest, UnregisterClearsOnlyTheCurrentOne) {
    auto old = std::make_unique<SceneLamp>(1);
    auto current = std::make_unique<SceneLamp>(2);
    old->Wake();
    current->Wake();

    old->Sleep();
    EXPECT_EQ(Lamp::Current(), current.get());
    current->Sleep();
    EXPECT_EQ(Lamp::Current(), nullptr);
}

TEST(RegistrationTest, EachInterfaceKeepsASlotOfItsOwn) {
    auto lamp = std::make_unique<SceneLamp>(5);
    lamp->Wake();
    EXPECT_EQ(Bell::Current(), nullptr);

    auto bell = std::make_unique<SceneBell>();
    bell->Wake();
    EXPECT_EQ(Lamp::Current(), lamp.get());
    EXPECT_EQ(Bell::Current(), bell.get());

    lamp.reset();
    EXPECT_EQ(Lamp::Current(), nullptr);
    ASSERT_EQ(Bell::Current(), bell.get());
    EXPECT_EQ(Bell::Current()->Ring(), 3);
}

} // namespace
