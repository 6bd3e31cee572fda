/*
 * Drives an input field as a player would: a tap gives it the focus, text and keys are fed through
 * the static TextInput, and a frame step brings them into the field. The tests then check the
 * text, the focus and the two logs filled by the change and end-of-edit listeners. The tap has to
 * come before the feeding, because text fed without a focused field is dropped.
 */
#include "UiTestScene.h"

#include "engine/ui/InputField.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/UiTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace engine;
using uitest::UiScene;

class InputFieldTest : public ::testing::Test {
protected:
    void SetUp() override {
        // TextInput is static, so it is reset before and after each test; otherwise focus or text
        // left by one could reach the next.
        TextInput::Reset();
        Image* box = ui.Panel("changeName", {0.5f, 0.5f}, {400, 80});
        field = box->gameObject()->AddComponent<InputField>();
        field->textComponent = ui.Label("Text", "", {380, 70}, box->rectTransform());
        field->placeholder = ui.Label("Placeholder", "Enter name", {380, 70}, box->rectTransform());
        field->onValueChanged.AddListener([this](const std::string& s) { changes.push_back(s); });
        field->onEndEdit.AddListener([this](const std::string& s) { ended.push_back(s); });
    }
    void TearDown() override { TextInput::Reset(); }
    // Starting and ending at one point makes the gesture a tap, here on the field in the middle of
    // the canvas.
    void TapField() { ui.Gesture({540, 960}, {540, 960}); }

    // The logs are declared before ui and so destroyed after it, since the field's listeners write
    // to them.
    std::vector<std::string> changes;
    std::vector<std::string> ended;
    UiScene ui;
    InputField* field = nullptr;
};

TEST_F(InputFieldTest, TapFocusesAndTypedTextArrives) {
    // Fed while nothing has the focus, so it must not turn up in the text checked below.
    TextInput::Feed("ignored");
    TapField();
    EXPECT_TRUE(field->isFocused());
    EXPECT_TRUE(TextInput::active());
    TextInput::Feed("Bob");
    ui.harness->Step();
    EXPECT_EQ(field->text(), "Bob");
    EXPECT_EQ(changes, (std::vector<std::string>{"Bob"}));
    EXPECT_EQ(field->textComponent->text, "Bob");
    EXPECT_FALSE(field->placeholder->enabled());
}

TEST_F(InputFieldTest, BackspaceRemovesWholeCharacters) {
    TapField();
    TextInput::Feed("钓鱼");
    TextInput::FeedBackspace();
    ui.harness->Step();
    EXPECT_EQ(field->text(), "钓");
    TextInput::FeedBackspace();
    // Only one character is left, so this second backspace meets an empty text and must leave it
    // empty.
    TextInput::FeedBackspace();
    ui.harness->Step();
    EXPECT_EQ(field->text(), "");
    EXPECT_TRUE(field->placeholder->enabled());
}

TEST_F(InputFieldTest, CharacterLimitCountsCharactersNotBytes) {
    field->characterLimit = 3;
    TapField();
    // The three characters kept take 3 + 3 + 1 = 7 bytes; a limit in bytes would have stopped
    // after the first.
    TextInput::Feed("渔夫ab");
    ui.harness->Step();
    EXPECT_EQ(field->text(), "渔夫a");
    field->SetText("abcdef");
    EXPECT_EQ(field->text(), "abc");
}

// Broken bytes are characters as the text's measure and drawing read them: one U+FFFD for each
// maximal invalid sequence.
TEST_F(InputFieldTest, BrokenBytesCountAndEraseAsTheCharactersTheyReadAs) {
    field->characterLimit = 3;
    TapField();
    // The a, the pair E6 B7 and the FF make three characters, so the limit keeps four bytes and
    // drops b and c. The literal is split because b is a hex digit and would join the escape
    // before it.
    TextInput::Feed("a\xE6\xB7\xFF"
                    "bc"); // a, a cut-off character, a stray byte, b, c
    ui.harness->Step();
    EXPECT_EQ(field->text(), "a\xE6\xB7\xFF");
    TextInput::FeedBackspace();
    ui.harness->Step();
    EXPECT_EQ(field->text(), "a\xE6\xB7");
    TextInput::FeedBackspace();
    ui.harness->Step();
    EXPECT_EQ(field->text(), "a") << "the cut-off character goes whole";
    // The whole character, the stray 80 and z fill the limit of three, so the exclamation mark
    // goes.
    field->SetText("\xE6\xB7\xB1\x80z!");
    EXPECT_EQ(field->text(), "\xE6\xB7\xB1\x80z");
}

TEST_F(InputFieldTest, SubmitEndsTheEdit) {
    TapField();
    TextInput::Feed("Ann");
    TextInput::FeedSubmit();
    // Fed before the same step but after the submit, so it must not be added to the text.
    TextInput::Feed("zzz");
    ui.harness->Step();
    EXPECT_EQ(field->text(), "Ann");
    EXPECT_FALSE(field->isFocused());
    EXPECT_FALSE(TextInput::active());
    EXPECT_EQ(ended, (std::vector<std::string>{"Ann"}));
    TextInput::Feed("more");
    ui.harness->Step();
    EXPECT_EQ(field->text(), "Ann");
}

TEST_F(InputFieldTest, TappingElsewhereEndsTheEdit) {
    TapField();
    TextInput::Feed("x");
    ui.harness->Step();
    ui.Gesture({100, 100}, {100, 100});
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"x"}));
}

TEST_F(InputFieldTest, ClearingTheFieldReportsTheEmptyText) {
    // Raises no change event, so what changes holds later comes from the backspaces alone, one for
    // each of the six letters.
    field->SetTextWithoutNotify("PLAYER");
    EXPECT_TRUE(changes.empty());
    TapField();
    for (int i = 0; i < 6; ++i) TextInput::FeedBackspace();
    ui.harness->Step();
    // Stops the test here if the log is empty, since back() on an empty vector is undefined.
    ASSERT_FALSE(changes.empty());
    EXPECT_EQ(changes.back(), "");
}

TEST_F(InputFieldTest, HidingTheFieldDropsTheFocusWithoutEndingTheEdit) {
    TapField();
    field->gameObject()->SetActive(false);
    // No step comes before these checks: the focus has to go as soon as the object is hidden.
    EXPECT_FALSE(field->isFocused());
    EXPECT_FALSE(TextInput::active());
    EXPECT_TRUE(ended.empty());
}

TEST_F(InputFieldTest, TypeHookEditsLikeTheKeyboard) {
    // Needs neither a tap nor a step from the test: when it returns, the text is in and the edit
    // has ended.
    EXPECT_TRUE(UiTest::Type(ui.scene(), "changeName", "Zoe"));
    EXPECT_EQ(field->text(), "Zoe");
    EXPECT_EQ(ended, (std::vector<std::string>{"Zoe"}));
    field->interactable = false;
    EXPECT_FALSE(UiTest::Type(ui.scene(), "changeName", "Q"));
}

} // namespace
