/*
 * Edits a UTF-8 string from typed bytes while the field has the focus, and keeps the shown text
 * and placeholder in step with it. Text changes pass through Assign, which cuts to the limit and
 * reports whether anything changed, and SetText notifies on that answer. OnSelect begins an edit,
 * OnUpdateSelected consumes the pending input, and DeactivateInputField ends it with onEndEdit.
 */
#include "engine/ui/InputField.h"

#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"

namespace engine {

namespace {
// UTF-8 continuation bytes have the form 10xxxxxx. Any other byte starts a code point, so counting
// those counts characters: a two-byte letter counts once.
bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

std::size_t CodePoints(std::string_view s) {
    std::size_t n = 0;
    for (char c : s) n += IsContinuation(c) ? 0 : 1;
    return n;
}

// The byte length of the first `limit` code points of `s`.
std::size_t PrefixBytes(std::string_view s, std::size_t limit) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (!IsContinuation(s[i])) {
            // Stops at the start of the first character past the limit, so no character is split:
            // a two-byte letter followed by "a" gives 2 for a limit of 1.
            if (count == limit) return i;
            ++count;
        }
    }
    return s.size();
}
} // namespace

bool InputField::Assign(std::string_view value) {
    if (characterLimit > 0)
        value = value.substr(0, PrefixBytes(value, static_cast<std::size_t>(characterLimit)));
    // Compared after the cut, so text that differs only beyond the limit is no change and
    // listeners stay silent.
    if (value == text_) return false;
    text_.assign(value.data(), value.size());
    Show();
    return true;
}

void InputField::SetText(std::string_view value) {
    if (Assign(value)) onValueChanged.Invoke(text_);
}

void InputField::SetTextWithoutNotify(std::string_view value) { Assign(value); }

void InputField::Show() {
    if (Text* t = textComponent.get()) t->SetText(text_);
    if (Graphic* p = placeholder.get()) p->SetEnabled(text_.empty());
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    Show();
}

void InputField::OnDisable() {
    // Hiding the field drops the focus quietly: listeners may belong to objects going away
    // with it (the whole scene, at its end).
    if (focused_) {
        // Cleared before the selection is, so an OnDeselect arriving from that finds no focus and
        // does not fire onEndEdit.
        focused_ = false;
        TextInput::SetActive(false);
        if (EventSystem::currentSelectedGameObject() == gameObject())
            EventSystem::SetSelectedGameObject(nullptr);
    }
    Selectable::OnDisable();
}

void InputField::ActivateInputField() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    if (EventSystem::currentSelectedGameObject() != gameObject()) {
        EventSystem::SetSelectedGameObject(gameObject());
    } else {
        OnSelect();
    }
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Dropping the selection can lead back here through OnDeselect. With the flag already cleared,
    // that inner call returns at once and onEndEdit fires a single time.
    focused_ = false;
    TextInput::SetActive(false);
    if (EventSystem::currentSelectedGameObject() == gameObject()) EventSystem::SetSelectedGameObject(nullptr);
    onEndEdit.Invoke(text_);
}

void InputField::OnSelect() {
    if (focused_ || !IsInteractable()) return;
    focused_ = true;
    TextInput::SetActive(true);
    // Text typed before the focus arrived belongs to nobody.
    TextInput::ClearPending();
}

void InputField::OnDeselect() { DeactivateInputField(); }

void InputField::OnUpdateSelected() {
    if (!focused_) return;
    std::string_view pending = TextInput::Pending();
    if (pending.empty()) return;
    // Edits gather in a copy, so a batch of typed characters causes at most one onValueChanged.
    std::string edited = text_;
    bool submit = false;
    std::size_t count = CodePoints(edited);
    for (std::size_t i = 0; i < pending.size() && !submit; ++i) {
        char c = pending[i];
        if (c == '\n') {
            // Ends the loop, and whatever was typed after the line break is discarded with the
            // rest of the pending text.
            submit = true;
        } else if (c == '\b') {
            while (!edited.empty() && IsContinuation(edited.back())) edited.pop_back();
            // The continuation bytes are gone by now, so this removes the lead byte and with it
            // one whole character. On empty text nothing happens and the count stays at 0.
            if (!edited.empty()) {
                edited.pop_back();
                --count;
            }
        } else {
            bool starts = !IsContinuation(c);
            // A character that does not fit is dropped with all its bytes.
            if (starts && characterLimit > 0 && count >= static_cast<std::size_t>(characterLimit)) {
                while (i + 1 < pending.size() && IsContinuation(pending[i + 1])) ++i;
                continue;
            }
            edited.push_back(c);
            count += starts ? 1 : 0;
        }
    }
    TextInput::ClearPending();
    SetText(edited);
    // Comes after SetText, so onEndEdit passes on the edited text.
    if (submit) DeactivateInputField();
}

} // namespace engine
