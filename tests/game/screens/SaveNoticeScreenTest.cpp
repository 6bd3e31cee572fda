/*
 * Checks that the game shows a readable notice when its saves do not reach the disk. A wrapper
 * around the harness's store reports failed saves for two frames while the scene is drawn onto a
 * software surface. The test then finds the notice's band and counts light and dark pixels inside
 * it.
 */
#include "tests/game/screens/ScreenScene.h"

#include "game/ui/screens/SaveNotice.h"

#include "engine/backend/sdl/SurfaceRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/services/Services.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTest.h"

#include <cstdlib>
#include <string>

namespace screentest {
namespace {

// The harness's store, as a disk that has stopped taking changes.
class RefusingStore final : public engine::KeyValueStore {
public:
    explicit RefusingStore(engine::KeyValueStore& inner) : inner_(inner) {}
    bool HasKey(std::string_view key) const override { return inner_.HasKey(key); }
    int32_t GetInt(std::string_view key, int32_t d) const override { return inner_.GetInt(key, d); }
    float GetFloat(std::string_view key, float d) const override { return inner_.GetFloat(key, d); }
    std::string GetString(std::string_view key, std::string_view d) const override {
        return inner_.GetString(key, d);
    }
    // Writes still reach the inner store, so the game reads back what it set; only the reports on
    // saving below tell of trouble.
    void SetInt(std::string_view key, int32_t v) override { inner_.SetInt(key, v); }
    void SetFloat(std::string_view key, float v) override { inner_.SetFloat(key, v); }
    void SetString(std::string_view key, std::string_view v) override { inner_.SetString(key, v); }
    void DeleteKey(std::string_view key) override { inner_.DeleteKey(key); }
    void DeleteAll() override { inner_.DeleteAll(); }
    std::size_t UnsavedCount() const override { return 3; }
    bool Flush() override { return false; }
    std::string SaveProblem() const override { return "database or disk is full"; }

private:
    // Not owned: the wrapped store must outlive this object.
    engine::KeyValueStore& inner_;
};

TEST_F(ScreenScene, TheSaveNoticeIsLegibleWhiteWordsOnADarkBandAtTheTop) {
    constexpr int kWidth = 540;
    constexpr int kHeight = 960;
    engine::SurfaceRenderer surface{kWidth, kHeight};
    ASSERT_TRUE(surface.ok()) << surface.error();
    engine::Screen::width = kWidth;
    engine::Screen::height = kHeight;
    engine::Services drawn({.renderer = &surface});
    // Declared before the Services that points to it, as `surface` is above, so each is destroyed
    // after its user.
    RefusingStore refusing(h.store());
    {
        engine::Services refused({.store = &refusing});
        h.Step(2);
    }

    engine::GameObject* banner = engine::UiTest::Find(h.scene(), "saveNotice");
    ASSERT_NE(banner, nullptr);
    if (const char* dir = std::getenv("TIDEWICK_SCREENS_DIR")) {
        std::string error;
        EXPECT_TRUE(surface.SavePng(std::string(dir) + "/save_notice.png", error)) << error;
    }
    const engine::Rect band = engine::RectTransform::Of(banner)->ScreenRect();
    // Screen y grows upwards, so the band's lower edge must lie above 672 of the 960 pixels.
    EXPECT_GT(band.y, kHeight * 0.7f) << "the band sits in the top part of the screen";
    EXPECT_GT(band.width, kWidth * 0.85f);
    int white = 0;
    int dark = 0;
    // Samples every second pixel both ways, two pixels in from the edges, so 200 white samples
    // stand for about 800 pixels.
    for (int y = int(band.y) + 2; y < int(band.y + band.height) - 2; y += 2) {
        for (int x = int(band.x) + 2; x < int(band.x + band.width) - 2; x += 2) {
            const engine::Color c = surface.PixelAt(x, y);
            // Blended pixels at the edges of the letters fall between the two limits and count as
            // neither.
            white += c.r > 0.9f && c.g > 0.9f && c.b > 0.9f;
            dark += c.r < 0.15f && c.g < 0.15f && c.b < 0.15f;
        }
    }
    EXPECT_GT(white, 200) << "the words drew";
    // More dark than white rules out dark words on a light band.
    EXPECT_GT(dark, white) << "on a dark band";
}

} // namespace
} // namespace screentest
