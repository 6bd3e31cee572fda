#pragma once

#include "game/ui/dialogs/PopUIBase.h"

#include "engine/core/Object.h"

#include <string>

namespace engine {
class Text;
}

namespace game {

/// Shape shared by the reward dialogs: a plain button, an ad button and a close button, an
/// amount label and two labels with what the ad would pay. Every button given is locked
/// while the dialog closes; the close button closes, the others run the dialog's handlers.
class RewardDialog : public PopUIBase {
public:
    /// Puts the buttons into `buttonlist` and binds them; the scene calls it once, after
    /// setting the fields.
    void Bind();

    /// The plain button (the ad button where a video is the only way to the reward).
    engine::Ref<engine::Button> click;
    /// The ad button of dialogs offering both.
    engine::Ref<engine::Button> doubleClick;
    /// The close button.
    engine::Ref<engine::Button> closs;
    /// The amount on offer.
    engine::Ref<engine::Text> money;
    /// What the ad would pay, twice.
    engine::Ref<engine::Text> moneyx3_01;
    engine::Ref<engine::Text> moneyx3_02;

protected:
    virtual void OnClick() {}
    virtual void OnDoubleClick() {}
    void SetMoney(const std::string& text);
    void SetAdMoney(const std::string& text);
};

} // namespace game
