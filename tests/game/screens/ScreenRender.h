#pragma once

#include "tests/game/screens/ScreenScene.h"
#include "tests/game/SeenTutorials.h"

#include "engine/backend/sdl/SurfaceRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderComponent.h"
#include "engine/services/Services.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTest.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace screentest {

/// Frames are drawn at half the reference size (enough to see, small enough to keep in the
/// repository), or at the full 1080x1920 with TIDEWICK_SCREENS_SCALE=2.
inline int ScreensScale() {
    const char* scale = std::getenv("TIDEWICK_SCREENS_SCALE");
    return scale && std::string(scale) == "2" ? 2 : 1;
}
inline const int kWidth = 540 * ScreensScale();
inline const int kHeight = 960 * ScreensScale();


/// Draws the scene's frames onto a software surface with the real fonts.
class ScreenRender : public ScreenScene {
protected:
    void SetUp() override {
        ScreenScene::SetUp();
        // A player past the tutorials, so the pictures show the game itself, unless the
        // fixture looks at a new player's hints.
        if (pastTheTutorials) {
            gametest::SeeEveryTutorial();
        } else {
            h.store().DeleteAll();
        }
        if (beforeTheStart) beforeTheStart(h);
        h.Restart();
        h.Step(2);
        ASSERT_TRUE(surface.ok()) << surface.error();
        engine::Screen::width = kWidth;
        engine::Screen::height = kHeight;
        drawnOnTheSurface.emplace(engine::ServiceSet{.renderer = &surface});
        // Frames are laid out with the real fonts, but only the looked-at ones are drawn.
        surface.drawing = false;
        h.Step(2);
    }

    /// Draws one more frame onto the surface and writes it under the folder named by
    /// TIDEWICK_SCREENS_DIR, when that is set: the frames the README shows.
    void Keep(const char* name) { KeepUnder("TIDEWICK_SCREENS_DIR", name); }
    /// The same for a frame that is looked at but not shown in the README: under the folder
    /// named by TIDEWICK_TEST_PICTURES_DIR.
    void KeepPicture(const char* name) { KeepUnder("TIDEWICK_TEST_PICTURES_DIR", name); }
    void KeepUnder(const char* variable, const char* name) {
        surface.drawing = true;
        h.Step();
        surface.drawing = false;
        const char* dir = std::getenv(variable);
        if (!dir) return;
        std::string error;
        EXPECT_TRUE(surface.SavePng(std::string(dir) + "/" + name + ".png", error)) << error;
    }

    /// The screen box of the widget `path` (empty, with a failure, when it is not shown).
    engine::Rect Widget(const char* path) {
        engine::GameObject* go = engine::UiTest::Find(h.scene(), path);
        if (!go) {
            ADD_FAILURE() << "no " << path << " on screen";
            return {};
        }
        return engine::RectTransform::Of(go)->ScreenRect();
    }
    /// The screen box of a world box, as the main camera shows it.
    static engine::Rect OnScreen(const engine::Bounds& world) {
        const engine::Camera* camera = engine::Camera::main();
        if (!camera) {
            ADD_FAILURE() << "no main camera";
            return {};
        }
        const engine::Vector3 a = camera->WorldToScreenPoint(world.min());
        const engine::Vector3 b = camera->WorldToScreenPoint(world.max());
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
    }
    /// Relative luminance of a colour as the contrast rule defines it.
    static float Luminance(engine::Color c) {
        auto lin = [](float v) { return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
        return 0.2126f * lin(c.r) + 0.7152f * lin(c.g) + 0.0722f * lin(c.b);
    }
    /// Contrast between the text of the label `path` and what lies under it: the label's
    /// colour against the median pixel of its box (the glyphs cover less than half of it).
    float TextContrast(const char* path) {
        engine::GameObject* go = engine::UiTest::Find(h.scene(), path);
        if (!go) {
            ADD_FAILURE() << "no " << path << " on screen";
            return 0;
        }
        const engine::Rect box = engine::RectTransform::Of(go)->ScreenRect();
        std::vector<float> under;
        for (int y = std::max(0, int(box.y)); y < std::min(kHeight, int(box.yMax())); ++y) {
            for (int x = std::max(0, int(box.x)); x < std::min(kWidth, int(box.xMax())); ++x)
                under.push_back(Luminance(surface.PixelAt(x, y)));
        }
        if (under.empty()) return 0;
        std::nth_element(under.begin(), under.begin() + under.size() / 2, under.end());
        const float text = Luminance(go->GetComponent<engine::Text>()->color);
        const float back = under[under.size() / 2];
        return (std::max(text, back) + 0.05f) / (std::min(text, back) + 0.05f);
    }

    /// The share of the pixels of `box` (clipped to the frame) that `kind` accepts; 0 for a
    /// box off the frame.
    float Share(engine::Rect box, bool (*kind)(engine::Color)) const {
        const int x0 = std::max(0, int(box.x)), x1 = std::min(kWidth, int(box.xMax()));
        const int y0 = std::max(0, int(box.y)), y1 = std::min(kHeight, int(box.yMax()));
        int n = 0, hits = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                ++n;
                hits += kind(surface.PixelAt(x, y)) ? 1 : 0;
            }
        }
        return n > 0 ? float(hits) / float(n) : 0;
    }
    /// The share of the rows of `box` with at least one pixel that `kind` accepts: a thin
    /// upright line through the box is in every row.
    float RowsWith(engine::Rect box, bool (*kind)(engine::Color)) const {
        const int x0 = std::max(0, int(box.x)), x1 = std::min(kWidth, int(box.xMax()));
        const int y0 = std::max(0, int(box.y)), y1 = std::min(kHeight, int(box.yMax()));
        int rows = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                if (kind(surface.PixelAt(x, y))) {
                    ++rows;
                    break;
                }
            }
        }
        return y1 > y0 ? float(rows) / float(y1 - y0) : 0;
    }
    /// The share of the pixels of `box` that change when `part` is not drawn: 0 when it
    /// is hidden, covered or drawn under something else. Draws the current moment twice
    /// (time stands still meanwhile) and leaves the surface showing it with the part.
    float Showing(engine::RenderComponent* part, engine::Rect box) {
        const float scale = engine::Time::timeScale;
        engine::Time::timeScale = 0;
        const bool was = part->enabled();
        part->SetEnabled(false);
        surface.drawing = true;
        h.Step();
        const int x0 = std::max(0, int(box.x)), x1 = std::min(kWidth, int(box.xMax()));
        const int y0 = std::max(0, int(box.y)), y1 = std::min(kHeight, int(box.yMax()));
        std::vector<engine::Color> without;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) without.push_back(surface.PixelAt(x, y));
        }
        part->SetEnabled(was);
        h.Step();
        surface.drawing = false;
        engine::Time::timeScale = scale;
        int changed = 0;
        std::size_t i = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                const engine::Color a = surface.PixelAt(x, y), b = without[i++];
                if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 0.15f) ++changed;
            }
        }
        return without.empty() ? 0 : float(changed) / float(without.size());
    }
    /// A box of `w` x `h` pixels around the point (`x`, `y`).
    static engine::Rect Around(float x, float y, float w, float h) { return {x - w / 2, y - h / 2, w, h}; }

    // Kinds of pixel the known parts are made of.
    static bool Green(engine::Color c) { return c.g > c.r + 0.15f && c.g > c.b + 0.15f; }
    static bool Blue(engine::Color c) { return c.b > c.r + 0.2f; }
    static bool Red(engine::Color c) { return c.r > c.g + 0.3f && c.r > c.b + 0.3f; }
    static bool Orange(engine::Color c) { return c.r > 0.8f && c.g > 0.3f && c.g < 0.75f && c.b < 0.35f; }
    static bool Wood(engine::Color c) { return c.r > c.b + 0.2f && c.g > c.b + 0.05f && c.r < 0.9f; }
    static bool Yellow(engine::Color c) { return c.r > 0.75f && c.g > 0.6f && c.b < 0.45f; }
    /// The dialogs' light paper.
    static bool Paper(engine::Color c) { return c.r > 0.85f && c.g > 0.8f && c.b > 0.6f && c.r >= c.b; }
    /// The fishing line's pale thread.
    static bool Light(engine::Color c) { return c.r > 0.7f && c.g > 0.8f && c.b > 0.75f; }
    /// Anything the sea is not: the water is blue at every depth.
    static bool NotWater(engine::Color c) { return !(c.b > c.r + 0.2f && c.b >= c.g - 0.05f); }

    /// Distinct colours over a coarse grid: a blank or single-colour frame has one or two.
    int Colours() const {
        std::set<int> seen;
        for (int y = 0; y < kHeight; y += 8) {
            for (int x = 0; x < kWidth; x += 8) {
                const engine::Color c = surface.PixelAt(x, y);
                seen.insert(int(c.r * 31) << 10 | int(c.g * 31) << 5 | int(c.b * 31));
            }
        }
        return static_cast<int>(seen.size());
    }

    /// Pixels of the missing-picture magenta: a skeleton or sprite that lost its art.
    int Placeholders() const {
        int count = 0;
        for (int y = 0; y < kHeight; y += 2) {
            for (int x = 0; x < kWidth; x += 2) {
                const engine::Color c = surface.PixelAt(x, y);
                if (c.r > 0.97f && c.g < 0.03f && c.b > 0.97f) ++count;
            }
        }
        return count;
    }

    /// Shares of the widget's screen box that are near white (text) and of `hue` (its body).
    struct Box {
        float white = 0;
        float other = 0;
    };
    Box Look(const char* path) {
        Box box;
        engine::GameObject* go = engine::UiTest::Find(h.scene(), path);
        if (!go) {
            ADD_FAILURE() << "no " << path;
            return box;
        }
        const engine::Rect r = engine::RectTransform::Of(go)->ScreenRect();
        int n = 0;
        for (int y = int(r.y); y < int(r.yMax()); ++y) {
            for (int x = int(r.x); x < int(r.xMax()); ++x) {
                const engine::Color c = surface.PixelAt(x, y);
                ++n;
                if (c.r > 0.9f && c.g > 0.9f && c.b > 0.9f) {
                    box.white += 1;
                } else {
                    box.other += 1;
                }
            }
        }
        if (n > 0) {
            box.white /= float(n);
            box.other /= float(n);
        }
        return box;
    }

    /// Set in a fixture's constructor: a fresh player who has seen no hint yet, and what to
    /// put in the store or ask of the host before the game starts.
    bool pastTheTutorials = true;
    std::function<void(engine::GameHarness&)> beforeTheStart;
    engine::SurfaceRenderer surface{kWidth, kHeight};
    /// The surface in the harness's renderer slot from the end of SetUp on.
    std::optional<engine::Services> drawnOnTheSurface;
};

} // namespace screentest
