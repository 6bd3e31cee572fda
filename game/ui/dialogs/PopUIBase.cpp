#include "game/ui/dialogs/PopUIBase.h"

#include "game/ui/dialogs/PopUIManager.h"

#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"

namespace game {

void PopUIBase::SetButtons(bool interactable) {
    for (const engine::Ref<engine::Button>& button : buttonlist) {
        if (engine::Button* b = button.get()) b->interactable = interactable;
    }
}

void PopUIBase::ShowUI() {
    // Shown again while closing: it stays up, so the pending end of the close must not hide it.
    if (closing) {
        CancelInvoke(&PopUIBase::AniCallBack);
        CancelInvoke(&PopUIBase::AniCallBack2);
        closing = false;
    }
    BeforShow();
    SetButtons(true);
    if (engine::GameObject* root = self.get()) {
        // Over any dialog still playing its closing animation, which would take its taps.
        root->transform().SetAsLastSibling();
        root->SetActive(true);
    }
}

bool PopUIBase::IsOpen() const {
    const engine::GameObject* root = self.get();
    return root && root->activeSelf() && !closing;
}

void PopUIBase::StartClose(void (PopUIBase::*finish)()) {
    // A second close while the first animation plays would run the after-close hook (and the
    // settlement's continuation) twice.
    if (closing) return;
    engine::Animator* animator = ani.get();
    if (!animator) {
        (this->*finish)();
        return;
    }
    closing = true;
    animator->SetTrigger("Closs");
    SetButtons(false);
    if (finish == &PopUIBase::AniCallBack) {
        Invoke(&PopUIBase::AniCallBack, aniTime);
    } else {
        Invoke(&PopUIBase::AniCallBack2, aniTime);
    }
}

void PopUIBase::HiddenUI() { StartClose(&PopUIBase::AniCallBack); }

void PopUIBase::HiddenUIWithOutHiddeParent() { StartClose(&PopUIBase::AniCallBack2); }

void PopUIBase::AniCallBack() {
    closing = false;
    if (engine::GameObject* root = self.get()) root->SetActive(false);
    if (PopUIManager* pop = PopUIManager::Instance()) pop->HiddenUIForAni();
    AfterHiddenUI();
}

void PopUIBase::AniCallBack2() {
    closing = false;
    if (engine::GameObject* root = self.get()) root->SetActive(false);
    AfterHiddenUI();
}

} // namespace game
