#include "tests/game/screens/ScreenScene.h"

#include "game/data/SkillData.h"
#include "game/hook/Hook.h"

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Rect.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <cmath>
#include <string>
#include <vector>

namespace screentest {
namespace {

using namespace game;

// What must stay in view around the hook: its catch fans out about this far (metres), and
// the water above it up to the top of the screen is where the next fish come from.
constexpr float kCatchReach = 1.6f;

struct Aspect {
    const char* name;
    int width;
    int height;
};

class InRoundLayout : public ScreenScene, public ::testing::WithParamInterface<Aspect> {
protected:
    void SetUp() override {
        ScreenScene::SetUp();
        engine::Screen::width = GetParam().width;
        engine::Screen::height = GetParam().height;
        SkillData::Instance().SetDeeplevel(6);
        h.Step(2);
    }

    /// The screen box of the hook with its catch and the water above it, in pixels.
    engine::Rect HookBand() const {
        const engine::Camera* camera = engine::Camera::main();
        const engine::Vector3 at = camera->WorldToScreenPoint(Hook::HookTransform->position());
        const float reach = kCatchReach * camera->pixelsPerUnit();
        return {at.x - reach, at.y - reach, 2 * reach, float(GetParam().height) - (at.y - reach)};
    }

    /// Every drawn part of the in-round display that covers `band`.
    std::vector<std::string> Covering(const engine::Rect& band) {
        std::vector<engine::Graphic*> graphics;
        h.scene().Find("Gaming")->GetComponentsInChildren(graphics);
        std::vector<std::string> hits;
        for (const engine::Graphic* g : graphics) {
            if (!g->gameObject()->activeInHierarchy()) continue;
            if (engine::RectTransform::Of(g->gameObject())->ScreenRect().Overlaps(band))
                hits.push_back(g->gameObject()->name());
        }
        return hits;
    }

    void ExpectClear(const char* when) {
        const std::vector<std::string> hits = Covering(HookBand());
        EXPECT_TRUE(hits.empty()) << when << ": " << hits.front() << " covers the hook or the water above it";
    }
};

TEST_P(InRoundLayout, TheDisplayLeavesTheHookItsCatchAndTheWaterAboveInViewAndTheCountOnScreen) {
    mc().StartHook();
    ASSERT_TRUE(h.StepUntil([] { return state() == GameState::GoFishing; }, 10));
    h.StepSeconds(1);
    ExpectClear("sinking");
    ASSERT_TRUE(h.StepUntil([] { return state() == GameState::Fishing; }, 60));
    // Steered to each edge and back through the middle.
    for (float x : {0.02f, 0.98f, 0.5f}) {
        h.PointerDown({GetParam().width * 0.5f, GetParam().height * 0.5f});
        h.Step();
        h.PointerMove({GetParam().width * x, GetParam().height * 0.5f});
        h.StepSeconds(0.6f);
        h.PointerUp({GetParam().width * x, GetParam().height * 0.5f});
        ExpectClear(("steered to " + std::to_string(x)).c_str());
    }
    const engine::Rect screen{0, 0, float(GetParam().width), float(GetParam().height)};
    const engine::Rect count = engine::RectTransform::Of(h.scene().Find("fishNum"))->ScreenRect();
    EXPECT_TRUE(screen.Contains({count.x, count.y}) && screen.Contains({count.xMax(), count.yMax()}))
        << "the count is off screen";

    mc().EnterCreazy();
    h.Step(2);
    ExpectClear("in the frenzy");
    EXPECT_TRUE(Active("frenzyText"));
}

INSTANTIATE_TEST_SUITE_P(Phones, InRoundLayout,
                         ::testing::Values(Aspect{"Reference", 1080, 1920}, Aspect{"Ratio9x19_5", 1080, 2340},
                                           Aspect{"Ratio3x4", 1440, 1920}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace screentest
