#pragma once

#include "game/core/GameStateControl.h"

#include "engine/core/Object.h"
#include "engine/math/Vector3.h"

namespace engine {
class LineRenderer;
}

namespace game {

/// The fishing line under the water: a two-point line from where the cast began down to the
/// hook, never longer than kMaxLength. Lives on the hook; shown from GoFishing to Sum.
class HookLine : public GameStateControl {
public:
    /// Longest line drawn, metres.
    static constexpr float kMaxLength = 20;

    /// The line renderer on this object, taken when created.
    engine::Ref<engine::LineRenderer> line;
    /// Where the hook was when the cast began.
    engine::Vector3 originPos{};
    /// The line is being drawn.
    bool showLine = false;

    void Awake() override;
    void Update() override;

    void Idle() override;
    void StartHook() override {}
    void GoFishing() override;
    void Bottom() override {}
    void Fishing() override {}
    void BossShow() override {}
    void BossFight() override {}
    void BossHide() override {}
    void Rise() override {}
    void Sum() override;
    void ResetState() override {}
    void EnterCreazy() override {}
    void ExitCreazy() override {}
};

} // namespace game
