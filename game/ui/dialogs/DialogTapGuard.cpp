/*
 * Compares the dialogs shown now with those of the previous check, once per frame, and drives two
 * tap blockers from the difference. LateUpdate filters the cached list from Dialogs() into nowUp_
 * and swaps it into wasUp_, which is then the current set. A newcomer restarts the arm timer, and
 * a dialog on show keeps the grace timer full. onLayer_ remembers which dialogs came up with the
 * layer, so the shield knows when to take over its shade.
 */
#include "game/ui/dialogs/DialogTapGuard.h"

#include "game/ui/dialogs/PopUIBase.h"
#include "game/ui/dialogs/PopUIManager.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"

#include <algorithm>

namespace game {

namespace {
bool ShownDialog(const engine::Transform* child) {
    const engine::GameObject* go = child->gameObject();
    return go->activeSelf() && go->GetComponent<PopUIBase>();
}

/// A dialog the manager opens (on the layer); the map choice is shown without it.
bool Registered(const engine::GameObject* dialog) {
    const PopUIManager* manager = PopUIManager::Instance();
    if (!manager) return false;
    for (const auto& [id, registered] : manager->GetPopUIDic()) {
        if (registered && registered->gameObject() == dialog) return true;
    }
    return false;
}
} // namespace

void DialogTapGuard::Start() {
    // Dialogs already up when the game starts do not count as appearing.
    wasUp_.reserve(transform()->childCount() + 8);
    // LateUpdate swaps this buffer with wasUp_, so both need the same room: with 12 children, at
    // least 20 entries each.
    nowUp_.reserve(wasUp_.capacity());
    onLayer_.reserve(wasUp_.capacity());
    dialogs_.reserve(wasUp_.capacity());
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

const std::vector<const engine::GameObject*>& DialogTapGuard::Dialogs() {
    // Which children have a dialog component changes only with the children themselves or
    // with a component added or marked for destruction; both counters see every such change.
    const uint64_t hierarchy = engine::GameObject::hierarchyVersion();
    const uint64_t activity = engine::Component::activityChanges();
    // dialogsKept_ covers the first call, when the stored zeros could equal the counters by
    // chance.
    if (dialogsKept_ && hierarchy == dialogsHierarchy_ && activity == dialogsActivity_) return dialogs_;
    dialogs_.clear();
    const engine::Transform* canvas = transform();
    for (std::size_t i = 0; i < canvas->childCount(); ++i) {
        const engine::GameObject* child = canvas->GetChild(i)->gameObject();
        // Hidden dialogs are listed too; LateUpdate checks activeSelf itself on each pass.
        if (child->GetComponent<PopUIBase>()) dialogs_.push_back(child);
    }
    dialogsHierarchy_ = hierarchy;
    dialogsActivity_ = activity;
    dialogsKept_ = true;
    return dialogs_;
}

void DialogTapGuard::Show(engine::GameObject* blocker, bool up) {
    if (blocker && blocker->activeSelf() != up) blocker->SetActive(up);
}

void DialogTapGuard::LateUpdate() {
    const float dt = engine::Time::unscaledDeltaTime;
    // Only the sign of the timers matters, so they may run on below zero. With 0.45 s of grace and
    // frames of 0.1 s, the shield stays up for four checks after the last dialog (0.35, 0.25,
    // 0.15, 0.05) and goes at the fifth.
    graceLeft_ -= dt;
    armLeft_ -= dt;
    const bool layerUp = layer && layer->activeSelf();
    nowUp_.clear();
    bool appeared = false;
    for (const engine::GameObject* dialog : Dialogs()) {
        if (!dialog->activeSelf()) continue;
        nowUp_.push_back(dialog);
        if (std::find(wasUp_.begin(), wasUp_.end(), dialog) != wasUp_.end()) continue;
        appeared = true;
        // Decided only on the frame a dialog appears: one that came up without the layer does not
        // join later while it stays up.
        if (layerUp && Registered(dialog) && std::find(onLayer_.begin(), onLayer_.end(), dialog) == onLayer_.end())
            onLayer_.push_back(dialog);
    }
    // The swap must come before the clean-up below, which reads wasUp_ as the current set. Against
    // the old set it would drop the newcomers and keep dialogs that have just closed.
    wasUp_.swap(nowUp_);
    onLayer_.erase(std::remove_if(onLayer_.begin(), onLayer_.end(),
                                  [this](const engine::GameObject* d) {
                                      return std::find(wasUp_.begin(), wasUp_.end(), d) == wasUp_.end();
                                  }),
                   onLayer_.end());
    // If A closes while B is up and switches the layer off, onLayer_ still holds B and the shield
    // is shaded; once B has gone too, the list is empty and the shield turns clear again.
    const bool shading = !layerUp && !onLayer_.empty();
    if (shading != shading_) {
        shading_ = shading;
        if (engine::GameObject* blocker = shield.get()) {
            if (engine::Image* image = blocker->GetComponent<engine::Image>())
                image->color = shading ? shade : engine::Color::clear();
        }
    }
    if (!wasUp_.empty()) graceLeft_ = graceSeconds;
    if (appeared) {
        armLeft_ = armSeconds;
        // PopUIBase::ShowUI makes the dialog's root the last sibling, so the arm shield has to be
        // moved past it at each appearance.
        if (engine::GameObject* over = armShield.get()) over->transform().SetAsLastSibling();
    }
    Show(shield.get(), graceLeft_ > 0);
    Show(armShield.get(), armLeft_ > 0);
}

} // namespace game
