#include "game/core/MainControl.h"
#include "game/data/GuideData.h"
#include "game/scene/GameScene.h"

#include "engine/testing/GameHarness.h"

#include "engine/ui/UiOverlay.h"
#include "engine/ui/UiRaycaster.h"

#include <cstdint>

#include <gtest/gtest.h>

namespace {

using game::GameState;

// A round from the main screen through the descent, the catch and the tally on a fresh
// harness; gives the number of frames.
int PlayARound() {
    engine::GameHarness h;
    h.Boot(game::BuildGameScene);
    h.Step(2);
    game::GuideData::IsGuidedStartGame(true);
    game::GuideData::IsGuidedCatchFish(true);
    int frames = 0;
    auto step = [&](int n) {
        h.Step(n);
        frames += n;
    };
    step(30);
    game::MainControl& mc = game::MainControl::Instance();
    mc.StartHook();
    for (int i = 0; i < 2400 && mc.gameState() != GameState::Sum; ++i) step(1);
    step(120);
    return frames;
}

struct Audited {
    Audited() {
        engine::UiRaycaster::SetLayoutAudit(true);
        engine::UiOverlay::SetReplayAudit(true);
    }
    ~Audited() {
        engine::UiRaycaster::SetLayoutAudit(false);
        engine::UiOverlay::SetReplayAudit(false);
    }
};

// A round of the real game with the audits on: every layout pass the skip would leave out runs
// in full and writes nothing new, and every canvas that would be replayed is drawn afresh and
// appends the very commands kept, frame by frame; and the round does give both a good deal to do.
TEST(UiChangeTracking, ARoundDrawsWhatFullWorkDrawsEveryFrame) {
    const uint64_t skippedBefore = engine::UiRaycaster::skippedPasses();
    const uint64_t replayedBefore = engine::UiOverlay::replayedCanvases();
    const uint64_t layoutFailures = engine::UiRaycaster::auditFailures();
    const uint64_t drawFailures = engine::UiOverlay::replayAuditFailures();
    int frames = 0;
    {
        Audited audit;
        frames = PlayARound();
    }
    EXPECT_GT(frames, 300);
    EXPECT_EQ(engine::UiRaycaster::auditFailures(), layoutFailures);
    EXPECT_EQ(engine::UiOverlay::replayAuditFailures(), drawFailures);
    EXPECT_GT(engine::UiRaycaster::skippedPasses(), skippedBefore + 300) << "the round hardly skipped a pass";
    EXPECT_GT(engine::UiOverlay::replayedCanvases(), replayedBefore + 300) << "the round hardly replayed";
}

} // namespace
