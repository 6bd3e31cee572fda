#pragma once

#include "game/foundation/OptimizedComponent.h"

#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Text;
} // namespace engine

namespace game {

/// Watches that progress reaches the store's file. When the store starts refusing changes (a
/// full disk) it tells the player once on screen that progress is not being saved; it asks the
/// store to try again every second, and once everything is saved it says so and steps aside.
/// Runs in real time, so a paused game still retries.
class SaveNotice : public OptimizedComponent {
public:
    /// Real seconds between two tries to save what waits.
    static constexpr float kRetrySeconds = 1.0f;
    /// Real seconds each message stays on screen.
    static constexpr float kShowSeconds = 6.0f;
    /// What the player reads while progress is not being saved.
    static constexpr const char* kNotSaving =
        "Progress is not being saved: the device is full. Free some space and it is saved at once.";
    /// What the player reads once everything is saved again.
    static constexpr const char* kSavedAgain = "Progress saved.";

    /// The banner (hidden while saving works) and its words.
    engine::Ref<engine::GameObject> banner;
    engine::Ref<engine::Text> words;

    void Start() override;
    void Update() override;

    /// The store is refusing changes (as last seen).
    bool failing() const { return failing_; }

private:
    void Show(const char* text);

    bool failing_ = false;
    float sinceTry_ = 0;
    float shownFor_ = 0;
};

} // namespace game
