#include "engine/backend/sdl/SurfaceRenderer.h"
#include "engine/render/DrawList.h"
#include "engine/render/PictureFonts.h"
#include "engine/render/Textures.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include <unistd.h>

namespace {

using namespace engine;

constexpr float kSize = 40;

// A wide green picture (2:1) stands for the coin; the text is white on black.
class PictureFontTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(surface.ok()) << surface.error();
        // One file per process: ctest runs these tests side by side.
        const std::string path = (std::filesystem::temp_directory_path() /
                                  ("tidewick-picture-font-" + std::to_string(getpid()) + ".png"))
                                     .string();
        pictureFile = path;
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 32, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 255, 0, 255));
        IMG_SavePNG(s, path.c_str());
        SDL_FreeSurface(s);
        picture.texture = Textures::Intern(path, 64, 32);
        picture.rect = {0, 0, 64, 32};
        PictureFonts::Add("TestCoins", "", 'c', &picture);
    }
    void TearDown() override {
        PictureFonts::Reset();
        std::error_code ignored;
        std::filesystem::remove(pictureFile, ignored);
    }

    float Width(const char* text, std::string_view font) {
        Renderer& r = surface;
        return r.MeasureText(text, kSize, font).x;
    }
    // Draws `text` centred and counts the picture's green pixels.
    int GreenPixels(const char* text, std::string_view font) {
        DrawList list;
        list.clearColor = Color::black();
        TextStyle style;
        style.pixelSize = kSize;
        style.font = font;
        list.AddText(text, style, {0, 0, 400, 100});
        surface.Submit(list);
        int green = 0;
        for (int y = 0; y < 100; ++y) {
            for (int x = 0; x < 400; ++x) {
                const Color c = surface.PixelAt(x, y);
                if (c.g > 0.9f && c.r < 0.1f && c.b < 0.1f) ++green;
            }
        }
        return green;
    }

    SurfaceRenderer surface{400, 100};
    Sprite picture;
    std::string pictureFile;
};

TEST_F(PictureFontTest, ThePictureTakesTheCharactersPlaceInMeasureAndDrawing) {
    const float plainC = Width("c", "");
    const float withPicture = Width("c16", "TestCoins");
    const float digits = Width("16", "TestCoins");
    // Twice as wide as it is tall, and about a line tall: far wider than the letter.
    EXPECT_GT(withPicture - digits, 2.5f * plainC);
    EXPECT_FLOAT_EQ(Width("cc16", "TestCoins") - withPicture, withPicture - digits);
    // Blanks are set narrow: spacing, not words apart.
    EXPECT_LT(Width("c    1 6", "TestCoins") - withPicture, Width("    ", "") / 2);

    // What the layout measured is what is drawn.
    DrawCommand c;
    c.kind = DrawKind::Text;
    c.pixelSize = kSize;
    c.color = Color::white();
    const TextCache::Label* label = surface.drawer().labels().Get(c, "c 1 6", "TestCoins");
    ASSERT_NE(label, nullptr);
    EXPECT_NEAR(label->width, Width("c 1 6", "TestCoins"), 1.0f);

    const int green = GreenPixels("c16", "TestCoins");
    EXPECT_GT(green, 300);
    EXPECT_EQ(GreenPixels("c16", ""), 0);
}

TEST_F(PictureFontTest, ThePictureIsCutFromTheTextureNotFromADecodedAtlas) {
    // Measuring alone reads no picture.
    EXPECT_GT(Width("c16", "TestCoins"), Width("16", "TestCoins"));
    EXPECT_EQ(surface.drawer().textures().fileLoads(), 0);
    // The atlas drawn and the same picture in a label: its image is read once.
    DrawList list;
    list.AddTexturedQuad(picture.texture, picture.rect,
                         {Vector2{0, 32}, Vector2{64, 32}, Vector2{64, 0}, Vector2{0, 0}}, Color::white());
    surface.Submit(list);
    EXPECT_GT(GreenPixels("c16", "TestCoins"), 300);
    EXPECT_EQ(surface.drawer().textures().fileLoads(), 1);
}

TEST_F(PictureFontTest, WrappedTextAndOtherCharactersStayText) {
    EXPECT_EQ(GreenPixels("c1\nc2", "TestCoins"), 0);
    EXPECT_EQ(GreenPixels("16", "TestCoins"), 0);
    // Without the picture font's character, the text measures as in its face.
    EXPECT_FLOAT_EQ(Width("1 6", "TestCoins"), Width("1 6", ""));
}

TEST_F(PictureFontTest, AFontMadeOfItselfFallsBackInsteadOfLooping) {
    PictureFonts::Add("Loop", "Loop", 'c', &picture);
    DrawCommand c;
    c.kind = DrawKind::Text;
    c.pixelSize = kSize;
    c.color = Color::white();
    EXPECT_NE(surface.drawer().labels().Get(c, "c1", "Loop"), nullptr);
    EXPECT_GT(Width("c1", "Loop"), 0);
}

} // namespace
