#pragma once

#include "game/foundation/OptimizedComponent.h"

#include "engine/core/Object.h"

#include <vector>

namespace engine {
class Animator;
class Button;
} // namespace engine

namespace game {

/// Base of every dialog: fills itself just before it appears, locks its buttons while its
/// closing animation plays, and runs an after-close hook once it has disappeared. Dialogs
/// are made once with the scene, hidden, and reused.
class PopUIBase : public OptimizedComponent {
public:
    /// Default length of the closing animation, seconds.
    static constexpr float kAniTime = 0.38f;

    /// Fills, unlocks the buttons and shows the dialog.
    void ShowUI();
    /// Ordinary close: the closing animation, then the dialog and the dialog layer go off.
    void HiddenUI();
    /// Close that leaves the dialog layer up (one dialog handing over to another).
    void HiddenUIWithOutHiddeParent();
    /// End of an ordinary close: hides the dialog and the layer, then the after-close hook.
    void AniCallBack();
    /// End of a close in place: hides the dialog, then the after-close hook.
    void AniCallBack2();

    /// Shown, and not closing: what a late video answer must find to still pay.
    bool IsOpen() const;

    /// The dialog's animator, or none (then it closes at once).
    engine::Ref<engine::Animator> ani;
    /// The dialog's root; the dialog is visible exactly while it is active.
    engine::Ref<engine::GameObject> self;
    /// Buttons locked while the dialog closes.
    std::vector<engine::Ref<engine::Button>> buttonlist;
    /// Seconds of the closing animation (game time).
    float aniTime = kAniTime;

protected:
    /// Fills the dialog from current data, before it becomes visible.
    virtual void BeforShow() = 0;
    /// Runs after the dialog has been hidden.
    virtual void AfterHiddenUI() = 0;

private:
    void SetButtons(bool interactable);
    void StartClose(void (PopUIBase::*finish)());

    bool closing = false;
};

} // namespace game
