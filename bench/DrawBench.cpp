/*
 * Measures drawing through SDL on made-up content, with rectangles drawn either as copies or as
 * triangles. BusyScene fills a scene with swaying sprites, labels and a line and attaches a
 * RenderWorld to it; one benchmark runs its frames into a software surface, another into a window
 * that it also presents. A third submits a ready-made draw list, with no scene behind it. All of
 * them take their sprites from the one sheet that FishSheet paints on first use.
 */
#if TIDEWICK_HAS_SDL

#include "engine/backend/sdl/SdlWindow.h"
#include "engine/backend/sdl/SurfaceRenderer.h"
#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/services/Services.h"
#include "engine/testing/alloc/AllocationCount.h"

#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

using namespace engine;
using Path = SdlRenderer::QuadPath;

// A 1024x1024 atlas image of 128x64 ellipses with soft edges, like a sheet of fish.
TextureId FishSheet() {
    // The sheet is painted and saved on the first call only; later calls return the same id. The
    // benchmarks make that first call while setting up, outside their timed spans.
    static TextureId id = [] {
        // The process id in the name keeps two runs at the same time from writing the same file.
        const std::string path = (std::filesystem::temp_directory_path() /
                                  ("tidewick-bench-fishes-" + std::to_string(getpid()) + ".png"))
                                     .string();
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 1024, 1024, 32, SDL_PIXELFORMAT_RGBA32);
        auto* px = static_cast<uint8_t*>(s->pixels);
        for (int y = 0; y < 1024; ++y) {
            for (int x = 0; x < 1024; ++x) {
                // Position within a 128x64 cell, measured from its centre in units of the
                // ellipse's radii, 62 and 30. At x = 95, y = 32 this gives u = 0.5, v = 0 and d =
                // 0.25, well inside; the cell's corner has d above 2 and stays clear.
                const float u = (static_cast<float>(x % 128) - 64) / 62,
                            v = (static_cast<float>(y % 64) - 32) / 30;
                const float d = u * u + v * v;
                // Rows are stepped by the surface's pitch, which may be larger than 1024 * 4
                // bytes.
                uint8_t* p = px + y * s->pitch + x * 4;
                // The tint changes from cell to cell and stays within a byte: red reaches 40 + 7 *
                // 25 = 215, green 120 + 15 * 8 = 240.
                p[0] = static_cast<uint8_t>(40 + (x / 128) * 25);
                p[1] = static_cast<uint8_t>(120 + (y / 64) * 8);
                p[2] = 200;
                // Alpha falls from 255 to 0 as d goes from 0.9 to 1, so d = 0.95 gives about 127.
                // This soft edge makes the sprites need blending.
                p[3] = d < 0.9f ? 255 : d < 1 ? static_cast<uint8_t>((1 - d) * 2550) : 0;
            }
        }
        IMG_SavePNG(s, path.c_str());
        SDL_FreeSurface(s);
        return Textures::Intern(path, 1024, 1024);
    }();
    return id;
}

// A fish that sways: the frame's update work.
class Swimmer : public Component {
public:
    float phase = 0;
    void Update() override {
        // The angle swings 12 degrees either way and repeats about every 3.14 seconds, because the
        // phase is doubled inside the sine.
        phase += Time::deltaTime;
        transform()->SetLocalEulerAngles({0, 0, 12 * std::sin(phase * 2)});
    }
};

// Owns all that a frame needs. The world is declared after the scene and is therefore destroyed
// before it, while the scene it was attached to still exists.
struct BusyScene {
    Scene scene;
    RenderWorld world;
    std::vector<Sprite> sprites;

    BusyScene(int fish, int labels) {
        GameObject* cam = scene.CreateObject("Main Camera");
        cam->SetTag("MainCamera");
        cam->transform().SetPosition({0, -10, -10});
        cam->AddComponent<Camera>()->backgroundColor = Color::FromBytes(20, 60, 110);
        // Sized once, before any renderer takes a pointer to an element; growing the vector later
        // would move the sprites and leave those pointers dangling.
        sprites.resize(16);
        for (int i = 0; i < 16; ++i) {
            sprites[i].name = "fish" + std::to_string(i);
            sprites[i].texture = FishSheet();
            // Eight cells to a row: sprite 11 is cut from x = 3 * 128 = 384, y = 64.
            sprites[i].rect = {static_cast<float>((i % 8) * 128), static_cast<float>((i / 8) * 64), 128, 64};
            sprites[i].pixelsPerUnit = 80;
        }
        for (int i = 0; i < fish; ++i) {
            GameObject* f = scene.CreateObject("fish");
            // Twenty fish to a row: fish 45 lands at x = 5 * 0.65 - 6.2 = -2.95, y = -2.5. With
            // 400 fish the last row is at -19.5.
            f->transform().SetPosition(
                {static_cast<float>(i % 20) * 0.65f - 6.2f, -static_cast<float>(i / 20) - 0.5f, 0});
            if (i % 2) f->transform().SetLocalEulerAngles({0, 180, 0});
            // The sway sits on a child because Swimmer overwrites its object's whole local
            // rotation each frame. On the fish itself it would wipe out the half turn given to
            // every odd one.
            GameObject* body = scene.CreateObject("body", &f->transform());
            // Spreads the starting phases so that neighbours do not sway in step.
            body->AddComponent<Swimmer>()->phase = static_cast<float>(i) * 0.37f;
            body->AddComponent<SpriteRenderer>(&sprites[static_cast<std::size_t>(i) % sprites.size()]);
        }
        for (int i = 0; i < labels; ++i) {
            GameObject* l = scene.CreateObject("label");
            // Five labels to a row, rows 2 apart: label 7 stands at x = 0, y = -3.
            l->transform().SetPosition(
                {static_cast<float>(i % 5) * 2.6f - 5.2f, -static_cast<float>(i / 5) * 2 - 1, 0});
            auto* t = l->AddComponent<TextRenderer>();
            t->SetText(std::to_string(i * 10) + "m");
            t->fontSize = 0.45f;
            t->outlineColor = Color::black();
            t->sortingOrder = 10;
        }
        GameObject* hook = scene.CreateObject("line");
        auto* line = hook->AddComponent<LineRenderer>();
        line->SetPosition(0, {0, 1, 0});
        line->SetPosition(1, {0.5f, -20, 0});
        world.Attach(scene);
    }
};

// A made-up scene, not the game's: one frame of 400 swaying fish sprites, 50 outlined labels
// and a line at 1080x1920: update, collect and draw on SDL's software renderer. Arg 0 draws
// rectangles as copies (what the software renderer chooses), 1 as triangles.
void BM_DrawSyntheticSpriteScene(benchmark::State& state) {
    // Screen and Time are shared by the whole process, so what an earlier benchmark left in them
    // is cleared first.
    Screen::Reset();
    Time::Reset();
    SurfaceRenderer surface(1080, 1920);
    surface.drawer().SetQuadPath(state.range(0) == 0 ? Path::Copy : Path::Geometry);
    Services drawn({.renderer = &surface});
    {
        // The inner block ends the scene before Screen is reset, and before the services and the
        // surface it draws on go away.
        BusyScene busy(400, 50);
        // Ten untimed frames take the first-use costs, and the allocation count is read only after
        // them.
        for (int i = 0; i < 10; ++i) busy.scene.Frame(1 / 60.0f);
        const uint64_t allocsBefore = engine::AllocationCount();
        double seconds = 0;
        for (auto _ : state) {
            const auto start = std::chrono::steady_clock::now();
            busy.scene.Frame(1 / 60.0f);
            seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        }
        const auto n = static_cast<double>(state.iterations());
        state.counters["ms_per_frame"] = seconds * 1e3 / n;
        state.counters["allocs_per_frame"] =
            static_cast<double>(engine::AllocationCount() - allocsBefore) / n;
        state.counters["commands"] = static_cast<double>(busy.world.drawList().size());
        state.counters["label_misses"] = static_cast<double>(surface.drawer().labels().misses());
    }
    Screen::Reset();
}
BENCHMARK(BM_DrawSyntheticSpriteScene)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The same made-up frame on a window's renderer at 1080x1920 (a GPU where there is one;
// without a display SDL's offscreen driver gives OpenGL on the CPU), presented each frame.
// Arg 0 draws rectangles as copies, 1 as batched triangles (what a GPU renderer chooses).
void BM_DrawSyntheticSpriteSceneOnWindow(benchmark::State& state) {
    // Has to happen before the window opens, since SDL reads the variable when its video starts. A
    // driver already chosen through the environment is left alone.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") && !std::getenv("SDL_VIDEODRIVER")) {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
    }
    std::string error;
    std::unique_ptr<SdlWindow> window = SdlWindow::Open({}, error);
    if (!window) {
        state.SkipWithError(("no window: " + error).c_str());
        return;
    }
    SDL_SetWindowSize(window->sdl(), 1080, 1920);
    // SDL reports the new size through events, so they are handled before the first frame is
    // drawn.
    window->PumpEvents();
    window->renderer().SetQuadPath(state.range(0) == 0 ? Path::Copy : Path::Geometry);
    Time::Reset();
    {
        // The services point at the window's renderer, so this block must close before
        // window.reset() below.
        Services drawn({.renderer = &window->renderer()});
        BusyScene busy(400, 50);
        for (int i = 0; i < 10; ++i) {
            busy.scene.Frame(1 / 60.0f);
            window->Present();
        }
        double seconds = 0;
        for (auto _ : state) {
            const auto start = std::chrono::steady_clock::now();
            busy.scene.Frame(1 / 60.0f);
            // Presenting is part of the timed span. With vsync on, it can include waiting for the
            // display, which is why the vsync counter is reported beside the time.
            window->Present();
            seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        }
        state.counters["ms_per_frame"] = seconds * 1e3 / static_cast<double>(state.iterations());
        state.counters["vsync"] = window->vsync() ? 1 : 0;
        // Shows the size really in use, which may differ from the one asked for, and must be read
        // before Screen is reset.
        state.SetLabel(window->rendererName() + " " + std::to_string(Screen::width) + "x" +
                       std::to_string(Screen::height));
    }
    window.reset();
    Screen::Reset();
}
BENCHMARK(BM_DrawSyntheticSpriteSceneOnWindow)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Drawing alone, made up: 200 turned 128x64 sprites of one texture at 1080x1920 in software,
// by path (0 copies, 1 triangles), to choose the path per renderer.
void BM_DrawSyntheticTurnedSprites(benchmark::State& state) {
    SurfaceRenderer surface(1080, 1920);
    surface.drawer().SetQuadPath(state.range(0) == 0 ? Path::Copy : Path::Geometry);
    DrawList list;
    for (int i = 0; i < 200; ++i) {
        // Ten centres to a row, 100 apart and 90 down: sprite 23 is centred at (380, 280), and the
        // last one, at (980, 1810), still lies on the surface.
        const float cx = static_cast<float>(80 + (i % 10) * 100),
                    cy = static_cast<float>(100 + (i / 10) * 90);
        const float a = static_cast<float>(i) * 0.3f, c = std::cos(a), s = std::sin(a);
        // Turns a corner by the angle about the sprite's centre. At angle 0, at(-64, 32) is simply
        // (cx - 64, cy + 32), and any angle keeps the 128x64 size.
        auto at = [&](float x, float y) { return Vector2{cx + x * c - y * s, cy + x * s + y * c}; };
        list.AddTexturedQuad(FishSheet(), {0, 0, 128, 64},
                             {at(-64, 32), at(64, 32), at(64, -32), at(-64, -32)}, Color::white());
    }
    // One submission ahead of the clock, so that the texture's first use is not timed.
    surface.Submit(list);
    double seconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        // The list is never rebuilt, so the time is that of drawing the same 200 quads again.
        surface.Submit(list);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["ms_per_frame"] = seconds * 1e3 / static_cast<double>(state.iterations());
}
BENCHMARK(BM_DrawSyntheticTurnedSprites)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

#endif
