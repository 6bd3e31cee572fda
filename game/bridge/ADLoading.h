#pragma once

#include "game/foundation/OptimizedComponent.h"

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class Button;
class GameObject;
} // namespace engine

namespace game {

/// The overlay shown while the host loads a rewarded video, with its cancel button and its
/// load-failure notice.
class ADLoading : public OptimizedComponent {
public:
    /// Game seconds the overlay waits for the host before giving up.
    static constexpr float kTimeout = 15.0f;
    /// Real seconds the failure notice stays.
    static constexpr float kFailSeconds = 2.0f;

    static ADLoading* Instance() { return instance_.get(); }

    engine::GameObject* loadingObj = nullptr;
    engine::GameObject* failObj = nullptr;
    engine::Button* closs = nullptr;
    float timer = 0;

    void Awake() override;
    /// Binds the cancel button.
    void Start() override;
    /// The host started loading: the overlay shows until the host is done or time runs out.
    void ShowLoading();
    /// The host stopped loading (or the player cancelled): the overlay goes.
    void HiddenLoading();

private:
    engine::Routine Waiting();
    void OnClickCloss();

    engine::RoutineHandle waiting_;
    static inline engine::Ref<ADLoading> instance_;
};

} // namespace game
