// A hint keeps the scene's buttons and labels between frames; every change of which of them
// are there must reach its placing, which is checked against a hint that looks them up again.
#include "tests/game/screens/ScreenScene.h"

#include "game/ui/screens/GuideHint.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <functional>
#include <ostream>

namespace screentest {
namespace {

using namespace game;

/// A new player's first hint on the main screen, and an object lying where its words are.
class GuideHintFixture : public ScreenScene {
protected:
    void SetUp() override {
        ScreenScene::SetUp();
        h.store().DeleteAll();
        h.Restart();
        h.StepSeconds(0.5f);
        engine::GameObject* shown = h.scene().Find("startGame");
        ASSERT_TRUE(shown && shown->activeInHierarchy());
        hint = shown->GetComponent<GuideHint>();
        ASSERT_NE(hint, nullptr);
        // In the main screen, over the words as they sit now.
        blocker = h.scene().CreateObject("blocker");
        blocker->transform().SetParent(&h.scene().Find("MainScreen")->transform(), false);
        engine::RectTransform* rect = engine::RectTransform::Of(blocker);
        const engine::Rect words = engine::RectTransform::Of(hint->bubble.get())->ScreenRect();
        engine::Vector2 lo;
        engine::Vector2 hi;
        engine::RectTransform* parent = rect->parentRect();
        ASSERT_TRUE(parent->ScreenPointToLocal({words.x, words.y}, lo));
        ASSERT_TRUE(parent->ScreenPointToLocal({words.xMax(), words.yMax()}, hi));
        rect->Place({0.5f, 0.5f}, hi - lo, (lo + hi) * 0.5f - parent->rect().center());
        blocker->SetActive(false);
        h.Step(2);
    }
    void TearDown() override { GuideHint::SetKeepFound(true); }

    engine::Vector2 Words() const { return engine::RectTransform::Of(hint->bubble.get())->anchoredPosition; }
    /// Steps a frame and checks the words sit where a placing that looks the lists up afresh,
    /// in the very same state, puts them; gives their place.
    engine::Vector2 StepAndCompareWithAFreshLook() {
        h.Step();
        const engine::Vector2 kept = Words();
        GuideHint::SetKeepFound(false);
        hint->LateUpdate();
        GuideHint::SetKeepFound(true);
        const engine::Vector2 fresh = Words();
        EXPECT_EQ(kept.x, fresh.x);
        EXPECT_EQ(kept.y, fresh.y);
        return kept;
    }

    GuideHint* hint = nullptr;
    engine::GameObject* blocker = nullptr;
};

struct FoundCase {
    const char* name;
    std::function<void(engine::GameObject* blocker)> change;
    bool wordsMove;
};

void PrintTo(const FoundCase& c, std::ostream* os) { *os << c.name; }

class GuideHintFoundTest : public GuideHintFixture, public ::testing::WithParamInterface<FoundCase> {};

TEST_P(GuideHintFoundTest, WhatTheSceneHoldsNowIsWhatTheWordsAvoid) {
    const FoundCase& c = GetParam();
    const engine::Vector2 before = Words();
    c.change(blocker);
    const engine::Vector2 kept = StepAndCompareWithAFreshLook();
    EXPECT_EQ(kept != before, c.wordsMove) << "the case does not test what it names";
}

INSTANTIATE_TEST_SUITE_P(
    Changes, GuideHintFoundTest,
    ::testing::Values(
        FoundCase{"Nothing", [](engine::GameObject*) {}, false},
        FoundCase{"ButtonShown",
                  [](engine::GameObject* b) {
                      b->AddComponent<engine::Image>();
                      b->AddComponent<engine::Button>();
                      b->SetActive(true);
                  },
                  true},
        FoundCase{"LabelShown",
                  [](engine::GameObject* b) {
                      b->AddComponent<engine::Text>()->text = "words";
                      b->SetActive(true);
                  },
                  true},
        FoundCase{"ButtonAddedToAShownObject",
                  [](engine::GameObject* b) {
                      b->SetActive(true);
                      b->AddComponent<engine::Image>();
                      b->AddComponent<engine::Button>();
                  },
                  true},
        FoundCase{"DisabledButtonShown",
                  [](engine::GameObject* b) {
                      b->AddComponent<engine::Image>();
                      b->AddComponent<engine::Button>()->SetEnabled(false);
                      b->SetActive(true);
                  },
                  false}),
    [](const ::testing::TestParamInfo<FoundCase>& info) { return std::string(info.param.name); });

// The kept lists let go of what leaves: a button shown, then taken away in one of the ways a
// button stops being found, leaves the words where a fresh look puts them.
struct GoneCase {
    const char* name;
    std::function<void(engine::GameObject* blocker, engine::Button* button)> change;
};

void PrintTo(const GoneCase& c, std::ostream* os) { *os << c.name; }

class GuideHintGoneTest : public GuideHintFixture, public ::testing::WithParamInterface<GoneCase> {};

TEST_P(GuideHintGoneTest, WhatLeftTheSceneNoLongerPushesTheWords) {
    blocker->AddComponent<engine::Image>();
    engine::Button* button = blocker->AddComponent<engine::Button>();
    blocker->SetActive(true);
    h.Step();
    const engine::Vector2 pushed = Words();
    GetParam().change(blocker, button);
    const engine::Vector2 kept = StepAndCompareWithAFreshLook();
    EXPECT_NE(kept, pushed) << "the case does not test what it names";
}

INSTANTIATE_TEST_SUITE_P(
    Changes, GuideHintGoneTest,
    ::testing::Values(GoneCase{"Hidden", [](engine::GameObject* b, engine::Button*) { b->SetActive(false); }},
                      GoneCase{"Disabled", [](engine::GameObject*, engine::Button* button) { button->SetEnabled(false); }},
                      GoneCase{"ButtonDestroyed",
                               [](engine::GameObject* b, engine::Button* button) { b->DestroyComponent(button); }},
                      GoneCase{"ObjectDestroyed",
                               [](engine::GameObject* b, engine::Button*) { engine::GameObject::Destroy(b); }}),
    [](const ::testing::TestParamInfo<GoneCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace screentest
