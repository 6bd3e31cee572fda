/*
 * Builds the small headless scene that the UI tests share and offers shortcuts to fill it with
 * widgets and to play pointer gestures. The constructor boots a harness whose callback creates the
 * event system and the canvas, so both exist before a helper is called. Panel, MakeButton and
 * Label all go through Rect, which places a new object under the given parent or, without one,
 * under the canvas.
 */
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/testing/GameHarness.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <memory>
#include <string>

namespace uitest {

using namespace engine;

/// A headless scene with an event system and one overlay canvas, at a chosen screen size.
struct UiScene {
    // At the default size one canvas unit is one pixel, so tests can use canvas sizes as screen
    // coordinates.
    explicit UiScene(int width = 1080, int height = 1920) {
        GameHarness::Options o;
        o.screenWidth = width;
        o.screenHeight = height;
        harness = std::make_unique<GameHarness>(o);
        harness->Boot([this](Scene& s) {
            s.CreateObject("EventSystem")->AddComponent<EventSystem>();
            canvasObject = s.CreateObject("Canvas");
            canvas = canvasObject->AddComponent<Canvas>();
        });
    }

    Scene& scene() { return harness->scene(); }
    RectTransform* root() { return canvas->rectTransform(); }

    /// A child rectangle anchored at `anchor` (fractions of the parent), of `size`, at `pos`.
    RectTransform* Rect(const std::string& name, Vector2 anchor, Vector2 size, Vector2 pos = {},
                        RectTransform* parent = nullptr, Vector2 pivot = {0.5f, 0.5f}) {
        GameObject* go = scene().CreateObject(name, (parent ? parent : root())->transform());
        RectTransform* rt = RectTransform::Of(go);
        rt->Place(anchor, size, pos, pivot);
        return rt;
    }
    Image* Panel(const std::string& name, Vector2 anchor, Vector2 size, Vector2 pos = {},
                 RectTransform* parent = nullptr) {
        return Rect(name, anchor, size, pos, parent)->gameObject()->AddComponent<Image>();
    }
    Button* MakeButton(const std::string& name, Vector2 anchor, Vector2 size, Vector2 pos = {},
                       RectTransform* parent = nullptr) {
        Image* image = Panel(name, anchor, size, pos, parent);
        return image->gameObject()->AddComponent<Button>();
    }
    // Centred on the parent; a caller who wants it elsewhere moves it afterwards.
    Text* Label(const std::string& name, const std::string& text, Vector2 size,
                RectTransform* parent = nullptr) {
        RectTransform* rt = Rect(name, {0.5f, 0.5f}, size, {}, parent);
        Text* t = rt->gameObject()->AddComponent<Text>();
        t->text = text;
        return t;
    }

    /// Pointer down at `a`, a frame, (moves towards `b`, a frame each,) up at `b`, a frame.
    void Gesture(Vector2 a, Vector2 b, int moves = 0) {
        harness->PointerDown(a);
        harness->Step();
        // The last move lands on b itself: three moves from 800 to 1100 go to 900, 1000 and 1100.
        // With moves at 0 the loop, and its division, is skipped.
        for (int i = 1; i <= moves; ++i) {
            harness->PointerMove(Vector2::Lerp(a, b, static_cast<float>(i) / moves));
            harness->Step();
        }
        harness->PointerUp(b);
        harness->Step();
    }

    // Owns the scene that the two pointers below refer to, so they are valid only as long as it
    // lives.
    std::unique_ptr<GameHarness> harness;
    GameObject* canvasObject = nullptr;
    Canvas* canvas = nullptr;
};

} // namespace uitest
