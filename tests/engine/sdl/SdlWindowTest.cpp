/*
 * Opens a real SDL window on the dummy video driver, pushes events into SDL's queue and checks
 * what PumpEvents makes of them. Resizing updates the letter-boxed game area and Screen, mouse and
 * finger events become pointer events, and keys become queued text. Pointer events show up in
 * Input::frameEvents only after PumpEvents and then Input::BeginFrame. Input, TextInput and Screen
 * are static, so they are reset around each test.
 */
#include "engine/backend/sdl/SdlWindow.h"
#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/ui/TextInput.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using namespace engine;

// SDL's display-less video driver: a real window and event queue without a screen.
class SdlWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The driver is chosen when SDL's video starts, so this comes before Open. The resets come
        // before it too, because opening the window sets the Screen size that a test reads.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        Input::Reset();
        TextInput::Reset();
        Screen::Reset();
        std::string error;
        window = SdlWindow::Open({}, error);
        ASSERT_NE(window, nullptr) << error;
    }
    void TearDown() override {
        // The window goes first, so that whatever it still writes to the static state while
        // closing is cleared by the resets after it.
        window.reset();
        Input::Reset();
        TextInput::Reset();
        Screen::Reset();
    }

    void Push(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        // SDL_Event is a union, so motion and button events must fill in their own member.
        // Coordinates are window pixels with y pointing down.
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
            e.motion.windowID = SDL_GetWindowID(window->sdl());
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
            e.button.windowID = SDL_GetWindowID(window->sdl());
        }
        SDL_PushEvent(&e);
    }

    void Resize(int w, int h) {
        SDL_SetWindowSize(window->sdl(), w, h);
        // The new size reaches the renderer and Screen through the event queue, so it takes effect
        // only once the events are pumped.
        window->PumpEvents();
    }

    std::unique_ptr<SdlWindow> window;
};

TEST_F(SdlWindowTest, OpensPortraitWithTheScreenSetToTheGameArea) {
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(window->sdl(), &w, &h);
    EXPECT_GT(h, w);
    EXPECT_NEAR(static_cast<double>(w) / h, 1080.0 / 1920.0, 0.01);
    EXPECT_EQ(Screen::width, window->renderer().gameArea().w);
    EXPECT_EQ(Screen::height, window->renderer().gameArea().h);
}

TEST_F(SdlWindowTest, LetterBoxFollowsTheWindowShape) {
    struct Case {
        int w, h;
        SDL_Rect area;
    };
    // The area keeps 9:16 and is centred. At 800x960 the height limits it: 960 * 9 / 16 = 540
    // wide, leaving (800 - 540) / 2 = 130 on each side. At 540x1200 the width limits it, leaving
    // (1200 - 960) / 2 = 120 above and below.
    const Case cases[] = {
        {540, 960, {0, 0, 540, 960}},
        {800, 960, {130, 0, 540, 960}},
        {540, 1200, {0, 120, 540, 960}},
    };
    for (const Case& c : cases) {
        Resize(c.w, c.h);
        const SDL_Rect a = window->renderer().gameArea();
        EXPECT_EQ(a.x, c.area.x) << c.w << "x" << c.h;
        EXPECT_EQ(a.y, c.area.y) << c.w << "x" << c.h;
        EXPECT_EQ(a.w, c.area.w) << c.w << "x" << c.h;
        EXPECT_EQ(a.h, c.area.h) << c.w << "x" << c.h;
        EXPECT_EQ(Screen::width, c.area.w);
        EXPECT_EQ(Screen::height, c.area.h);
    }
}

TEST_F(SdlWindowTest, MouseBecomesThePointerWithYUpInsideTheGameArea) {
    Resize(800, 960);
    // With the bar of 130 pixels at the left, x loses 130 and y is turned over: (130, 960) becomes
    // (0, 0), (400, 460) becomes (270, 500) and (670, 0) becomes (540, 960).
    Push(SDL_MOUSEBUTTONDOWN, 130, 960);
    Push(SDL_MOUSEMOTION, 400, 460);
    Push(SDL_MOUSEBUTTONUP, 670, 0);
    EXPECT_TRUE(window->PumpEvents());
    Input::BeginFrame();
    const auto& events = Input::frameEvents();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].kind, Input::EventKind::Down);
    EXPECT_EQ(events[0].position, Vector2(0, 0));
    EXPECT_EQ(events[1].kind, Input::EventKind::Move);
    EXPECT_EQ(events[1].position, Vector2(270, 500));
    EXPECT_EQ(events[2].kind, Input::EventKind::Up);
    EXPECT_EQ(events[2].position, Vector2(540, 960));
}

TEST_F(SdlWindowTest, OnlyTheFirstFingerIsThePointer) {
    // At this size there are no bars, so finger positions, given as fractions of the window, map
    // straight onto the game area.
    Resize(540, 960);
    auto finger = [](Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        SDL_PushEvent(&e);
    };
    finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f);
    finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f);
    finger(SDL_FINGERMOTION, 8, 0.2f, 0.2f);
    finger(SDL_FINGERUP, 8, 0.2f, 0.2f);
    // Finger 7 is still the pointer although finger 8 came and went in between. Its position is
    // 0.25 * 540 = 135 across and (1 - 0.75) * 960 = 240 up.
    finger(SDL_FINGERUP, 7, 0.25f, 0.75f);
    window->PumpEvents();
    Input::BeginFrame();
    const auto& events = Input::frameEvents();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].kind, Input::EventKind::Down);
    EXPECT_EQ(events[0].position, Vector2(270, 480));
    EXPECT_EQ(events[1].kind, Input::EventKind::Up);
    EXPECT_EQ(events[1].position, Vector2(135, 240));
}

TEST_F(SdlWindowTest, TypedTextGoesToTheTextQueue) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    SDL_strlcpy(e.text.text, "ab", sizeof e.text.text);
    SDL_PushEvent(&e);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_BACKSPACE;
    SDL_PushEvent(&key);
    // SDL_PushEvent copies the event, so the same variable can be changed and pushed again.
    // Backspace and Return join the typed text as control characters in the order they arrived.
    key.key.keysym.sym = SDLK_RETURN;
    SDL_PushEvent(&key);
    window->PumpEvents();
    EXPECT_EQ(TextInput::Pending(), "ab\b\n");
}

TEST_F(SdlWindowTest, QuitEndsThePump) {
    SDL_Event e{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
    // False is the signal for the caller's loop to stop; ordinary events leave the result true.
    EXPECT_FALSE(window->PumpEvents());
}

} // namespace
