/*
 * Checks what a canvas answers about being nested once the tree around it has changed, and which
 * root canvases a scene lists, in which order. Each nesting case starts from the same small scene,
 * changes parents or canvases and asks again, so an answer kept from before the change fails it.
 * The order test reads the lists of two live scenes in turn, to show that they do not mix.
 */
#include "UiTestScene.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace {

using namespace engine;
using uitest::UiScene;

// A canvas C under a plain panel P of the scene's canvas, and a spare root object R with no
// RectTransform; whether C is nested is asked once before the change, so it is remembered.
struct NestingScene {
    // Members are initialised in this order, so ui has to come before the objects made in its
    // scene, and p before c, which is made its child.
    UiScene ui;
    RectTransform* p = ui.Rect("P", {0.5f, 0.5f}, {400, 400});
    GameObject* r = ui.scene().CreateObject("R");
    RectTransform* c = ui.Rect("C", {0.5f, 0.5f}, {100, 100}, {}, p);
    Canvas* canvas = c->gameObject()->AddComponent<Canvas>();

    NestingScene() { ui.harness->Step(); }
};

struct NestingCase {
    const char* change;
    std::function<void(NestingScene&)> apply;
    bool nested;
};

// GoogleTest finds this overload by argument-dependent lookup; without it a failing case would be
// printed as raw bytes.
void PrintTo(const NestingCase& c, std::ostream* os) { *os << c.change; }

class CanvasNestingTest : public ::testing::TestWithParam<NestingCase> {};

TEST_P(CanvasNestingTest, TheRememberedAnswerFollowsTheTree) {
    NestingScene s;
    ASSERT_TRUE(s.canvas->isNested());
    GetParam().apply(s);
    EXPECT_EQ(s.canvas->isNested(), GetParam().nested);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, CanvasNestingTest,
    ::testing::Values(
        NestingCase{"MovedToTheRoot", [](NestingScene& s) { s.c->transform()->SetParent(nullptr); }, false},
        NestingCase{"MovedUnderAPlainRoot", [](NestingScene& s) { s.c->transform()->SetParent(&s.r->transform()); },
                    false},
        NestingCase{"OuterCanvasDestroyed",
                    [](NestingScene& s) {
                        s.ui.canvasObject->DestroyComponent(s.ui.canvas);
                        // The answer is read a frame after the destruction here, whereas the last
                        // case below asks without a step.
                        s.ui.harness->Step();
                    },
                    false},
        NestingCase{"MovedUnderAPlainRootThenACanvasAddedThere",
                    [](NestingScene& s) {
                        // C is asked again once it is under R, so it now remembers that it is not
                        // nested. The canvas added to R must overturn that although C itself does
                        // not move.
                        s.c->transform()->SetParent(&s.r->transform());
                        (void)s.canvas->isNested();
                        s.r->AddComponent<Canvas>();
                    },
                    true},
        NestingCase{"CanvasOnAnInactivePlainParent",
                    [](NestingScene& s) {
                        // R is inactive before C comes under it, so the canvas added there sits on
                        // an inactive object and still has to count.
                        s.r->SetActive(false);
                        s.c->transform()->SetParent(&s.r->transform());
                        (void)s.canvas->isNested();
                        s.r->AddComponent<Canvas>();
                    },
                    true},
        NestingCase{"ThatCanvasDestroyed",
                    [](NestingScene& s) {
                        s.r->SetActive(false);
                        s.c->transform()->SetParent(&s.r->transform());
                        Canvas* outer = s.r->AddComponent<Canvas>();
                        (void)s.canvas->isNested();
                        // C was last asked while this canvas was above it, so the destruction has
                        // to drop that answer at once.
                        s.r->DestroyComponent(outer);
                    },
                    false}));

} // namespace

namespace {

using namespace engine;
using uitest::UiScene;

// Two scenes alive at once: each one's root canvases are its own, whatever order the canvases
// were enabled in, and one turned off and on again comes back to its own scene.
TEST(RootCanvasOrderTest, EachSceneListsOnlyItsOwnCanvases) {
    UiScene first;
    UiScene second;
    Canvas* top = first.scene().CreateObject("Top")->AddComponent<Canvas>();
    top->sortingOrder = 3;
    second.harness->Step();
    first.harness->Step();
    // Handed to each call with the last result still in it, so the expected lists also show that a
    // call replaces the contents.
    std::vector<Canvas*> order;
    Canvas::RootCanvasesInOrder(first.scene(), order);
    EXPECT_EQ(order, (std::vector<Canvas*>{first.canvas, top}));
    Canvas::RootCanvasesInOrder(second.scene(), order);
    EXPECT_EQ(order, (std::vector<Canvas*>{second.canvas}));

    first.canvas->SetEnabled(false);
    Canvas::RootCanvasesInOrder(first.scene(), order);
    EXPECT_EQ(order, (std::vector<Canvas*>{top}));
    first.canvas->SetEnabled(true);
    Canvas::RootCanvasesInOrder(first.scene(), order);
    // Enabled last, yet listed first again: the order does not follow the order of enabling.
    EXPECT_EQ(order, (std::vector<Canvas*>{first.canvas, top}));
    Canvas::RootCanvasesInOrder(second.scene(), order);
    EXPECT_EQ(order, (std::vector<Canvas*>{second.canvas}));
}

} // namespace
