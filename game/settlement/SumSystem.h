#pragma once

#include "game/economy/IInjectFunction.h"
#include "game/economy/SumChain.h"
#include "game/foundation/OptimizedComponent.h"
#include "game/settlement/CallStruct.h"

#include "engine/core/Object.h"

#include <functional>
#include <vector>

namespace game {

class MapManager;

/// The end-of-round chain: runs its steps one after another, each opening at most one
/// dialog and waiting until that dialog reports back, and ends by returning to the main
/// screen. The chain's position survives between rounds and returns to 0 after the last step.
/// The tally starts it as its SumChain.
class SumSystem : public OptimizedComponent, public SumChain {
public:
    /// The continuation a dialog invokes when it has closed.
    using Call = IInjectFunction::Call;

    static SumSystem* Instance() { return instance_.get(); }
    /// Becomes the live chain and the tally's SumChain.
    void Awake() override;
    /// Hands every dialog that accepts one the continuation, then sorts the steps.
    void Start() override;

    /// Runs the current step.
    void doCall() override;
    /// Moves to the next step and runs it; after the last one the chain is back at 0.
    void doNextCall();

    /// Opens the coin payout of the haul.
    void RewardCoin();
    /// Opens the species cards when the haul holds species not caught before.
    void GetItem();
    /// Opens the bottle dialog when the haul holds a bottle.
    void RewardCash();
    /// Opens the rating request after a bottle, unless the player has rated.
    void ShowRateUs();
    /// Unlocks the next map when the line has reached the current map's end.
    void CheckMap();
    /// Back to the main screen and idle; asks for the round's interstitial.
    void ReSetGame();

    /// Unlocks maps; the scene's map manager when unset.
    engine::Ref<MapManager> mapManager;
    /// The chain's steps (scene data), sorted by `index` before the first frame.
    std::vector<CallStruct> SumPopList;
    /// The step being run.
    int index = 0;
    /// Set by a step handler that opens nothing, so the chain goes on at once.
    bool thisIndexJump = false;

private:
    static inline engine::Ref<SumSystem> instance_;
};

} // namespace game
