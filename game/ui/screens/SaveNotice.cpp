/*
 * Polls the store for unsaved changes and turns the result into two messages. failing_ splits the
 * work: entering that state shows the warning once, staying in it calls Flush on a timer, and
 * leaving it shows the all-clear. The banner's own timer runs independently of that state.
 */
#include "game/ui/screens/SaveNotice.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Text.h"

namespace game {

void SaveNotice::Start() {
    if (engine::GameObject* b = banner.get()) b->SetActive(false);
}

void SaveNotice::Update() {
    const float dt = engine::Time::unscaledDeltaTime;
    if (engine::GameObject* b = banner.get(); b && b->activeSelf()) {
        shownFor_ += dt;
        if (shownFor_ >= kShowSeconds) b->SetActive(false);
    }
    // Nothing waits in the steady state: one virtual call a frame, no allocation.
    if (engine::Store::UnsavedCount() == 0) {
        if (failing_) {
            failing_ = false;
            engine::Log::Info("Progress is saved again");
            Show(kSavedAgain);
        }
        return;
    }
    if (!failing_) {
        failing_ = true;
        // Counting starts on the next frame, so the first retry comes about kRetrySeconds after
        // the failure is noticed.
        sinceTry_ = 0;
        engine::Log::Error(std::string("Progress is not being saved: ") + engine::Store::SaveProblem());
        Show(kNotSaving);
        return;
    }
    sinceTry_ += dt;
    if (sinceTry_ < kRetrySeconds) return;
    sinceTry_ = 0;
    engine::Store::Flush();
}

void SaveNotice::Show(const char* text) {
    if (engine::Text* label = words.get()) label->SetText(text);
    if (engine::GameObject* b = banner.get()) b->SetActive(true);
    shownFor_ = 0;
}

} // namespace game
