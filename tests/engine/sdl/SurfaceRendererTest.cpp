/*
 * Draws DrawLists into a small surface and reads single pixels back. A test fills a list, hands it
 * to SurfaceRenderer::Submit and compares points, within a tolerance, with the colours it expects;
 * screen y grows upwards, image y downwards. The quad tests run once with copies and once with
 * triangles, SurfaceCopyTest pins copies to check exact pixel edges, and SurfaceDrawerTest covers
 * text, the game area, saving and in-memory pictures. The file-backed pictures are made once per
 * process and shared through their texture ids. A list used for several cases is cleared between
 * them.
 */
#include "engine/backend/sdl/SurfaceRenderer.h"
#include "engine/log/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/Textures.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <string>

namespace {

using namespace engine;
using Path = SdlRenderer::QuadPath;

constexpr int kSize = 64;
// Differs from black by more than Near's default tolerance, so a surface left black does not pass
// for background.
const Color kBackground = Color::FromBytes(10, 20, 30);

// Compares the three colour channels, leaving alpha out. The default tolerance is about 15 steps
// of 255, room for rounding in blending and tinting.
bool Near(const Color& a, const Color& b, float tolerance = 0.06f) {
    return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance &&
           std::fabs(a.b - b.b) <= tolerance;
}

std::string Describe(const Color& c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}

// A 16x16 picture in four quarters: red top left, green top right, blue bottom left, white
// bottom right, so every mirroring and turn shows in which quarter lands where.
TextureId QuarterTexture() {
    // The lambda runs at the first call and not again, so the picture is written and interned once
    // and all the tests get the same id.
    static TextureId id = [] {
        const std::string path = (std::filesystem::temp_directory_path() /
                                  ("tidewick-sdl-quarters-" + std::to_string(getpid()) + ".png"))
                                     .string();
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32);
        const SDL_Rect q[4] = {{0, 0, 8, 8}, {8, 0, 8, 8}, {0, 8, 8, 8}, {8, 8, 8, 8}};
        const Uint32 c[4] = {SDL_MapRGBA(s->format, 255, 0, 0, 255), SDL_MapRGBA(s->format, 0, 255, 0, 255),
                             SDL_MapRGBA(s->format, 0, 0, 255, 255),
                             SDL_MapRGBA(s->format, 255, 255, 255, 255)};
        for (int i = 0; i < 4; ++i) SDL_FillRect(s, &q[i], c[i]);
        IMG_SavePNG(s, path.c_str());
        SDL_FreeSurface(s);
        return Textures::Intern(path, 16, 16);
    }();
    return id;
}

// A picture one pixel wide and 64 tall whose rows all differ: row i is (4i, 255 - 4i, 0).
TextureId RowsTexture() {
    static TextureId id = [] {
        const std::string path = (std::filesystem::temp_directory_path() /
                                  ("tidewick-sdl-rows-" + std::to_string(getpid()) + ".png"))
                                     .string();
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 1, 64, 32, SDL_PIXELFORMAT_RGBA32);
        // The largest value is 4 * 63 = 252, so both channels fit a byte and no two rows share a
        // colour.
        for (int i = 0; i < 64; ++i) {
            const SDL_Rect row{0, i, 1, 1};
            SDL_FillRect(
                s, &row,
                SDL_MapRGBA(s->format, static_cast<Uint8>(4 * i), static_cast<Uint8>(255 - 4 * i), 0, 255));
        }
        IMG_SavePNG(s, path.c_str());
        SDL_FreeSurface(s);
        return Textures::Intern(path, 1, 64);
    }();
    return id;
}

// Repeats the formula of RowsTexture and has to change with it: row 40 is (160, 95, 0).
Color RowColour(int i) {
    return Color::FromBytes(static_cast<uint8_t>(4 * i), static_cast<uint8_t>(255 - 4 * i), 0);
}

// Screen corners (top left, top right, bottom right, bottom left) of an axis-aligned square.
std::array<Vector2, 4> Square(float x, float y, float size) {
    // (x, y) is the bottom-left corner: Square(8, 8, 16) gives (8, 24), (24, 24), (24, 8), (8, 8).
    // This order puts a picture upright.
    return {Vector2{x, y + size}, Vector2{x + size, y + size}, Vector2{x + size, y}, Vector2{x, y}};
}

class SurfaceRendererTest : public ::testing::TestWithParam<Path> {
protected:
    void SetUp() override {
        ASSERT_TRUE(surface.ok()) << surface.error();
        surface.drawer().SetQuadPath(GetParam());
        list.clearColor = kBackground;
    }
    Color At(int x, int y) const { return surface.PixelAt(x, y); }

    SurfaceRenderer surface{kSize, kSize};
    DrawList list;
};

// The square covers 8 to 24 both ways. (9, 22) lies just inside its top-left corner, and the
// background points lie 6 pixels outside its edges.
TEST_P(SurfaceRendererTest, SolidQuadFillsItsCornersAndNothingElse) {
    list.AddSolidQuad(Square(8, 8, 16), Color::red());
    surface.Submit(list);
    EXPECT_TRUE(Near(At(16, 16), Color::red())) << Describe(At(16, 16));
    EXPECT_TRUE(Near(At(9, 22), Color::red()));
    EXPECT_TRUE(Near(At(30, 16), kBackground)) << Describe(At(30, 16));
    EXPECT_TRUE(Near(At(16, 30), kBackground));
    EXPECT_TRUE(Near(At(2, 2), kBackground));
}

TEST_P(SurfaceRendererTest, TexturedQuadsFollowMirroringAndTurns) {
    // Quarter centres of a 32 px quad at (16, 16): screen y is up, so the picture's top is high.
    const Vector2 tl{24, 40}, tr{40, 40}, bl{24, 24}, br{40, 24};
    const Color red = Color::red(), green{0, 1, 0}, blue{0, 0, 1}, white = Color::white();
    struct Case {
        const char* name;
        std::array<Vector2, 4> corners;
        Color atTl, atTr, atBl, atBr;
    };
    const Vector2 a{16, 48}, b{48, 48}, c{48, 16},
        d{16, 16}; // screen top left, top right, bottom right, bottom left
    // The corners say where the picture's top left, top right, bottom right and bottom left go.
    // For the quarter turn the red top left goes to b, the screen's top right, and the blue bottom
    // left to a, so the screen shows blue and red above white and green.
    const Case cases[] = {
        {"upright", {a, b, c, d}, red, green, blue, white},
        {"mirrored left to right", {b, a, d, c}, green, red, white, blue},
        {"upside down", {d, c, b, a}, blue, white, red, green},
        {"turned a quarter clockwise", {b, c, d, a}, blue, red, white, green},
    };
    for (const Case& k : cases) {
        list.Clear();
        list.clearColor = kBackground;
        list.AddTexturedQuad(QuarterTexture(), {0, 0, 16, 16}, k.corners, Color::white());
        surface.Submit(list);
        EXPECT_TRUE(Near(At(int(tl.x), int(tl.y)), k.atTl))
            << k.name << " top left " << Describe(At(int(tl.x), int(tl.y)));
        EXPECT_TRUE(Near(At(int(tr.x), int(tr.y)), k.atTr)) << k.name << " top right";
        EXPECT_TRUE(Near(At(int(bl.x), int(bl.y)), k.atBl)) << k.name << " bottom left";
        EXPECT_TRUE(Near(At(int(br.x), int(br.y)), k.atBr)) << k.name << " bottom right";
        EXPECT_TRUE(Near(At(4, 4), kBackground)) << k.name;
    }
}

TEST_P(SurfaceRendererTest, SourceRectangleSelectsPartOfTheImage) {
    // The bottom-right quarter of the image (white) stretched over the whole quad.
    list.AddTexturedQuad(QuarterTexture(), {8, 8, 8, 8}, Square(16, 16, 32), Color::white());
    surface.Submit(list);
    // Points 4 pixels inside the four corners of the quad: had the whole image been stretched over
    // it, three of them would show another quarter.
    for (auto [x, y] : {std::pair{20, 20}, {44, 44}, {20, 44}, {44, 20}}) {
        EXPECT_TRUE(Near(At(x, y), Color::white())) << x << "," << y << " " << Describe(At(x, y));
    }
}

TEST_P(SurfaceRendererTest, TintAndFlashColourTheSprite) {
    struct Case {
        const char* name;
        Color tint;
        Color flashColor;
        float flash;
        Color expectedOnWhite; // the white quarter
        Color expectedOnRed;   // the red quarter
    };
    // The picture's colour is multiplied by the tint, then mixed towards the flash colour. Half a
    // white flash turns red (1, 0, 0) into (1, 0.5, 0.5). In the last case the blue tint leaves
    // (0, 0, 1) on white and the full flash replaces it with red; tinting after the flash would
    // give black.
    const Case cases[] = {
        {"plain", Color::white(), Color::white(), 0, Color::white(), Color::red()},
        {"half grey tint", {0.5f, 0.5f, 0.5f}, Color::white(), 0, {0.5f, 0.5f, 0.5f}, {0.5f, 0, 0}},
        {"full white flash", Color::white(), Color::white(), 1, Color::white(), Color::white()},
        {"half white flash", Color::white(), Color::white(), 0.5f, Color::white(), {1, 0.5f, 0.5f}},
        {"full red flash over a blue tint", {0, 0, 1}, Color::red(), 1, Color::red(), Color::red()},
    };
    for (const Case& k : cases) {
        list.Clear();
        list.clearColor = kBackground;
        list.AddTexturedQuad(QuarterTexture(), {0, 0, 16, 16}, Square(16, 16, 32), k.tint, k.flashColor,
                             k.flash);
        surface.Submit(list);
        EXPECT_TRUE(Near(At(40, 24), k.expectedOnWhite))
            << k.name << " white quarter " << Describe(At(40, 24));
        EXPECT_TRUE(Near(At(24, 40), k.expectedOnRed)) << k.name << " red quarter " << Describe(At(24, 40));
    }
}

// Half of red over white: 0.5 * (1, 0, 0) + 0.5 * (1, 1, 1) = (1, 0.5, 0.5). The white rectangle
// has to be in the list first to lie below.
TEST_P(SurfaceRendererTest, TransparentTintBlendsWithWhatIsBelow) {
    list.AddRect({0, 0, kSize, kSize}, Color::white());
    list.AddTexturedQuad(QuarterTexture(), {0, 0, 16, 16}, Square(16, 16, 32),
                         Color::white().WithAlpha(0.5f));
    surface.Submit(list);
    EXPECT_TRUE(Near(At(24, 40), {1, 0.5f, 0.5f})) << Describe(At(24, 40));
}

// A clip holds for the commands added after it. The first rectangle is cut at x = 32, so (48, 48)
// stays background; the second, added after ClearClip, reaches (48, 8).
TEST_P(SurfaceRendererTest, ClipRectangleLimitsDrawingUntilCleared) {
    list.SetClip({0, 0, 32, kSize});
    list.AddRect({0, 32, kSize, 32}, Color::red());
    list.ClearClip();
    list.AddRect({0, 0, kSize, 16}, Color::red());
    surface.Submit(list);
    EXPECT_TRUE(Near(At(16, 48), Color::red()));
    EXPECT_TRUE(Near(At(48, 48), kBackground)) << Describe(At(48, 48));
    EXPECT_TRUE(Near(At(48, 8), Color::red()));
}

// Checks the clip for pictures on both quad paths. (44, 30) lies inside the quad, which covers 8
// to 56, but to the right of the clip's edge at 32.
TEST_P(SurfaceRendererTest, TexturedQuadsAreClippedToo) {
    list.SetClip({0, 0, 32, kSize});
    list.AddTexturedQuad(QuarterTexture(), {8, 8, 8, 8}, Square(8, 8, 48), Color::white());
    surface.Submit(list);
    EXPECT_TRUE(Near(At(20, 30), Color::white()));
    EXPECT_TRUE(Near(At(44, 30), kBackground)) << Describe(At(44, 30));
}

// Width 6 around y = 32 covers 29 to 35, so 34 is inside and 40 outside; (4, 32) lies before the
// start at x = 8.
TEST_P(SurfaceRendererTest, LineHasItsWidth) {
    list.AddLine({8, 32}, {56, 32}, 6, 6, Color::red());
    surface.Submit(list);
    EXPECT_TRUE(Near(At(32, 32), Color::red()));
    EXPECT_TRUE(Near(At(32, 34), Color::red()));
    EXPECT_TRUE(Near(At(32, 40), kBackground));
    EXPECT_TRUE(Near(At(4, 32), kBackground));
}

// Builds the two runs of each TEST_P above; the lambda makes the path part of the test's name.
INSTANTIATE_TEST_SUITE_P(BothQuadPaths, SurfaceRendererTest, ::testing::Values(Path::Copy, Path::Geometry),
                         [](const auto& info) { return info.param == Path::Copy ? "Copy" : "Geometry"; });

// Copies draw whole source pixels, so a source cut between them must come out exact. (SDL's
// software triangles round their texture coordinates to whole pixels, so the triangle path
// is only exact on a GPU.)
class SurfaceCopyTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(surface.ok()) << surface.error();
        surface.drawer().SetQuadPath(Path::Copy);
        list.clearColor = kBackground;
    }
    Color At(int x, int y) const { return surface.PixelAt(x, y); }

    SurfaceRenderer surface{kSize, kSize};
    DrawList list;
};

// Row i starts at top - 1000 * i and runs down 1000 pixels. With top = 41032, row 40 covers 1032
// to 32 and row 41 covers 32 to -968, so the screen shows two rows that meet at y = 32.
TEST_F(SurfaceCopyTest, APictureAThousandScreensTallShowsTheRowsInView) {
    // Each source row is 1000 pixels tall on screen; row 40 ends 32 pixels above the bottom.
    const float top = 32 + 41 * 1000.0f;
    list.AddTexturedQuad(
        RowsTexture(), {0, 0, 1, 64},
        {Vector2{0, top}, Vector2{kSize, top}, Vector2{kSize, top - 64000}, Vector2{0, top - 64000}},
        Color::white());
    list.ClipTo({0, 0, kSize, kSize});
    surface.Submit(list);
    // A tolerance of 0.004 is one step of 255. Neighbouring rows are 4 steps apart, so a row off
    // by one fails.
    for (int y : {33, 48, 63})
        EXPECT_TRUE(Near(At(10, y), RowColour(40), 0.004f)) << y << " " << Describe(At(10, y));
    for (int y : {0, 16, 31})
        EXPECT_TRUE(Near(At(50, y), RowColour(41), 0.004f)) << y << " " << Describe(At(50, y));
}

// The cut falls at source pixel 20 / 3 = 6.67. Starting pixel 6 at the screen's edge instead would
// move the colours 2 pixels right, so they are checked on both sides of x = 4 and x = 28.
TEST_F(SurfaceCopyTest, APictureCutBetweenItsPixelsKeepsThemWhereTheyWere) {
    // The quarters picture three times its size, its left 20 pixels off screen: the red quarter
    // ends 24 pixels from the picture's edge, at x = 4, wherever the cut fell in its source.
    list.AddTexturedQuad(QuarterTexture(), {0, 0, 16, 16}, Square(-20, 8, 48), Color::white());
    list.ClipTo({0, 0, kSize, kSize});
    surface.Submit(list);
    EXPECT_TRUE(Near(At(3, 40), Color::red())) << Describe(At(3, 40));
    EXPECT_TRUE(Near(At(4, 40), Color{0, 1, 0, 1})) << Describe(At(4, 40));
    EXPECT_TRUE(Near(At(27, 40), Color{0, 1, 0, 1}));
    EXPECT_TRUE(Near(At(28, 40), kBackground)) << Describe(At(28, 40));
    EXPECT_TRUE(Near(At(3, 20), Color{0, 0, 1, 1}));
    EXPECT_TRUE(Near(At(4, 20), Color::white()));
}

class SurfaceDrawerTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(surface.ok()) << surface.error(); }
    SurfaceRenderer surface{128, 128};
    DrawList list;

    // Counts the pixels of the area that are not the background; its upper edges are left out. The
    // tolerance is tighter than Near's default, so faint edges of glyphs count as ink too.
    int CountNot(const Color& background, const Rect& area) const {
        int n = 0;
        for (int y = int(area.yMin()); y < int(area.yMax()); ++y) {
            for (int x = int(area.xMin()); x < int(area.xMax()); ++x)
                n += !Near(surface.PixelAt(x, y), background, 0.02f);
        }
        return n;
    }
};

// The list keeps its default clear colour and the counts are made against black. The second area
// ends at y 60, 20 pixels below the box, so a label that sinks well out of it is noticed.
TEST_F(SurfaceDrawerTest, TextDrawsInsideItsBoxInBothFaces) {
    for (const char* text : {"Tidewick 123", "开始钓鱼"}) {
        list.Clear();
        TextStyle style;
        style.pixelSize = 20;
        style.alignment = TextAlignment::Left;
        list.AddText(text, style, {4, 80, 120, 30});
        surface.Submit(list);
        EXPECT_GT(CountNot(Color::black(), {4, 80, 120, 30}), 40) << text;
        EXPECT_EQ(CountNot(Color::black(), {0, 0, 128, 60}), 0) << text;
    }
}

TEST_F(SurfaceDrawerTest, TextAlignmentPlacesTheLabel) {
    // A 128x96 box from y 16 to 112; the label is about 24 px tall and 30 px wide.
    struct Case {
        const char* name;
        TextAlignment alignment;
        TextVerticalAlignment vertical;
        Rect inked;
        Rect empty;
    };
    // A label centred sideways would span about x 49 to 79, in neither strip of the first two
    // cases, so an ignored alignment leaves the inked strip empty.
    const Case cases[] = {
        {"left", TextAlignment::Left, TextVerticalAlignment::Middle, {0, 16, 40, 96}, {88, 16, 40, 96}},
        {"right", TextAlignment::Right, TextVerticalAlignment::Middle, {88, 16, 40, 96}, {0, 16, 40, 96}},
        {"top", TextAlignment::Center, TextVerticalAlignment::Top, {0, 80, 128, 32}, {0, 16, 128, 40}},
        {"bottom", TextAlignment::Center, TextVerticalAlignment::Bottom, {0, 16, 128, 32}, {0, 72, 128, 40}},
    };
    for (const Case& k : cases) {
        list.Clear();
        TextStyle style;
        style.pixelSize = 24;
        style.alignment = k.alignment;
        style.verticalAlignment = k.vertical;
        list.AddText("iiii", style, {0, 16, 128, 96});
        surface.Submit(list);
        EXPECT_GT(CountNot(Color::black(), k.inked), 10) << k.name;
        EXPECT_EQ(CountNot(Color::black(), k.empty), 0) << k.name;
    }
}

TEST_F(SurfaceDrawerTest, OutlineSurroundsTheGlyphs) {
    TextStyle style;
    style.pixelSize = 32;
    style.color = Color::white();
    style.outlineColor = Color::red();
    style.outlineWidth = 3;
    list.AddText("I", style, {64, 64, 0, 0});
    surface.Submit(list);
    int red = 0;
    int white = 0;
    for (int y = 40; y < 90; ++y) {
        for (int x = 40; x < 90; ++x) {
            red += Near(surface.PixelAt(x, y), Color::red(), 0.1f);
            white += Near(surface.PixelAt(x, y), Color::white(), 0.1f);
        }
    }
    // Both colours are needed: no red means no outline, no white means the outline covers the
    // glyph.
    EXPECT_GT(red, 20);
    EXPECT_GT(white, 20);
}

// The area takes x 32 to 96 of a surface 128 wide. The bars on both sides have to be black
// although the list clears to red, and the list's (2, 2) lands on (34, 2).
TEST_F(SurfaceDrawerTest, GameAreaIsLetterBoxed) {
    surface.drawer().SetGameArea({32, 0, 64, 128});
    list.clearColor = Color::red();
    list.AddRect({0, 0, 8, 8}, Color::white());
    surface.Submit(list);
    EXPECT_TRUE(Near(surface.PixelAt(8, 64), Color::black()));
    EXPECT_TRUE(Near(surface.PixelAt(120, 64), Color::black()));
    EXPECT_TRUE(Near(surface.PixelAt(64, 64), Color::red()));
    // The list's origin is the area's bottom-left corner.
    EXPECT_TRUE(Near(surface.PixelAt(34, 2), Color::white()));
    EXPECT_TRUE(Near(surface.PixelAt(30, 2), Color::black()));
}

TEST_F(SurfaceDrawerTest, SwitchedOffDrawingLeavesTheSurface) {
    list.clearColor = Color::red();
    // The same list goes in twice, so the flag alone decides whether its red reaches the surface.
    surface.drawing = false;
    surface.Submit(list);
    EXPECT_FALSE(Near(surface.PixelAt(5, 5), Color::red()));
    surface.drawing = true;
    surface.Submit(list);
    EXPECT_TRUE(Near(surface.PixelAt(5, 5), Color::red()));
}

TEST_F(SurfaceDrawerTest, PngHoldsTheFrame) {
    list.clearColor = Color::red();
    surface.Submit(list);
    // One file per process: ctest runs the tests side by side.
    const std::string path =
        (std::filesystem::temp_directory_path() / ("tidewick-sdl-frame-" + std::to_string(getpid()) + ".png"))
            .string();
    std::string error;
    ASSERT_TRUE(surface.SavePng(path, error)) << error;
    SDL_Surface* back = IMG_Load(path.c_str());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->w, 128);
    EXPECT_EQ(back->h, 128);
    SDL_FreeSurface(back);
    std::filesystem::remove(path);
    // A folder that does not exist makes the save fail, and the message has to name the path.
    EXPECT_FALSE(surface.SavePng("/nonexistent-folder/x.png", error));
    EXPECT_NE(error.find("/nonexistent-folder/x.png"), std::string::npos);
}

TEST_F(SurfaceDrawerTest, APngThatCannotBeWrittenWholeIsAFailure) {
    surface.Submit(list);
    struct Case {
        const char* path;
        const char* errorPart;
    };
    // /dev/full takes the file open but refuses its bytes, as a full disk does.
    const Case cases[] = {
        {"/dev/full", "cannot write /dev/full"},
        {"", "no file name"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(surface.SavePng(c.path, error)) << c.path;
        EXPECT_NE(error.find(c.errorPart), std::string::npos) << error;
    }
}

// A picture held in memory (a download) draws without any file, and drawing it again after its
// pixels were replaced shows the new ones.
TEST_F(SurfaceDrawerTest, AnInMemoryPictureDrawsAndItsReplacementShows) {
    // Makes a new buffer of 16 RGBA pixels at each call, so the replacement below is another
    // buffer and not the old one edited.
    auto solid = [](std::uint8_t r, std::uint8_t g, std::uint8_t b) {
        auto pixels = std::make_shared<std::vector<std::uint8_t>>();
        for (int i = 0; i < 4 * 4; ++i) pixels->insert(pixels->end(), {r, g, b, 255});
        return pixels;
    };
    const std::string name = "download:test-" + std::to_string(getpid());
    const TextureId id = Textures::InternPixels(name, 4, 4, solid(255, 0, 0));
    list.AddTexturedQuad(id, {0, 0, 4, 4}, Square(8, 8, 32), Color::white());
    surface.Submit(list);
    EXPECT_TRUE(Near(surface.PixelAt(24, 24), Color::red())) << Describe(surface.PixelAt(24, 24));
    // Interning the same name again keeps the id, so the list built before still holds good. It is
    // submitted unchanged and has to show blue: the renderer may not keep using the red texture it
    // made for this id.
    EXPECT_EQ(Textures::InternPixels(name, 4, 4, solid(0, 0, 255)), id);
    surface.Submit(list);
    EXPECT_TRUE(Near(surface.PixelAt(24, 24), Color{0, 0, 1})) << Describe(surface.PixelAt(24, 24));
}

// A line's height (asked for every label drawn, every frame) comes from the font itself: the
// font's line skip at its opened size, scaled to the size asked for, the same as the height of
// any measured line of that face.
TEST_F(SurfaceDrawerTest, ALinesHeightIsTheFontsOwnInBothFaces) {
    struct Case {
        const char* face;
        const char* line;
        float size;
        float height;
    };
    const Case cases[] = {
        {"", "Tidewick", 20, 24.0f},
        {"", "Tidewick", 48, 56.0f},
        // Opened at 48 and scaled: 56 x 47 / 48.
        {"", "Tidewick", 47, 54.833333f},
        {"wqy-microhei", "开始钓鱼", 30, 36.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.face) + " at " + std::to_string(c.size));
        EXPECT_FLOAT_EQ(surface.MeasureLineHeight(c.size, c.face), c.height);
        EXPECT_FLOAT_EQ(surface.MeasureText(c.line, c.size, c.face).y, c.height);
    }
    // Two lines are exactly twice one line, with no extra gap between them.
    EXPECT_FLOAT_EQ(surface.MeasureText("Tide\nwick", 20, "").y, 2 * 24.0f);
}

} // namespace
