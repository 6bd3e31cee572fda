/*
 * Passes hand-made SDL events to SdlDevUi and checks which it takes for the developer interface
 * and which it leaves to the game. HandleEvent answers that at once, but its effect on the
 * interface shows only after frames have run, so the tests alternate between feeding and running
 * frames. Input, DevInput and Screen hold global state, which the fixture resets.
 */
#include "engine/backend/sdl_devui/SdlDevUi.h"

#include "engine/core/DevInput.h"
#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/devui/DevUi.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// One window with one text field, the way the console's data page has them.
class Field : public engine::DevUiDrawer {
public:
    void OnDevUi() override {
        // Position and size are fixed because the wheel test points at a spot that must lie inside
        // this window.
        ImGui::SetNextWindowPos({0, 0});
        ImGui::SetNextWindowSize({400, 200});
        ImGui::Begin("field");
        ImGui::InputText("##text", &text);
        // Registers the field under the name that TapField looks up, so it follows the InputText
        // call directly.
        engine::DevUi::Current()->NoteItem("text");
        ImGui::End();
    }
    std::string text;
};

// The event starts zeroed, so no modifier keys are held.
SDL_Event Key(Uint32 type, SDL_Scancode code) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = code;
    return e;
}

SDL_Event Typed(const char* text) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    // Copies into SDL's fixed buffer, cutting longer text short and always ending it with a zero.
    SDL_strlcpy(e.text.text, text, sizeof e.text.text);
    return e;
}

class SdlDevUiTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Screen::Reset();
        engine::Input::Reset();
        engine::DevInput::Reset();
        engine::Input::SetInterceptor(&ui);
        ui.Add(&field);
        // Run last, with the field already added, so that its place on screen is known before a
        // test taps it.
        Frames(2);
    }
    void TearDown() override {
        // The interceptor is a plain pointer to this fixture's ui and must not outlast it.
        engine::Input::SetInterceptor(nullptr);
        engine::DevInput::Reset();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            engine::Input::BeginFrame();
            ui.RunFrame(1 / 60.0f);
        }
    }
    // Press and release go into separate frames, so the interface sees the button held before it
    // is let go.
    void TapField() {
        const auto at = ui.ItemCenterOnScreen("text");
        ASSERT_TRUE(at.has_value());
        engine::Input::Feed(engine::Input::EventKind::Down, *at);
        Frames(1);
        engine::Input::Feed(engine::Input::EventKind::Up, *at);
        Frames(1);
    }

    engine::DevUi ui;
    Field field;
    engine::SdlDevUi sdl;
};

// The same typed event is refused before the tap and taken after it. Backspace then shortens "42"
// to "4", which shows that keys arrive as well as text.
TEST_F(SdlDevUiTest, KeysAndTypingGoToTheInterfaceOnlyWhileItsFieldHasTheFocus) {
    const SDL_Event typed = Typed("42");
    EXPECT_FALSE(sdl.HandleEvent(typed)) << "no field has the focus: the game gets the typing";
    EXPECT_FALSE(sdl.WantsTextInput());
    TapField();
    EXPECT_TRUE(sdl.WantsTextInput());
    EXPECT_TRUE(sdl.HandleEvent(typed));
    Frames(2);
    EXPECT_EQ(field.text, "42");
    EXPECT_TRUE(sdl.HandleEvent(Key(SDL_KEYDOWN, SDL_SCANCODE_BACKSPACE)));
    Frames(1);
    EXPECT_TRUE(sdl.HandleEvent(Key(SDL_KEYUP, SDL_SCANCODE_BACKSPACE)));
    Frames(1);
    EXPECT_EQ(field.text, "4");
    EXPECT_TRUE(engine::DevInput::queued().empty()) << "the interface took everything";
}

TEST_F(SdlDevUiTest, TheWheelIsTakenOnlyOverItsWindows) {
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = 1;
    EXPECT_FALSE(sdl.HandleEvent(wheel)) << "the pointer is elsewhere";
    // Screen y counts up, so height - 100 is 100 pixels below the top, inside the 400x200 window
    // at the top left.
    engine::Input::Feed(engine::Input::EventKind::Move,
                        {100, static_cast<float>(engine::Screen::height) - 100});
    Frames(2);
    EXPECT_TRUE(sdl.HandleEvent(wheel));
    // No frame has run since the wheel was taken, so it is still waiting in the queue.
    ASSERT_EQ(engine::DevInput::queued().size(), 1u);
    EXPECT_EQ(engine::DevInput::queued()[0].kind, engine::DevInput::Event::Kind::Wheel);
}

} // namespace
