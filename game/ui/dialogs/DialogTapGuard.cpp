/*
 * Compares the dialogs shown on the canvas in this frame with those of the frame before and runs
 * two countdowns from the result. A dialog that was not there before starts the arming time, and
 * the presence of one or more dialogs keeps renewing the grace time. Each blocker is up while its
 * countdown is above zero.
 */
#include "game/ui/dialogs/DialogTapGuard.h"

#include "game/ui/dialogs/PopUIBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace game {

namespace {
// The component test leaves out canvas children that are not dialogs.
bool ShownDialog(const engine::Transform* child) {
    const engine::GameObject* go = child->gameObject();
    return go->activeSelf() && go->GetComponent<PopUIBase>();
}
} // namespace

void DialogTapGuard::Start() {
    // Dialogs already up when the game starts do not count as appearing.
    wasUp_.reserve(transform()->childCount() + 8);
    nowUp_.reserve(wasUp_.capacity());
    for (std::size_t i = 0; i < transform()->childCount(); ++i) {
        if (ShownDialog(transform()->GetChild(i))) wasUp_.push_back(transform()->GetChild(i)->gameObject());
    }
}

bool DialogTapGuard::AnyDialogUp() const {
    const engine::Transform* canvas = transform();
    for (std::size_t i = 0; i < canvas->childCount(); ++i) {
        if (ShownDialog(canvas->GetChild(i))) return true;
    }
    return false;
}

void DialogTapGuard::Show(engine::GameObject* blocker, bool up) {
    if (blocker && blocker->activeSelf() != up) blocker->SetActive(up);
}

void DialogTapGuard::LateUpdate() {
    const float dt = engine::Time::unscaledDeltaTime;
    graceLeft_ -= dt;
    armLeft_ -= dt;
    const engine::Transform* canvas = transform();
    nowUp_.clear();
    bool appeared = false;
    for (std::size_t i = 0; i < canvas->childCount(); ++i) {
        const engine::Transform* child = canvas->GetChild(i);
        if (!ShownDialog(child)) continue;
        nowUp_.push_back(child->gameObject());
        // New means not in the last check's list; a dialog that stays up arms nothing again.
        appeared = appeared || std::find(wasUp_.begin(), wasUp_.end(), child->gameObject()) == wasUp_.end();
    }
    // Swapping keeps the storage of both lists, so neither has to grow again.
    wasUp_.swap(nowUp_);
    // Refilled in each frame with a dialog, so it runs down only after the last one has gone. With
    // 0.1 s frames, 0.45 falls to 0.05 at the fourth check and below zero at the fifth, which
    // drops the shield.
    if (!wasUp_.empty()) graceLeft_ = graceSeconds;
    if (appeared) {
        armLeft_ = armSeconds;
        // A dialog makes itself the last sibling when shown, so the blocker has to be moved above
        // it again.
        if (engine::GameObject* over = armShield.get()) over->transform().SetAsLastSibling();
    }
    Show(shield.get(), graceLeft_ > 0);
    Show(armShield.get(), armLeft_ > 0);
}

} // namespace game
