#pragma once

#include "game/foundation/OptimizedComponent.h"

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
}

namespace game {

/// The overlays of the cash prize's video: waiting for the host, after the video, and the
/// failure notice when the host never answers.
class CashLoadingManager : public OptimizedComponent {
public:
    /// Game seconds the waiting overlay stays before giving up.
    static constexpr float kTimeout = 13.0f;
    /// Real seconds the failure notice stays.
    static constexpr float kFailSeconds = 2.0f;
    /// Game seconds the after-video overlay stays.
    static constexpr float kBackSeconds = 1.5f;

    static CashLoadingManager* Instance() { return instance_.get(); }

    engine::GameObject* adLoading = nullptr;
    engine::GameObject* adLoadingBack = nullptr;
    engine::GameObject* adFail = nullptr;
    float timer = 0;

    void Awake() override;
    /// Puts up the waiting overlay.
    void Show();
    /// Takes the waiting overlay down and shows the after-video overlay.
    void ShowBack();

private:
    engine::Routine Waiting();
    engine::Routine Back();

    static inline engine::Ref<CashLoadingManager> instance_;
};

} // namespace game
