/*
 * Plays the same seeded cast twice for each change to a far row, the camera or the screen, and
 * compares what was recorded. Run() lowers the hook frame by frame, applies the change halfway and
 * takes a snapshot after each step; FirstDifference() then names the first value that differs.
 * Seed, depth level and hook path are equal in both runs, so only the way the rows are visited can
 * cause a difference. Run() sets the fixture up itself, and its caller must tear it down before
 * the next run.
 */
#include "FishFixture.h"

#include "game/data/SkillData.h"
#include "game/fish/BGFactory.h"
#include "game/fish/CheckFish.h"
#include "game/hook/Hook.h"

#include "engine/core/Screen.h"
#include "engine/platform/Random.h"
#include "engine/render/Camera.h"

#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

using namespace game;

namespace {

// The background's pass visits only the rows its index finds; the same cast run with the
// pass stepping every row must give the same rows, frame by frame, whatever is done to a row
// that sleeps out of view.
class RowIndexTest : public fishtest::FishFixture {
protected:
    // Camera and row are both handed over, since some changes alter the view and leave the row
    // alone.
    struct Change {
        const char* what;
        // Done at the start of frame kChangeFrame to `row`, asleep far below the camera.
        std::function<void(engine::Camera& cam, CheckFish& row)> apply;
    };
    static constexpr int kFrames = 40;
    // Must stay below kFrames, or the change is never applied. Frames 0 to 19 pass undisturbed and
    // 20 to 39 show the effect.
    static constexpr int kChangeFrame = 20;

    BGFactory& bg() { return *BGFactory::Instance(); }

    std::vector<std::vector<float>> Run(bool fullWalk, const Change& change) {
        FishFixture::SetUp();
        // Seeded after the set-up and before the cast, so that both runs draw the same random
        // numbers from there on.
        engine::Random::Seed(20270104);
        SkillData::Instance().SetDeeplevel(26);
        // Chosen before the cast, so that the cast's own frames already use the pass under test.
        bg().SetFullWalk(fullWalk);
        Cast();
        engine::Camera* cam = engine::Camera::main();
        EXPECT_TRUE(cam);
        std::vector<std::vector<float>> frames;
        if (!cam) return frames;
        Hook* realHook = harness.scene().FindObjectOfType<Hook>(true);
        EXPECT_TRUE(realHook);
        for (int frame = 0; frame < kFrames; ++frame) {
            // The game's hook, which the camera follows, goes down 2 m a frame.
            if (realHook) {
                const engine::Vector3 p = realHook->transform()->position();
                // The height is worked out from the frame number and does not add up from the last
                // position: -20 in frame 0, -60 in frame 20, -98 in frame 39.
                realHook->transform()->SetPosition({p.x, -20.0f - 2.0f * static_cast<float>(frame), p.z});
            }
            if (frame == kChangeFrame) {
                // If no row slept by now, the comparison would say nothing about waking one.
                if (!fullWalk) {
                    EXPECT_GT(bg().Rows().SleepingCount(), 0u);
                }
                CheckFish* target = nullptr;
                // Both lists are searched, and the first match is kept, so that the two runs
                // change the same row as long as their lists agree.
                for (const auto* list : {&bg().layers[2].active, &bg().layers[2].inactive}) {
                    for (const engine::Ref<engine::GameObject>& row : *list) {
                        CheckFish* f = row ? row->GetComponent<CheckFish>() : nullptr;
                        // Positive when the row lies under the camera. With an orthographicSize of
                        // 10, a row has to be more than 30 lower to qualify.
                        const float below = cam->transform()->position().y - row->transform().position().y;
                        if (!target && f && f->checking && !row->activeSelf() && below > 3 * cam->orthographicSize)
                            target = f;
                    }
                }
                EXPECT_TRUE(target);
                // Applied before the step, so a pass that notices the change a frame late already
                // differs in this frame's snapshot.
                if (target) change.apply(*cam, *target);
            }
            harness.Step(1);
            frames.push_back(Snapshot());
        }
        bg().SetFullWalk(false);
        // Some changes set the screen's width or height, which are global and would carry over
        // into the next run.
        engine::Screen::Reset();
        return frames;
    }

    // Per row: active, checking, loop position, animation enabled.
    std::vector<float> Snapshot() {
        std::vector<float> s;
        for (const auto* list : {&bg().layers[2].active, &bg().layers[2].inactive}) {
            for (const engine::Ref<engine::GameObject>& row : *list) {
                const CheckFish* f = row ? row->GetComponent<CheckFish>() : nullptr;
                if (!f) {
                    // A destroyed row or check leaves a single -1 where four values stood, so a
                    // run that still had it would differ in length.
                    s.push_back(-1);
                    continue;
                }
                s.push_back(row->activeSelf() ? 1.0f : 0.0f);
                s.push_back(f->checking ? 1.0f : 0.0f);
                s.push_back(f->length);
                // A row without an animation counts as one whose animation is off.
                s.push_back(f->ani && f->ani->enabled() ? 1.0f : 0.0f);
            }
        }
        return s;
    }

    // Returns an empty string when both recordings are equal. Sizes are compared before values, so
    // each index is valid in both.
    static std::string FirstDifference(const std::vector<std::vector<float>>& got,
                                       const std::vector<std::vector<float>>& want) {
        if (got.size() != want.size()) return "frame count";
        for (std::size_t frame = 0; frame < want.size(); ++frame) {
            if (got[frame].size() != want[frame].size()) return "row count in frame " + std::to_string(frame);
            for (std::size_t i = 0; i < want[frame].size(); ++i) {
                // Compares the bits, so even the smallest rounding difference counts, 0 and -0
                // differ, and a NaN equals the same NaN.
                if (std::memcmp(&got[frame][i], &want[frame][i], sizeof(float)) != 0)
                    return "frame " + std::to_string(frame) + ", value " + std::to_string(i) + ": " +
                           std::to_string(got[frame][i]) + " instead of " + std::to_string(want[frame][i]);
            }
        }
        return "";
    }
};

TEST_F(RowIndexTest, PassOverTheIndexGivesTheRowsOfTheFullWalkWhateverIsDoneToAFarRow) {
    const Change changes[] = {
        {"nothing", [](engine::Camera&, CheckFish&) {}},
        {"moved into view",
         [](engine::Camera& cam, CheckFish& f) {
             const engine::Vector3 p = f.transform()->position();
             f.transform()->SetPosition({p.x, cam.transform()->position().y, p.z});
         }},
        {"switched on out of view", [](engine::Camera&, CheckFish& f) { f.gameObject()->SetActive(true); }},
        {"check stopped", [](engine::Camera&, CheckFish& f) { f.allowCheck = false; }},
        {"check paused", [](engine::Camera&, CheckFish& f) { f.checking = false; }},
        {"margin widened", [](engine::Camera&, CheckFish& f) { f.scenceOffset = 100.0f; }},
        {"own camera looking at it",
         [](engine::Camera& cam, CheckFish& f) {
             engine::Camera* other = cam.gameObject()->scene().CreateObject("Other")->AddComponent<engine::Camera>();
             const engine::Vector3 p = f.transform()->position();
             // The row is in front of this camera while it is still far below the main one.
             other->transform()->SetPosition({p.x, p.y, cam.transform()->position().z});
             f.targetcCamera = other;
         }},
        {"layer moved up",
         [](engine::Camera&, CheckFish& f) {
             engine::Transform* layer = f.transform()->parent();
             // Raises the row in the world by 40 without touching its local position, so the
             // change can only be seen through the parent.
             layer->SetPosition(layer->position() + engine::Vector3{0, 40, 0});
         }},
        {"hung under an object in view",
         [](engine::Camera& cam, CheckFish& f) {
             engine::GameObject* holder = cam.gameObject()->scene().CreateObject("Holder");
             // The row keeps its local position under the new parent, so the holder makes up the
             // difference: with the camera at -60 and a local height of -200, it goes to 140 and
             // the row ends at -60.
             holder->transform().SetPosition({0, cam.transform()->position().y - f.transform()->localPosition().y, 0});
             f.transform()->SetParent(&holder->transform(), false);
         }},
        {"camera zoomed out", [](engine::Camera& cam, CheckFish&) { cam.orthographicSize *= 8; }},
        {"camera turned", [](engine::Camera& cam, CheckFish&) { cam.transform()->SetLocalEulerAngles({0, 0, 90}); }},
        {"camera turned on a wide screen",
         [](engine::Camera& cam, CheckFish&) {
             // Turned by 90 degrees, the view's width lies along the world's vertical, so the wide
             // screen makes it reach much farther down.
             cam.transform()->SetLocalEulerAngles({0, 0, 90});
             engine::Screen::width = 8000;
         }},
        {"screen shorter", [](engine::Camera&, CheckFish&) { engine::Screen::height = 1200; }},
        {"row destroyed", [](engine::Camera&, CheckFish& f) { engine::GameObject::Destroy(f.gameObject()); }},
        {"check destroyed", [](engine::Camera&, CheckFish& f) { f.gameObject()->DestroyComponent(&f); }},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        const std::vector<std::vector<float>> want = Run(true, c);
        TearDown();
        const std::vector<std::vector<float>> got = Run(false, c);
        TearDown();
        // Run() returns nothing when there is no camera, and two empty recordings would compare as
        // equal.
        ASSERT_FALSE(want.empty());
        EXPECT_EQ(FirstDifference(got, want), "");
    }
    // The last run was torn down above; this gives GoogleTest's own TearDown() a fixture to work
    // on.
    SetUp();
}

} // namespace
