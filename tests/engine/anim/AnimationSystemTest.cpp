#include "TestSkeleton.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Four skeletons s0..s3 (s3 under "holder") and a fifth, s4, disabled, in the animation
// list in the order s0, s1, s2, s4, s3; three animators a0..a2, a2 under "holder". Which of them the step
// advances is kept between frames; after each kind of change the step must advance exactly those a walk over
// every one would.
struct World {
    World() {
        scene.AddSystem(FramePhase::Animation, &animation);
        // Made first and left unattached: dropping it moves the last skeleton into its place.
        loose = std::make_unique<SkeletonAnimation>();
        holder = scene.CreateObject("holder");
        // s3 is made last, so it is the one that moves.
        skeletons.resize(5);
        for (int i : {0, 1, 2, 4, 3}) {
            GameObject* o =
                scene.CreateObject("s" + std::to_string(i), i == 3 ? &holder->transform() : nullptr);
            SkeletonAnimation* s = o->AddComponent<SkeletonAnimation>(data.get());
            s->SetAnimation(0, "swing", true);
            skeletons[static_cast<std::size_t>(i)] = s;
        }
        skeletons[4]->SetEnabled(false);
        controller.AddClip("count", 1, true)
            .Float("", [this](GameObject& o, float) { ++posed[o.name()]; }, {{0, 0}, {1, 1}});
        controller.AddState("Count", "count");
        for (int i = 0; i < 3; ++i) {
            GameObject* o =
                scene.CreateObject("a" + std::to_string(i), i == 2 ? &holder->transform() : nullptr);
            animators.push_back(o->AddComponent<Animator>(&controller));
        }
    }
    ~World() { scene.Clear(); }

    // The names advanced by `run` (a frame unless given).
    std::vector<std::string> Advanced(const std::function<void()>& run) {
        std::vector<float> times;
        for (const Ref<SkeletonAnimation>& s : skeletons) {
            times.push_back(s.get() ? s->animationState().GetCurrent(0)->trackTime : 0);
        }
        std::vector<float> animatorTimes;
        for (std::size_t i = 0; i < animators.size(); ++i) animatorTimes.push_back(AnimatorTime(i));
        posed.clear();
        if (run) {
            run();
        } else {
            scene.Frame(0.25f);
        }
        std::vector<std::string> names;
        for (std::size_t i = 0; i < skeletons.size(); ++i) {
            SkeletonAnimation* s = skeletons[i].get();
            if (s && s->animationState().GetCurrent(0)->trackTime != times[i])
                names.push_back("s" + std::to_string(i));
        }
        for (std::size_t i = 0; i < animators.size(); ++i) {
            // Posed, or its time moved (an animator switched off stops before posing).
            const std::string name = "a" + std::to_string(i);
            if (posed[name] > 0 || AnimatorTime(i) != animatorTimes[i]) names.push_back(name);
        }
        return names;
    }
    float AnimatorTime(std::size_t i) const {
        return animators[i]->GetCurrentAnimatorStateInfo(0).normalizedTime;
    }
    // `who`'s next step ends a pass of its loop, and its notice does `then`.
    void AtTheEndOfAPass(int who, std::function<void()> then) {
        SkeletonAnimation* s = skeletons[static_cast<std::size_t>(who)].get();
        s->animationState().GetCurrent(0)->trackTime = 0.9f;
        s->animationState().AddCompleteListener([then](const TrackEntry&) { then(); });
    }

    std::unique_ptr<SkeletonData> data = anim_fixtures::MakeTestSkeleton();
    Scene scene;
    AnimationSystem animation;
    AnimatorController controller;
    std::unique_ptr<SkeletonAnimation> loose;
    GameObject* holder = nullptr;
    std::vector<Ref<SkeletonAnimation>> skeletons;
    std::vector<Animator*> animators;
    std::map<std::string, int> posed;
};

using Names = std::vector<std::string>;

TEST(AnimationSystemTest, EveryChangeOfWhoTakesPartIsNoticed) {
    struct Case {
        const char* name;
        std::function<void(World&)> change;
        Names advanced;
        std::function<void(World&)> run = nullptr;
    };
    const Names all = {"s0", "s1", "s2", "s3", "a0", "a1", "a2"};
    const Names withS4 = {"s0", "s1", "s2", "s3", "s4", "a0", "a1", "a2"};
    const std::vector<Case> cases = {
        {"nothing changed", [](World&) {}, all},
        {"a skeleton disabled",
         [](World& w) { w.skeletons[2]->SetEnabled(false); },
         {"s0", "s1", "s3", "a0", "a1", "a2"}},
        {"an animator's object switched off",
         [](World& w) { w.animators[1]->gameObject()->SetActive(false); },
         {"s0", "s1", "s2", "s3", "a0", "a2"}},
        {"their holder switched off",
         [](World& w) { w.holder->SetActive(false); },
         {"s0", "s1", "s2", "a0", "a1"}},
        {"one enabled", [](World& w) { w.skeletons[4]->SetEnabled(true); }, withS4},
        // The step alone: the skeleton is gone after the frame.
        {"a skeleton destroyed",
         [](World& w) { GameObject::Destroy(w.skeletons[1]->gameObject()); },
         {"s0", "s2", "s3", "a0", "a1", "a2"},
         [](World& w) { w.animation.Step(w.scene, 0.25f, 0.25f); }},
        {"another skeleton moved into the place of one dropped, and one made",
         [](World& w) {
             w.loose.reset();
             w.loose = std::make_unique<SkeletonAnimation>();
         },
         all},
        {"a notice disables a later skeleton",
         [](World& w) { w.AtTheEndOfAPass(0, [&w] { w.skeletons[2]->SetEnabled(false); }); },
         {"s0", "s1", "s3", "a0", "a1", "a2"}},
        {"a notice enables a later skeleton",
         [](World& w) { w.AtTheEndOfAPass(1, [&w] { w.skeletons[4]->SetEnabled(true); }); }, withS4},
        {"the last one's notice enables one after it",
         [](World& w) {
             // s4 comes after s2 and before s3 in the list: with s3 off, s2 is the last.
             w.skeletons[3]->SetEnabled(false);
             w.AtTheEndOfAPass(2, [&w] { w.skeletons[4]->SetEnabled(true); });
         },
         {"s0", "s1", "s2", "s4", "a0", "a1", "a2"}},
        {"a notice switches an animator on",
         [](World& w) {
             w.animators[1]->SetEnabled(false);
             w.scene.Frame(0.25f);
             w.AtTheEndOfAPass(0, [&w] { w.animators[1]->SetEnabled(true); });
         },
         all},
        {"the step run for another scene",
         [](World&) {},
         {},
         [](World& w) {
             Scene other;
             w.animation.Step(other, 0.25f, 0.25f);
             w.scene.MakeActive();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Time::Reset();
        World w;
        // Two frames settle who takes part.
        w.scene.Frame(0.25f);
        w.scene.Frame(0.25f);
        c.change(w);
        std::function<void()> run;
        if (c.run) run = [&] { c.run(w); };
        EXPECT_EQ(w.Advanced(run), c.advanced);
        EXPECT_EQ(w.Advanced(nullptr), c.advanced.empty() ? all : c.advanced) << "the frame after";
    }
    Time::Reset();
}

TEST(AnimationSystemAloneTest, ASkeletonMadeWithoutADescriptionJoinsTheListAndLeavesIt) {
    const std::size_t before = SkeletonAnimation::All().size();
    {
        SkeletonAnimation plain;
        EXPECT_EQ(SkeletonAnimation::All().size(), before + 1);
        EXPECT_EQ(SkeletonAnimation::All().back(), &plain);
        EXPECT_FALSE(plain.valid());
    }
    EXPECT_EQ(SkeletonAnimation::All().size(), before);
}

} // namespace
