// The deep water hangs right under the backdrop. The dresser keeps the backdrop's lowest point
// from one frame to the next; every change that moves it must move the deep water too.
#include "game/fish/SeaDresser.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/GameHarness.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace game;

struct Sea {
    engine::GameObject* holder = nullptr;
    engine::GameObject* root = nullptr;
    engine::SpriteRenderer* backdrop = nullptr;
    engine::SpriteRenderer* other = nullptr;
    engine::SpriteRenderer* deep = nullptr;
    SeaDresser* dresser = nullptr;
};

// A picture 4 x 10 m hanging from its top edge; the same turned upside down hangs upwards.
const engine::Sprite* Hanging() {
    static const engine::Sprite sprite = [] {
        engine::Sprite s = *engine::Sprite::Placeholder(4, 10);
        s.pivot = {0.5f, 1};
        return s;
    }();
    return &sprite;
}

TEST(SeaDresserTest, EveryChangeOfTheBackdropsLowestPointMovesTheDeepWater) {
    struct Change {
        const char* name;
        std::function<void(Sea&)> apply;
        float deepY;
    };
    // The backdrop, 10 m tall, hangs from y = 2 (the other picture, the same, from y = -3); the
    // deep water is 80 m tall: its middle lies 40 m under the backdrop's lowest point, at -48.
    const Change changes[] = {
        {"nothing changed", [](Sea&) {}, -48},
        {"the backdrop moved", [](Sea& s) { s.backdrop->transform()->SetLocalPosition({0, 5, 0}); }, -45},
        {"the backdrop stretched", [](Sea& s) { s.backdrop->transform()->SetLocalScale({1, 3, 1}); }, -68},
        {"the sea moved", [](Sea& s) { s.root->transform().SetLocalPosition({0, -10, 0}); }, -58},
        {"the holder of the sea moved", [](Sea& s) { s.holder->transform().SetLocalPosition({0, 1, 0}); }, -47},
        {"the backdrop hung under the other picture",
         [](Sea& s) { s.backdrop->transform()->SetParent(s.other->transform(), false); }, -51},
        {"another picture", [](Sea& s) { s.backdrop->sprite = engine::Sprite::Placeholder(4, 30); }, -53},
        {"the picture turned upside down", [](Sea& s) { s.backdrop->flipY = true; }, -38},
        {"another backdrop of the same picture", [](Sea& s) { s.dresser->backdrop = s.other; }, -53},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.name);
        engine::GameHarness h;
        Sea s;
        h.Boot([&s](engine::Scene& scene) {
            s.holder = scene.CreateObject("Holder");
            s.root = scene.CreateObject("Sea", &s.holder->transform());
            // Hung from a level of its own, where nothing else keeps world values.
            engine::GameObject* hanger = scene.CreateObject("Hanger", &s.root->transform());
            engine::GameObject* back = scene.CreateObject("Backdrop", &hanger->transform());
            back->transform().SetLocalPosition({0, 2, 0});
            s.backdrop = back->AddComponent<engine::SpriteRenderer>(Hanging());
            engine::GameObject* other = scene.CreateObject("Other", &s.root->transform());
            other->transform().SetLocalPosition({0, -3, 0});
            s.other = other->AddComponent<engine::SpriteRenderer>(Hanging());
            engine::GameObject* deep = scene.CreateObject("DeepWater", &s.root->transform());
            s.deep = deep->AddComponent<engine::SpriteRenderer>(engine::Sprite::Placeholder(4, 80));
            s.dresser = s.root->AddComponent<SeaDresser>();
            // Not drawn: nothing but the dresser reads where it is.
            s.backdrop->SetEnabled(false);
            s.other->SetEnabled(false);
            s.dresser->backdrop = s.backdrop;
            s.dresser->deep = s.deep;
        });
        h.Step(2);
        ASSERT_FLOAT_EQ(s.deep->transform()->position().y, -48);
        c.apply(s);
        h.Step();
        EXPECT_FLOAT_EQ(s.deep->transform()->position().y, c.deepY);
    }
}

} // namespace
