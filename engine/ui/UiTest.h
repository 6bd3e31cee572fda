#pragma once

#include "engine/math/Vector2.h"

#include <string>
#include <string_view>

namespace engine {

class Button;
class GameObject;
class InputField;
class Scene;
class Slider;
class Toggle;

/// Test hooks: find widgets by object name or path and use them as a player would.
///
/// A name finds the first active object with that name (depth first); a path "a/b/c" finds
/// the first active "a" and walks down from it ("Setting/closs").
///
///     ASSERT_TRUE(UiTest::Click(scene, "Main/btnStart"));
///     EXPECT_EQ(UiTest::TextOf(scene, "fishNum"), "0/3");
class UiTest {
public:
    static GameObject* Find(const Scene& scene, std::string_view nameOrPath);
    static Button* FindButton(const Scene& scene, std::string_view nameOrPath);
    static Toggle* FindToggle(const Scene& scene, std::string_view nameOrPath);
    static Slider* FindSlider(const Scene& scene, std::string_view nameOrPath);
    static InputField* FindInputField(const Scene& scene, std::string_view nameOrPath);

    /// Taps the centre of the button `nameOrPath` with a real press and release through the
    /// pointer events, so whatever covers it gets the tap instead. Returns whether the
    /// button's click went through; a missing, hidden, covered or disabled button is logged.
    static bool Click(Scene& scene, std::string_view nameOrPath);
    /// Presses the button directly (Button::Click), whatever covers it.
    static bool Press(const Scene& scene, std::string_view nameOrPath);
    /// The topmost raycast target at the centre of `nameOrPath` belongs to it (or a child).
    static bool IsReachable(Scene& scene, std::string_view nameOrPath);
    /// The centre of the object's rectangle in screen pixels (for GameHarness::Tap).
    static Vector2 ScreenCenter(const Scene& scene, std::string_view nameOrPath);

    /// The text of the first Text on the object or below it; "" (logged) when there is none.
    static std::string TextOf(const Scene& scene, std::string_view nameOrPath);
    /// Focuses the text field, types `text` and ends the edit, as the keyboard would.
    static bool Type(Scene& scene, std::string_view nameOrPath, std::string_view text);
};

} // namespace engine
