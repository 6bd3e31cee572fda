/*
 * Casts the hook in a booted scene and measures its movement frame by frame, first the sinking and
 * then the sideways steering. Each descent stores a line level, restarts the scene so that the
 * level counts, casts, and compares every frame's drop with speeds from the game's own config. The
 * steering cases drag a simulated finger in a chosen state and compare the hook's x with the
 * finger's way times the sensitivity, limited to the screen. Expected values come from the loaded
 * tables, so the tests hold when those are retuned, as long as the relations between them stay.
 */
#include "HookRound.h"

#include "game/data/GameData.h"
#include "game/data/SkillData.h"
#include "game/fish/CatchedFishes.h"

#include "engine/render/ParticleEmitter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace game;
using hooktest::HookRound;

namespace {

// One frame length and one stored line level; the name becomes the test's suffix.
struct DescentCase {
    const char* name;
    float dt;
    int deepLevel;
};

class DescentTest : public ::testing::TestWithParam<DescentCase> {};

// Every frame of the descent: how far the hook sank and whether the bubbles still emit.
struct DescentFrame {
    // Positive while sinking, as y falls with depth.
    float drop;
    float depth;
    bool emitting;
};

TEST_P(DescentTest, EndsExactlyAtTheLinesEndNeverSlowerThanTheFloor) {
    const DescentCase& c = GetParam();
    engine::GameHarness::Options options;
    options.dt = c.dt;
    HookRound r(options);
    // Stored between the first boot and the restart: the scene is already running here, and the
    // restart makes it start over from the stored level.
    engine::Store::SetInt("SkillData_Deep", c.deepLevel);
    r.Restart();

    const GameConfig& config = GameData::GameConfig();
    const int64_t deep = SkillData::Instance().GetDeep();
    // Depths are positive and world y is negative below the surface, hence the sign. The
    // comparison with this value is exact, without tolerance, because the hook has to land on the
    // end itself.
    const float endY = -static_cast<float>(config.zeroLine + deep);
    Hook* hook = r.hook().gameObject()->GetComponent<Hook>();

    ASSERT_TRUE(r.CastUntil(GameState::GoFishing));
    std::vector<DescentFrame> frames;
    float y = r.hook().position().y;
    // The frame cap turns a hook that never arrives into a failed state check below instead of an
    // endless loop.
    while (r.state() == GameState::GoFishing && frames.size() < 100000) {
        r.harness.Step();
        const float now = r.hook().position().y;
        frames.push_back({y - now, std::fabs(now), hook->dropEffect->isEmitting()});
        y = now;
    }
    ASSERT_EQ(r.state(), GameState::Bottom);
    EXPECT_EQ(r.hook().position().y, endY);
    // With three frames at least two are left for the speed check, which leaves out the last one.
    ASSERT_GE(frames.size(), 3u);

    // The last frame may be the snap onto the line's end; every other one sinks at least at
    // the floor speed and at most two steps of the top speed (two steps can share a frame).
    for (std::size_t i = 0; i + 1 < frames.size(); ++i) {
        EXPECT_GE(frames[i].drop, config.dropMinSpeed * c.dt - 1e-4f) << "frame " << i;
        EXPECT_LE(frames[i].drop, 2 * config.dropSpeed * c.dt + 1e-4f) << "frame " << i;
    }
    // The bubbles stop once, within the last unit of depth, and not before.
    for (const DescentFrame& f : frames) {
        // Frames inside the last unit are not checked here, since the stop may fall on any of
        // them; only the final frame has to be without bubbles.
        if (f.depth <= static_cast<float>(config.zeroLine + deep - 1)) {
            EXPECT_TRUE(f.emitting) << f.depth;
        }
    }
    EXPECT_FALSE(frames.back().emitting);
    EXPECT_FALSE(hook->closedEmission); // cleared at the bottom for the next cast
}

// Steps of 0.1 s and 1/7 s make long strides, so reaching the exact end cannot be the luck of
// small steps.
INSTANTIATE_TEST_SUITE_P(FrameSteps, DescentTest,
                         ::testing::Values(DescentCase{"ShortLineAt60", 1.0f / 60, 1},
                                           DescentCase{"ShortLineAt7", 1.0f / 7, 1},
                                           DescentCase{"LongerLineAt60", 1.0f / 60, 8},
                                           DescentCase{"LongerLineAt30", 1.0f / 30, 8},
                                           DescentCase{"LongerLineAtTenth", 0.1f, 8},
                                           DescentCase{"LongerLineAt7", 1.0f / 7, 8}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DescentPhaseTest, AShortLineSlowsFromTheSecondStepALongOneKeepsItsSpeed) {
    // Level 1 reaches no deeper than slopDropLength below the zero line: no constant stretch.
    for (int level : {1, 8}) {
        HookRound r;
        engine::Store::SetInt("SkillData_Deep", level);
        r.Restart();
        // Read after the restart, which loads the tables afresh.
        const GameConfig& config = GameData::GameConfig();
        // The left side is the depth where slowing begins. If the resting hook is already that
        // deep, the whole descent is slowed.
        const bool shortLine = config.zeroLine + SkillData::Instance().GetDeep() - config.slopDropLength <=
                               std::fabs(r.hook().position().y);
        ASSERT_TRUE(r.CastUntil(GameState::GoFishing));
        // Three steps get the cast past its start, so the fourth is measured: already slowed on a
        // short line, still at full speed on a long one.
        r.harness.Step(3);
        const float before = r.hook().position().y;
        r.harness.Step();
        const float drop = before - r.hook().position().y;
        if (shortLine) {
            EXPECT_LT(drop, config.dropSpeed / 60 - 1e-4f) << "level " << level;
        } else {
            EXPECT_NEAR(drop, config.dropSpeed / 60, 1e-4f) << "level " << level;
        }
    }
}

struct SteerCase {
    const char* name;
    GameState during;
    // Signed, right is positive; 80 px are one metre of finger travel.
    float dragPixels;
    // Whether the hook follows the finger in that state.
    bool moves;
};

class SteeringTest : public ::testing::TestWithParam<SteerCase> {};

TEST_P(SteeringTest, MovesSensitivityTimesTheFingerWithinTheScreen) {
    const SteerCase& c = GetParam();
    HookRound r;
    // A hook filled at the bottom skips the climb, so the rise starts deep down and lasts longer
    // than the 0.2 s drag.
    if (c.during == GameState::Rise) {
        r.recorder->react = [&](const std::string& what) {
            if (what == "Bottom")
                CatchedFishes::Instance()->SetNormalCount(static_cast<int>(SkillData::Instance().GetFish()));
        };
    }
    r.control().StartHook();
    if (c.during != GameState::StartHook) {
        ASSERT_TRUE(r.StepUntilState(c.during));
    }
    const float x = r.hook().position().x;
    // 1920 px show 24 m: 80 px per metre.
    r.harness.Drag({540, 900}, {540 + c.dragPixels, 900}, 0.2f);
    // Had the state changed during the drag, the distance would mix two states and prove nothing.
    ASSERT_EQ(r.state(), c.during);
    const float sensitivity = GameData::GameConfig().sensitivity;
    // A drag of -40 px is -0.5 m times the sensitivity. One of -900 px is -11.25 m before the
    // sensitivity and is meant to end at the left limit.
    const float wanted = x + c.dragPixels / 80 * sensitivity;
    const float expected =
        c.moves ? std::max(GameData::MinScreenX(), std::min(GameData::MaxScreenX(), wanted)) : x;
    EXPECT_NEAR(r.hook().position().x, expected, 1e-3f);
    // The press must be over after the drag; in states that don't steer the flag is left
    // unchecked.
    EXPECT_FALSE(r.hook().gameObject()->GetComponent<Hook>()->isMouseDown && c.moves);
}

INSTANTIATE_TEST_SUITE_P(
    Drags, SteeringTest,
    ::testing::Values(SteerCase{"OneMetreRightWhileSinking", GameState::GoFishing, 80, true},
                      SteerCase{"HalfMetreLeftWhileSinking", GameState::GoFishing, -40, true},
                      SteerCase{"PastTheRightEdge", GameState::GoFishing, 500, true},
                      SteerCase{"PastTheLeftEdge", GameState::GoFishing, -900, true},
                      SteerCase{"AtTheBottom", GameState::Bottom, -60, true},
                      SteerCase{"NotDuringTheCastAnimation", GameState::StartHook, 120, false},
                      SteerCase{"NotWhileRising", GameState::Rise, 120, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SteeringEdgeTest, TheScreenLimitsComeFromTheMainCamera) {
    HookRound r;
    // 6.75 m at 80 px per metre are 540 px, the x at which the drags above start, so the limits
    // lie evenly around the middle.
    EXPECT_NEAR(GameData::MaxScreenX(), 6.75f, 1e-3f);
    EXPECT_NEAR(GameData::MinScreenX(), -6.75f, 1e-3f);
}

} // namespace
