#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

#include <string>
#include <string_view>

namespace engine {

class Text;

/// A one-line text field. Pressing it gives it the focus; typed text (TextInput) then goes
/// into it up to `characterLimit` characters; submitting or pressing elsewhere ends the
/// edit (hiding the field drops the focus without an end-edit call). `textComponent` shows
/// the text, `placeholder` shows while it is empty.
class InputField : public Selectable,
                   public ISelectHandler,
                   public IDeselectHandler,
                   public IUpdateSelectedHandler {
public:
    Ref<Text> textComponent;
    /// Shown while the text is empty (optional).
    Ref<Graphic> placeholder;
    /// Most characters (code points) the text may hold; 0 for no limit.
    int characterLimit = 0;
    /// Called with the text after every change.
    UiEvent<const std::string&> onValueChanged;
    /// Called with the text when an edit ends (submit, or the focus moves away).
    UiEvent<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    /// Sets the text (cut to the limit); listeners hear of a change.
    void SetText(std::string_view value);
    void SetTextWithoutNotify(std::string_view value);
    bool isFocused() const { return focused_; }
    /// Gives the field the focus, as a press on it does.
    void ActivateInputField();
    /// Ends the edit and drops the focus.
    void DeactivateInputField();

    void OnEnable() override;
    void OnDisable() override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnUpdateSelected() override;

private:
    bool Assign(std::string_view value);
    void Show();

    std::string text_;
    bool focused_ = false;
};

} // namespace engine
