/*
 * Submits hand-built draw lists to an off-screen SDL surface and checks the resulting pixels
 * together with the counters the drawer keeps for file loads, rendered labels, copies, triangle
 * batches and silhouettes. The helpers write small pictures to the temporary folder and intern
 * them by path; a test then adds quads, calls Submit and reads the pixels or counters back. The
 * counters belong to caches inside one renderer, and the fixture builds a new renderer for each
 * test, so expected counts start from nothing. The quality level is shared by the whole process,
 * so the test that changes it puts it back.
 */
#include "engine/backend/sdl/SdlCallLog.h"
#include "engine/backend/sdl/SurfaceRenderer.h"
#include "engine/log/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Textures.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace engine;
using Path = SdlRenderer::QuadPath;

TextureId SolidTexture(const std::string& name, Uint8 r, Uint8 g, Uint8 b) {
    // The process id in the file name keeps test processes that run at the same time from
    // overwriting each other's pictures. The path is also what the texture is interned by, so two
    // textures in one process need different names.
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("tidewick-sdl-" + name + "-" + std::to_string(getpid()) + ".png"))
                                 .string();
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, r, g, b, 255));
    IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
    return Textures::Intern(path, 8, 8);
}

std::array<Vector2, 4> Square(float x, float y, float size) {
    // The corner order is part of the contract with AddTexturedQuad: (x, y + size) first, then (x
    // + size, y + size), (x + size, y) and (x, y). Turned yields its corners in the same order.
    return {Vector2{x, y + size}, Vector2{x + size, y + size}, Vector2{x + size, y}, Vector2{x, y}};
}

// Turned by 30 degrees about its centre.
std::array<Vector2, 4> Turned(float cx, float cy, float half) {
    // These are the cosine and sine of 30 degrees, already multiplied by the half side. Each
    // corner of Square's order is rotated about the centre: for (20, 20, 6), c is 5.196 and s is
    // 3, so the first corner (-6, 6) lands at (11.80, 22.20).
    const float c = 0.8660254f * half, s = 0.5f * half;
    return {Vector2{cx - c - s, cy + c - s}, Vector2{cx + c - s, cy + s + c}, Vector2{cx + c + s, cy + s - c},
            Vector2{cx - c + s, cy - s - c}};
}

class RendererCachesTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so no test draws on a surface that
    // could not be made.
    void SetUp() override { ASSERT_TRUE(surface.ok()) << surface.error(); }
    SurfaceRenderer surface{64, 64};
    DrawList list;
};

TEST_F(RendererCachesTest, EachImageIsReadOnceHoweverOftenItIsDrawn) {
    const TextureId a = SolidTexture("cache-a", 255, 0, 0);
    const TextureId b = SolidTexture("cache-b", 0, 255, 0);
    // Three frames of ten quads make thirty draws from two files. Half of them are flashed by 0.5,
    // so the flashed way of drawing has to share the loaded picture too.
    for (int frame = 0; frame < 3; ++frame) {
        list.Clear();
        for (int i = 0; i < 5; ++i) {
            list.AddTexturedQuad(a, {0, 0, 8, 8}, Square(float(i * 8), 0, 8), Color::white());
            list.AddTexturedQuad(b, {0, 0, 8, 8}, Square(float(i * 8), 20, 8), Color::white(), Color::white(),
                                 0.5f);
        }
        surface.Submit(list);
    }
    EXPECT_EQ(surface.drawer().textures().fileLoads(), 2);
}

TEST_F(RendererCachesTest, UnreadableImageIsReportedOnceAndStillShowsItsPlace) {
    const TextureId missing = Textures::Intern("/nonexistent-folder/missing.png", 8, 8);
    std::vector<std::string> errors;
    const int sub = Log::Subscribe([&](const LogRecord& r) {
        if (r.level == LogLevel::Error) errors.emplace_back(r.text);
    });
    // The failed load has to be remembered like a successful one: retrying it every frame would
    // report three errors instead of one.
    for (int frame = 0; frame < 3; ++frame) {
        list.Clear();
        list.clearColor = Color::black();
        list.AddTexturedQuad(missing, {0, 0, 8, 8}, Square(8, 8, 16), Color::red());
        surface.Submit(list);
    }
    // The subscriber captures the local vector by reference, and the ASSERT below can leave the
    // test early, so it must be unsubscribed before any assertion.
    Log::Unsubscribe(sub);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("missing.png"), std::string::npos);
    // (16, 16) is the middle of the square from 8 to 24. With no picture to sample, the place is
    // filled with the quad's own tint.
    EXPECT_EQ(surface.PixelAt(16, 16), Color::red());
}

TEST_F(RendererCachesTest, UnchangedLabelIsRenderedOnce) {
    TextStyle style;
    TextCache& labels = surface.drawer().labels();
    struct Step {
        const char* name;
        const char* text;
        Color color;
        float size;
        bool rendersAgain;
    };
    // The steps run in order against one cache, so each expectation depends on those before it.
    // Text, colour without its alpha, and a stepped size decide whether a label is found again: 61
    // reuses the texture made for 60, while 63 falls in another step.
    const Step steps[] = {
        {"first sight", "1,250", Color::white(), 18, true},
        {"same label next frame", "1,250", Color::white(), 18, false},
        {"fading only", "1,250", Color::white().WithAlpha(0.4f), 18, false},
        {"new colour", "1,250", Color::red(), 18, true},
        {"new text", "1,300", Color::red(), 18, true},
        {"back to the first", "1,250", Color::white(), 18, false},
        {"large", "1,250", Color::white(), 60, true},
        {"a pixel larger, drawn scaled", "1,250", Color::white(), 61, false},
        {"the next size step", "1,250", Color::white(), 63, true},
    };
    for (const Step& s : steps) {
        // The miss counter runs on over the whole test, so each step compares it with its value
        // just before.
        const long before = labels.misses();
        list.Clear();
        style.color = s.color;
        style.pixelSize = s.size;
        list.AddText(s.text, style, {32, 32, 0, 0});
        surface.Submit(list);
        EXPECT_EQ(labels.misses() - before, s.rendersAgain ? 1 : 0) << s.name;
    }
    // The five steps that render leave five entries: white, red and "1,300" at size 18, and white
    // at 60 and at 63. Nothing has been pushed out.
    EXPECT_EQ(labels.size(), 5u);
}

TEST_F(RendererCachesTest, LeastRecentlyUsedLabelGoesFirstWhenFull) {
    SDL_Renderer* sdl = surface.drawer().sdl();
    // A separate cache with room for two labels makes eviction reachable in a few calls. It
    // borrows the fixture's SDL renderer and fonts, which outlive it because locals are destroyed
    // before the fixture's members.
    TextCache small(sdl, surface.drawer().fonts(), 2);
    DrawCommand c;
    c.kind = DrawKind::Text;
    c.pixelSize = 16;
    c.color = Color::white();
    ASSERT_NE(small.Get(c, "one", ""), nullptr);
    ASSERT_NE(small.Get(c, "two", ""), nullptr);
    small.Get(c, "one", "");   // "two" is now the oldest
    small.Get(c, "three", ""); // pushes "two" out
    EXPECT_EQ(small.size(), 2u);
    // Recorded after "three" went in, so the next lookups tell hits from misses: "one" survived
    // because it was touched again, while "two" has to be rendered a second time.
    const long misses = small.misses();
    small.Get(c, "one", "");
    EXPECT_EQ(small.misses(), misses);
    small.Get(c, "two", "");
    EXPECT_EQ(small.misses(), misses + 1);
    // Empty text yields no texture, so callers of Get have to be ready for null.
    EXPECT_EQ(small.Get(c, "", ""), nullptr);
}

TEST_F(RendererCachesTest, MeasuringUsesTheRealFaces) {
    Renderer& r = surface;
    const Vector2 wide = r.MeasureText("WWWW", 20);
    const Vector2 narrow = r.MeasureText("iiii", 20);
    EXPECT_GT(wide.x, narrow.x * 1.5f);
    EXPECT_GT(wide.y, 18);
    const Vector2 two = r.MeasureText("WWWW\nii", 20);
    // A text of several lines is as wide as its widest line and as high as its line count times
    // one line's height, so the short "ii" adds height but no width.
    EXPECT_FLOAT_EQ(two.x, wide.x);
    EXPECT_FLOAT_EQ(two.y, wide.y * 2);
    // More than 30 pixels for two characters at size 20 means over 15 for each on average.
    EXPECT_GT(r.MeasureText("开始", 20).x, 30);
    // An empty text measures zero in height as well, not one line.
    EXPECT_EQ(r.MeasureText("", 20), Vector2(0, 0));
    // Between font steps the measure follows the asked size.
    EXPECT_NEAR(r.MeasureText("WWWW", 61).x / r.MeasureText("WWWW", 60).x, 61.0f / 60.0f, 1e-3f);
}

TEST_F(RendererCachesTest, TrianglesComeInOneBatchPerRunOfATexture) {
    const TextureId a = SolidTexture("batch-a", 255, 0, 0);
    const TextureId b = SolidTexture("batch-b", 0, 0, 255);
    // The path is forced because the software renderer otherwise prefers copies, and these turned
    // quads could be drawn that way.
    surface.drawer().SetQuadPath(Path::Geometry);
    list.Clear();
    // All quads of one texture are added before the first of the other, so there are two runs.
    // Drawing has to keep the list's order, which is why only neighbours with the same texture can
    // share a call.
    for (int i = 0; i < 10; ++i) list.AddTexturedQuad(a, {0, 0, 8, 8}, Turned(20, 20, 6), Color::white());
    for (int i = 0; i < 10; ++i) list.AddTexturedQuad(b, {0, 0, 8, 8}, Turned(40, 40, 6), Color::white());
    surface.Submit(list);
    EXPECT_EQ(surface.drawer().stats().geometryCalls, 2);
    EXPECT_EQ(surface.drawer().stats().geometryQuads, 20);
    EXPECT_EQ(surface.drawer().stats().textureChanges, 2);
    EXPECT_EQ(surface.drawer().stats().copies, 0);
}

TEST_F(RendererCachesTest, CopyPathTakesRectanglesAndLeavesSkewedQuadsToTriangles) {
    const TextureId a = SolidTexture("skew", 255, 0, 0);
    surface.drawer().SetQuadPath(Path::Copy);
    list.Clear();
    list.AddTexturedQuad(a, {0, 0, 8, 8}, Square(4, 4, 10), Color::white());
    list.AddTexturedQuad(a, {0, 0, 8, 8}, Turned(30, 30, 8), Color::white());
    // This quad is a parallelogram: its edges (20, 0) and (-4, -16) do not meet at a right angle,
    // so no rotated rectangle copy can cover it. The turned square before it is still a rectangle
    // and counts as a copy. Its middle is (48, 52), the pixel read below.
    list.AddTexturedQuad(a, {0, 0, 8, 8},
                         {Vector2{40, 60}, Vector2{60, 60}, Vector2{56, 44}, Vector2{36, 44}},
                         Color::white());
    surface.Submit(list);
    EXPECT_EQ(surface.drawer().stats().copies, 2);
    EXPECT_EQ(surface.drawer().stats().geometryQuads, 1);
    // The skewed quad still covers its middle.
    EXPECT_EQ(surface.PixelAt(48, 52), Color::red());
}

// 64 x 32: opaque red columns 0..15, transparent 16..47, opaque blue 48..63.
TextureId FramedTexture() {
    // The static initialiser writes and interns the picture on the first call only; later calls
    // return the same id.
    static TextureId id = [] {
        const std::string path = (std::filesystem::temp_directory_path() /
                                  ("tidewick-sdl-framed-" + std::to_string(getpid()) + ".png"))
                                     .string();
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 32, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 0, 0, 0));
        const SDL_Rect left{0, 0, 16, 32};
        const SDL_Rect right{48, 0, 16, 32};
        SDL_FillRect(s, &left, SDL_MapRGBA(s->format, 255, 0, 0, 255));
        SDL_FillRect(s, &right, SDL_MapRGBA(s->format, 0, 0, 255, 255));
        IMG_SavePNG(s, path.c_str());
        SDL_FreeSurface(s);
        return Textures::Intern(path, 64, 32);
    }();
    return id;
}

TEST(RendererCopies, ALargeCopySkipsTheEmptyPartsOfItsPicture) {
    // The 64 x 32 picture is stretched to 512 x 512, eight times in width, so the red columns
    // cover x 0 to 127 and the blue ones 384 to 511. That needs a larger surface than the
    // fixture's.
    SurfaceRenderer big{512, 512};
    ASSERT_TRUE(big.ok()) << big.error();
    SdlCallLog calls;
    big.drawer().SetCallLog(&calls);
    DrawList list;
    list.clearColor = Color::black();
    list.AddTexturedQuad(FramedTexture(), {0, 0, 64, 32}, Square(0, 0, 512), Color::white());
    big.Submit(list);
    // The frame is there; the middle is the clear colour.
    EXPECT_EQ(big.PixelAt(20, 300), Color::red());
    EXPECT_EQ(big.PixelAt(490, 300), (Color{0, 0, 1, 1}));
    EXPECT_EQ(big.PixelAt(256, 300), Color::black());
    // Just two pixels past the red edge at 128, so a copied part that reaches too far would show
    // here.
    EXPECT_EQ(big.PixelAt(130, 300), Color::black());
    // Two copies of an eighth of the picture's width each, not one of all of it.
    EXPECT_EQ(big.drawer().stats().copies, 2);
    // The clear fills 262144 pixels and the two columns, 128 x 512 each, add 131072, giving
    // 393216. Copying the whole picture would give 524288.
    EXPECT_NEAR(calls.PixelsDrawn(512, 512), 512.0 * 512 + 2 * 128.0 * 512, 1.0)
        << "the fill of the clear colour and the two opaque columns";
}

TEST(RendererCopies, AnOpaquePictureOverTheWholeScreenReplacesTheClear) {
    SurfaceRenderer small{64, 64};
    ASSERT_TRUE(small.ok()) << small.error();
    SdlCallLog calls;
    small.drawer().SetCallLog(&calls);
    DrawList list;
    list.clearColor = Color::red();
    list.AddTexturedQuad(SolidTexture("cover", 0, 255, 0), {0, 0, 8, 8}, Square(0, 0, 64), Color::white());
    small.Submit(list);
    EXPECT_EQ(small.PixelAt(32, 32), (Color{0, 1, 0, 1}));
    // One call proves that the clear is left out when an opaque picture covers every pixel; the
    // colour alone would look the same with a hidden clear beneath.
    EXPECT_EQ(calls.DrawCalls(), 1) << "only the picture: no black clear, no clear colour under it";

    // A tinted picture lets what is below show through: the clear colour is drawn.
    list.Clear();
    list.clearColor = Color::red();
    list.AddTexturedQuad(SolidTexture("cover", 0, 255, 0), {0, 0, 8, 8}, Square(0, 0, 64),
                         Color::white().WithAlpha(0.5f));
    small.Submit(list);
    // The two calls are the clear and the tinted picture. The first frame's call is not among
    // them, so the log counts the latest frame and not a running total of three.
    EXPECT_EQ(calls.DrawCalls(), 2);
    EXPECT_GT(small.PixelAt(32, 32).r, 0.4f);
}

TEST_F(RendererCachesTest, SilhouettesAreMadeOnlyForWhatIsDrawnFlashed) {
    const TextureId plain = SolidTexture("plain", 255, 0, 0);
    const TextureId flashed = SolidTexture("flashed", 0, 0, 255);
    list.Clear();
    list.AddTexturedQuad(plain, {0, 0, 8, 8}, Square(0, 0, 16), Color::white());
    list.AddTexturedQuad(flashed, {0, 0, 8, 8}, Square(20, 0, 16), Color::white());
    surface.Submit(list);
    TextureCache& textures = surface.drawer().textures();
    EXPECT_EQ(textures.silhouettes(), 0);
    // Two pictures of 8 x 8 pixels at four bytes each make 512 bytes, taken before any silhouette
    // exists.
    EXPECT_EQ(textures.textureBytes(), 2u * 8 * 8 * 4);

    list.Clear();
    list.AddTexturedQuad(flashed, {0, 0, 8, 8}, Square(20, 0, 16), Color::white(), Color::white(), 1);
    surface.Submit(list);
    EXPECT_EQ(textures.silhouettes(), 1);
    EXPECT_EQ(textures.fileLoads(), 2) << "the silhouette is drawn from the texture, not read again";
    // The picture itself is blue, so white at the middle of its square can only come from the
    // silhouette.
    EXPECT_EQ(surface.PixelAt(28, 8), Color::white()) << "a full flash shows the silhouette in white";
    // Submitting the flash a second time has to reuse the silhouette already made.
    surface.Submit(list);
    EXPECT_EQ(textures.silhouettes(), 1);
}

TEST_F(RendererCachesTest, SoftwareRendererPrefersCopies) {
    EXPECT_TRUE(surface.drawer().software());
    EXPECT_TRUE(surface.drawer().CopiesRectangles());
    // An explicit path overrides the choice made for a software renderer.
    surface.drawer().SetQuadPath(Path::Geometry);
    EXPECT_FALSE(surface.drawer().CopiesRectangles());
}

} // namespace

namespace {

// Drawn half size: nearest filtering keeps the two colours apart, smooth filtering mixes them.
TEST_F(RendererCachesTest, QualityLevelChangesHowLoadedTexturesAreFiltered) {
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("tidewick-sdl-stripes-" + std::to_string(getpid()) + ".png"))
                                 .string();
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
    for (int x = 0; x < 8; ++x) {
        SDL_Rect column{x, 0, 1, 8};
        SDL_FillRect(s, &column,
                     x % 2 ? SDL_MapRGBA(s->format, 255, 255, 255, 255)
                           : SDL_MapRGBA(s->format, 0, 0, 0, 255));
    }
    IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
    const TextureId stripes = Textures::Intern(path, 8, 8);
    // Submits one frame at the given level and counts mid-grey pixels. The quad's side is 24
    // pixels for 8 stripes, so each stripe is about three pixels wide and smooth filtering has
    // room to blend black into white at its borders.
    const auto greyPixels = [&](int level) {
        QualitySettings::SetQualityLevel(level);
        list.Clear();
        // Turned a little, so the quad is drawn by triangles that sample the texture.
        list.AddTexturedQuad(stripes, {0, 0, 8, 8}, Turned(32, 32, 12), Color::white());
        surface.Submit(list);
        int grey = 0;
        // The window reaches 8 pixels from the centre each way, at most 11.3 at its corners, while
        // the turned square's sides are 12 away. The background therefore never enters the count.
        for (int y = 24; y < 40; ++y) {
            for (int x = 24; x < 40; ++x) {
                const Color c = surface.PixelAt(x, y);
                grey += c.r > 0.2f && c.r < 0.8f ? 1 : 0;
            }
        }
        return grey;
    };
    // Level 0 is measured again after level 3 because the texture is loaded by then; a filter
    // fixed at load time would fail that last check.
    const int nearest = greyPixels(0);
    const int smooth = greyPixels(3);
    EXPECT_LT(nearest, 10);
    EXPECT_GT(smooth, 40);
    EXPECT_EQ(greyPixels(0), nearest) << "the level applies to textures loaded before it changed";
    // The level is static state, so without this reset later tests in the process would draw at
    // level 0.
    QualitySettings::Reset();
    std::filesystem::remove(path);
}

} // namespace
