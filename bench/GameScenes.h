#pragma once

#include "engine/testing/GameHarness.h"

#include <cstdint>

namespace bench {

/// The real game scene, headless, on the shipped tables and the generated art, at 1080x1920.
/// Builds the scene and lets it settle on the main screen.
class GameScene {
public:
    GameScene();
    ~GameScene();
    GameScene(const GameScene&) = delete;
    GameScene& operator=(const GameScene&) = delete;

    engine::GameHarness& harness() { return harness_; }
    /// One frame of the fixed length; during a cast the hook is held where the cast put it.
    void Frame();

    /// The deepest line of the upgrade table on the last sea: the player has bought every
    /// level of line length.
    void UseDeepestLine();
    /// Starts a cast and fills the water column; the hook is then held halfway down the line,
    /// as in the middle of the descent, with the camera following it. Returns the allocations
    /// made by the frames that filled the column.
    uint64_t CastToMiddle();
    /// Holds the hook at `fraction` of the line's length (0 at the water line, 1 at its end)
    /// from the next frame on; the camera follows it at its own pace.
    void HoldAt(float fraction);
    /// Ends the cast as a player would: the tally runs out and each dialog after it is
    /// closed, until the game is back on the main screen.
    void EndRound();

private:
    engine::GameHarness harness_;
    engine::GameObject* standIn_ = nullptr;
    bool holding_ = false;
    float heldY_ = 0;
};

} // namespace bench
