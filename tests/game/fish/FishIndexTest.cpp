#include "FishFixture.h"

#include "game/data/SkillData.h"
#include "game/fish/FishIndex.h"

#include "engine/platform/Random.h"

#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

using namespace game;

namespace {

// The factory's pass visits only the fish its index finds; the same cast run with the pass
// stepping every fish must give the same fish, frame by frame, whatever is done to a fish
// that sleeps far from the hook.
class FishIndexTest : public fishtest::FishFixture {
public:
    // For the changes below.
    using FishFixture::factory;
    using FishFixture::harness;
    using FishFixture::hook;
    using FishFixture::HookY;
    using FishFixture::SetHook;

protected:
    struct Change {
        const char* what;
        // Done to `fish` (asleep, 30 to 60 m below the hook, which passes it on its way down)
        // at the start of frame kChangeFrame, and `later` (if any) at kLaterFrame, when the
        // hook comes back to it.
        std::function<void(FishIndexTest&, Fish& fish)> apply;
        std::function<void(FishIndexTest&, Fish& fish)> later = nullptr;
    };

    static constexpr int kFrames = 90;
    static constexpr int kChangeFrame = 20;
    static constexpr int kLaterFrame = 75;

    // Every fish's visible state after each frame of a scripted cast.
    std::vector<std::vector<float>> Run(bool fullWalk, const Change& change) {
        // The same start every time: nothing kept from the casts before (rare fish counts).
        // The boot saves what the scene before it held, so the clean store is booted twice.
        for (int i = 0; i < 2; ++i) {
            harness.store().DeleteAll();
            FishFixture::SetUp();
        }
        engine::Random::Seed(20270104);
        SkillData::Instance().SetDeeplevel(26);
        factory().SetFullWalk(fullWalk);
        SetHook(0, -20);
        Cast();
        std::vector<std::vector<float>> frames;
        engine::Ref<Fish> target;
        for (int frame = 0; frame < kFrames; ++frame) {
            // Down at 2 m a frame, then back up at 1 m.
            SetHook(0, frame < 60 ? -20.0f - 2.0f * static_cast<float>(frame) : -140.0f + static_cast<float>(frame - 60));
            if (frame == kChangeFrame) {
                for (const engine::Ref<Fish>& ref : factory().fishes) {
                    const float below = HookY() - ref->transform()->localPosition().y;
                    if (below > 30 && below < 60 && ref->NeedsFrameStep() && !ref->FishAni->gameObject()->activeSelf()) {
                        target = ref;
                        break;
                    }
                }
                EXPECT_TRUE(target);
                if (target) change.apply(*this, *target);
            }
            if (frame == kLaterFrame && change.later && target) change.later(*this, *target);
            harness.Step(1);
            frames.push_back(Snapshot());
        }
        factory().SetFullWalk(false);
        return frames;
    }

    // Where two runs first part, or "" (compared bit for bit: the same steps in the same order).
    static std::string FirstDifference(const std::vector<std::vector<float>>& got,
                                       const std::vector<std::vector<float>>& want) {
        if (got.size() != want.size()) return "frame count";
        for (std::size_t frame = 0; frame < want.size(); ++frame) {
            if (got[frame].size() != want[frame].size()) return "fish count in frame " + std::to_string(frame);
            for (std::size_t i = 0; i < want[frame].size(); ++i) {
                if (std::memcmp(&got[frame][i], &want[frame][i], sizeof(float)) != 0) {
                    return "frame " + std::to_string(frame) + ", fish " + std::to_string(i / kValues) + ", value " +
                           std::to_string(i % kValues) + ": " + std::to_string(got[frame][i]) + " instead of " +
                           std::to_string(want[frame][i]);
                }
            }
        }
        return "";
    }

    static constexpr std::size_t kValues = 12;
    // Position, rotation, active, visible part active, busy, rocking, caught.
    std::vector<float> Snapshot() {
        std::vector<float> s;
        for (const auto* list : {&factory().fishes, &factory().creazyFishes}) {
            for (const engine::Ref<Fish>& ref : *list) {
                const Fish* f = ref.get();
                if (!f) continue;
                // Local values (the parents are the same in both runs): reading world values
                // would keep them, which the index must not count on.
                const engine::Vector3 p = f->transform()->localPosition();
                const engine::Quaternion q = f->transform()->localRotation();
                s.insert(s.end(), {p.x, p.y, p.z, q.x, q.y, q.z, q.w});
                s.push_back(f->gameObject()->activeSelf() ? 1.0f : 0.0f);
                s.push_back(f->FishAni->gameObject()->activeSelf() ? 1.0f : 0.0f);
                s.push_back(f->NeedsFrameStep() ? 1.0f : 0.0f);
                s.push_back(f->IsRocking() ? 1.0f : 0.0f);
                s.push_back(f->isCatched ? 1.0f : 0.0f);
            }
        }
        return s;
    }
};

TEST_F(FishIndexTest, PassOverTheIndexGivesTheFramesOfTheFullWalkWhateverIsDoneToAFarFish) {
    const Change changes[] = {
        {"nothing", [](FishIndexTest&, Fish&) {}},
        {"moved next to the hook",
         [](FishIndexTest& t, Fish& f) { f.transform()->SetPosition({1, t.HookY() + 5, 0}); }},
        {"visible part switched on", [](FishIndexTest&, Fish& f) { f.FishAni->gameObject()->SetActive(true); }},
        {"disabled", [](FishIndexTest&, Fish& f) { f.SetEnabled(false); }},
        {"disabled and enabled again",
         [](FishIndexTest&, Fish& f) {
             f.SetEnabled(false);
             f.SetEnabled(true);
         }},
        {"deactivated", [](FishIndexTest&, Fish& f) { f.gameObject()->SetActive(false); }},
        {"deactivated, back swimming once the hook has passed it",
         [](FishIndexTest&, Fish& f) { f.gameObject()->SetActive(false); },
         [](FishIndexTest&, Fish& f) {
             f.gameObject()->SetActive(true);
             f.StartSwim();
         }},
        {"caught once the hook has passed it", [](FishIndexTest&, Fish& f) { f.SetEnabled(false); },
         [](FishIndexTest&, Fish& f) { f.Catched(); }},
        {"caught", [](FishIndexTest&, Fish& f) { f.Catched(); }},
        {"swim started again", [](FishIndexTest&, Fish& f) { f.StartSwim(); }},
        {"factory moved up to the hook",
         [](FishIndexTest& t, Fish&) { t.factory().transform()->SetPosition({0, 45, 0}); }},
        {"factory tilted, halving the heights",
         [](FishIndexTest& t, Fish&) { t.factory().transform()->SetLocalEulerAngles({60, 0, 0}); }},
        {"factory squashed", [](FishIndexTest& t, Fish&) { t.factory().transform()->SetLocalScale({1, 0.5f, 1}); }},
        {"hung under an object by the hook, local values kept",
         [](FishIndexTest& t, Fish& f) {
             engine::GameObject* carrier = t.harness.scene().CreateObject("Carrier");
             carrier->transform().SetPosition({0, t.HookY() + 5 - f.transform()->localPosition().y, 0});
             f.transform()->SetParent(&carrier->transform(), false);
         }},
        {"its holder moved to the hook",
         [](FishIndexTest& t, Fish& f) {
             engine::GameObject* carrier = t.harness.scene().CreateObject("Carrier");
             f.transform()->SetParent(&carrier->transform(), true);
             t.harness.Step(1);
             carrier->transform().SetPosition({0, t.HookY() - f.transform()->localPosition().y + 3, 0});
         }},
        {"hook jumped to it", [](FishIndexTest& t, Fish& f) { t.SetHook(0, f.transform()->localPosition().y); }},
        {"gone", [](FishIndexTest&, Fish& f) { engine::GameObject::Destroy(f.gameObject()); }},
    };
    for (const Change& c : changes) {
        const std::vector<std::vector<float>> full = Run(true, c);
        const std::vector<std::vector<float>> indexed = Run(false, c);
        EXPECT_EQ(FirstDifference(indexed, full), "") << c.what;
    }
}

TEST_F(FishIndexTest, OnlyFishNearTheHookOrBusyAreVisitedOnceTheColumnSettles) {
    SkillData::Instance().SetDeeplevel(26);
    SetHook(0, -20);
    Cast();
    SetHook(0, -100);
    harness.Step(3);
    int near = 0;
    for (const engine::Ref<Fish>& ref : factory().fishes) {
        if (std::fabs(ref->transform()->position().y - HookY()) < Fish::kViewDistance) ++near;
    }
    const FishIndex& index = factory().Index();
    ASSERT_GT(factory().fishes.size(), 40u);
    EXPECT_EQ(index.size(), factory().fishes.size());
    EXPECT_EQ(static_cast<int>(index.AwakeCount()), near);
    EXPECT_EQ(index.SleepingCount() + index.AwakeCount(), factory().fishes.size());
}

} // namespace
