/*
 * Keeps a field's text and focus, and applies typed characters while it has the focus. Selection
 * drives it: OnSelect starts an edit, OnUpdateSelected takes in the pending text, and OnDeselect
 * ends the edit. Text changes pass through Assign, which applies the limit and refreshes the
 * display. The focused_ flag guards both ends, so an edit is started and ended once.
 */
#include "engine/ui/InputField.h"

#include "engine/core/GameObject.h"
#include "engine/text/Utf8.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"

namespace engine {

// Returns whether the text changed. The cut comes before the comparison, so an overlong value that
// begins with the current text counts as no change.
bool InputField::Assign(std::string_view value) {
    if (characterLimit > 0)
        value = value.substr(0, Utf8::PrefixLength(value, static_cast<std::size_t>(characterLimit)));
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
        // Cleared before the selection is dropped, so a resulting OnDeselect finds no edit to end
        // and onEndEdit stays silent.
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
        // The object can be selected without having the focus, for example if it was not
        // interactable at the time, so the edit is started directly.
        OnSelect();
    }
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    focused_ = false;
    TextInput::SetActive(false);
    if (EventSystem::currentSelectedGameObject() == gameObject()) EventSystem::SetSelectedGameObject(nullptr);
    // Called last, so listeners find the field already unfocused and may activate it again.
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
    // Edits go into a copy, so listeners hear of one change for the whole batch.
    std::string edited = text_;
    bool submit = false;
    for (std::size_t i = 0; i < pending.size() && !submit;) {
        const std::size_t length = Utf8::Decode(pending, i).length;
        const std::string_view typed = pending.substr(i, length);
        i += length;
        if (typed == "\n") {
            // Ends the loop; whatever was typed after the line break is discarded with the rest of
            // the pending text.
            submit = true;
        } else if (typed == "\b") {
            edited.resize(Utf8::LastStart(edited));
        } else {
            const std::size_t before = edited.size();
            edited.append(typed);
            // A character that does not fit is dropped with all its bytes.
            if (characterLimit > 0 && Utf8::Count(edited) > static_cast<std::size_t>(characterLimit))
                edited.resize(before);
        }
    }
    TextInput::ClearPending();
    // The change is reported before the end of the edit, so onEndEdit comes after onValueChanged.
    SetText(edited);
    if (submit) DeactivateInputField();
}

} // namespace engine
