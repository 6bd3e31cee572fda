/*
 * Builds small trees of rectangles under a test canvas, gives them layout groups, layout elements
 * or fitters, and checks the rectangles that come out. Most cases make a group, add children and
 * read them back through a helper that forces a rebuild first; cases about the frame's own pass
 * step the harness and read screen rectangles. The later parameterized cases change or add
 * something after a layout has settled and require the next pass to notice. Screen positions are
 * worked out for a 1080 x 1920 screen, centre (540, 960).
 */
#include "UiTestScene.h"

#include "engine/core/Screen.h"

#include "engine/render/Renderer.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace engine;
using uitest::UiScene;

// A 1000 x 600 group in the middle of the reference screen, its own space from -500..500,
// -300..300. Children positions are read in the group's space.
class LayoutTest : public ::testing::Test {
protected:
    // Has to come before Child, which parents to whatever group holds at that moment. Nothing is
    // laid out here, so a test can set the returned component's fields first.
    template <class G> G* MakeGroup() {
        group = ui.Rect("group", {0.5f, 0.5f}, {1000, 600});
        return group->gameObject()->AddComponent<G>();
    }
    // Starts out centred on the group, so a child the layout overlooks stays in the middle and
    // fails the edge checks. The vector keeps creation order, which is what the tests index by.
    RectTransform* Child(Vector2 size) {
        RectTransform* c = ui.Rect("c" + std::to_string(children.size()), {0.5f, 0.5f}, size, {}, group);
        children.push_back(c);
        return c;
    }
    // A child's rectangle in the group's space.
    Rect InGroup(RectTransform* c) {
        // Rebuilding on every read takes in a field changed since the last one. It starts at the
        // root so that whatever lies above the group takes part too.
        LayoutRebuilder::ForceRebuildLayoutImmediate(ui.root());
        Vector2 p = c->LocalPosition();
        Rect r = c->rect();
        // LocalPosition is where the pivot lies and rect() is measured from the pivot, so their
        // sum is the lower left corner. A 100 x 50 child with a centred pivot at (-440, 245) has
        // rect (-50, -25, 100, 50) and gives (-490, 220), top edge 270.
        return {p.x + r.x, p.y + r.y, r.width, r.height};
    }

    UiScene ui;
    RectTransform* group = nullptr;
    std::vector<RectTransform*> children;
};

TEST_F(LayoutTest, VerticalStacksFromTheTopWithPaddingAndSpacing) {
    auto* v = MakeGroup<VerticalLayoutGroup>();
    // The four sides differ so that a mix-up shows: the first number is the left inset (10) and
    // the third the top one (30), as the expectations read them.
    v->padding = {10, 20, 30, 40};
    v->spacing = 5;
    v->childForceExpandHeight = false;
    v->childForceExpandWidth = false;
    for (int i = 0; i < 3; ++i) Child({100, 50});
    EXPECT_EQ(InGroup(children[0]).yMax(), 300 - 30);
    EXPECT_EQ(InGroup(children[1]).yMax(), 300 - 30 - 50 - 5);
    EXPECT_EQ(InGroup(children[2]).yMax(), 300 - 30 - 2 * 55);
    EXPECT_EQ(InGroup(children[0]).x, -500 + 10);
}

struct AlignCase {
    TextAnchor anchor;
    float x;    // left edge of the row of children, group space
    float yTop; // top edge
};

class HorizontalAlignmentTest : public LayoutTest, public ::testing::WithParamInterface<AlignCase> {};

TEST_P(HorizontalAlignmentTest, ChildrenSitWhereTheAlignmentSays) {
    auto* h = MakeGroup<HorizontalLayoutGroup>();
    h->padding = {10, 10, 10, 10};
    h->spacing = 20;
    h->childForceExpandWidth = false;
    h->childForceExpandHeight = false;
    h->childAlignment = GetParam().anchor;
    Child({100, 40});
    Child({200, 40});
    // Centred, the row runs from -160 to 160 and its 40 high children from -20 to 20, so the
    // second child starts at -40. At the lower right the row starts at 490 - 320 = 170 and its top
    // is -290 + 40 = -250.
    Rect first = InGroup(children[0]);
    Rect second = InGroup(children[1]);
    EXPECT_FLOAT_EQ(first.x, GetParam().x);
    EXPECT_FLOAT_EQ(second.x, GetParam().x + 100 + 20);
    EXPECT_FLOAT_EQ(first.yMax(), GetParam().yTop);
}

// The row is 320 wide, inside 980 x 580 of padded space.
INSTANTIATE_TEST_SUITE_P(Anchors, HorizontalAlignmentTest,
                         ::testing::Values(AlignCase{TextAnchor::UpperLeft, -490, 290},
                                           AlignCase{TextAnchor::MiddleCenter, -160, 20},
                                           AlignCase{TextAnchor::LowerRight, 490 - 320, -290 + 40}));

TEST_F(LayoutTest, ControlledSizesShareTheSpaceByFlexibility) {
    auto* h = MakeGroup<HorizontalLayoutGroup>();
    h->childControlWidth = true;
    h->childControlHeight = true;
    h->childForceExpandWidth = false;
    h->spacing = 10;
    Child({0, 0});
    Child({0, 0});
    auto* fixed = children[0]->gameObject()->AddComponent<LayoutElement>();
    fixed->preferredWidth = 200;
    auto* grow = children[1]->gameObject()->AddComponent<LayoutElement>();
    grow->preferredWidth = 100;
    // The only flexible child takes all that the preferred sizes leave over: 1000 - 10 - 200 - 100
    // = 690, which on top of its own 100 makes 790.
    grow->flexibleWidth = 1;
    Rect a = InGroup(children[0]);
    Rect b = InGroup(children[1]);
    EXPECT_FLOAT_EQ(a.width, 200);
    EXPECT_FLOAT_EQ(b.width, 1000 - 200 - 10);
    EXPECT_FLOAT_EQ(a.height, 600);
}

TEST_F(LayoutTest, ControlledSizesShrinkTowardsTheirMinimum) {
    auto* h = MakeGroup<HorizontalLayoutGroup>();
    h->childControlWidth = true;
    h->childForceExpandWidth = false;
    for (int i = 0; i < 2; ++i) {
        auto* le = Child({0, 50})->gameObject()->AddComponent<LayoutElement>();
        // When the preferred sizes do not fit, each child gets its minimum plus the same share of
        // the way to its preferred size: (1000 - 400) / (1600 - 400) = 0.5, so 200 + 0.5 * 600 =
        // 500.
        le->minWidth = 200;
        le->preferredWidth = 800;
    }
    // 1000 available between 400 (minimum) and 1600 (preferred): half way.
    EXPECT_FLOAT_EQ(InGroup(children[0]).width, 500);
    EXPECT_FLOAT_EQ(InGroup(children[1]).x, 0);
}

TEST_F(LayoutTest, InactiveAndIgnoredChildrenTakeNoPlace) {
    auto* v = MakeGroup<VerticalLayoutGroup>();
    v->childForceExpandHeight = false;
    Child({100, 50});
    Child({100, 50});
    Child({100, 50});
    // Both children left out stand before the one checked, so counting either would push it at
    // least 50 down from the top edge.
    children[0]->gameObject()->SetActive(false);
    children[1]->gameObject()->AddComponent<LayoutElement>()->ignoreLayout = true;
    EXPECT_EQ(InGroup(children[2]).yMax(), 300);
}

TEST_F(LayoutTest, GridFillsRowsFromTheCorner) {
    auto* g = MakeGroup<GridLayoutGroup>();
    g->cellSize = {100, 80};
    g->spacing = {10, 20};
    g->padding = {5, 5, 5, 5};
    g->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    g->constraintCount = 3;
    for (int i = 0; i < 5; ++i) Child({1, 1});
    Rect c0 = InGroup(children[0]);
    Rect c2 = InGroup(children[2]);
    // Steps are cell plus gap, 110 across and 100 down. The third child is two steps in, at -275;
    // with three columns the fourth wraps to the second row, back at -495 with its top at 195.
    Rect c3 = InGroup(children[3]);
    EXPECT_FLOAT_EQ(c0.x, -495);
    EXPECT_FLOAT_EQ(c0.yMax(), 295);
    EXPECT_FLOAT_EQ(c0.width, 100);
    EXPECT_FLOAT_EQ(c2.x, -495 + 220);
    EXPECT_FLOAT_EQ(c3.x, -495);
    EXPECT_FLOAT_EQ(c3.yMax(), 295 - 100);

    // The order is mirrored inside the same three-column block, so the first child takes the place
    // the third had, -275. The block does not move to the group's right edge.
    g->startCorner = GridLayoutGroup::Corner::UpperRight;
    EXPECT_FLOAT_EQ(InGroup(children[0]).x, -495 + 220);
}

TEST_F(LayoutTest, FlexibleGridFitsAsManyColumnsAsTheWidthAllows) {
    auto* g = MakeGroup<GridLayoutGroup>();
    g->cellSize = {300, 100};
    // The width is used up to the last unit, which tests the boundary: a column count that wanted
    // room to spare would stop at two and put the third child at -500.
    g->spacing = {50, 0};
    for (int i = 0; i < 4; ++i) Child({1, 1});
    // 1000 wide: three cells of 300 with 50 between (1000 exactly) per row.
    EXPECT_FLOAT_EQ(InGroup(children[2]).x, -500 + 700);
    EXPECT_FLOAT_EQ(InGroup(children[3]).x, -500);
}

TEST_F(LayoutTest, ContentSizeFitterGrowsAListWithItsEntries) {
    auto* v = MakeGroup<VerticalLayoutGroup>();
    v->spacing = 10;
    v->padding = {0, 0, 20, 20};
    v->childForceExpandHeight = false;
    auto* fit = group->gameObject()->AddComponent<ContentSizeFitter>();
    // The fitter shares the object with the group and writes the height the group asks for as the
    // object's own, in place of the 600 it was made with.
    fit->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    for (int i = 0; i < 4; ++i) Child({100, 50});
    LayoutRebuilder::ForceRebuildLayoutImmediate(ui.root());
    EXPECT_FLOAT_EQ(group->rect().height, 20 + 4 * 50 + 3 * 10 + 20);
    Child({100, 50});
    // Rebuilding from the group alone is enough, since the fitter sits on it. The fifth entry adds
    // 50 and one more gap: 270 becomes 330.
    LayoutRebuilder::ForceRebuildLayoutImmediate(group);
    EXPECT_FLOAT_EQ(group->rect().height, 20 + 5 * 50 + 4 * 10 + 20);
}

TEST_F(LayoutTest, NestedGroupsReportTheirNeedsUpwards) {
    auto* v = MakeGroup<VerticalLayoutGroup>();
    v->childControlHeight = true;
    v->childForceExpandHeight = false;
    auto* fit = group->gameObject()->AddComponent<ContentSizeFitter>();
    fit->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    RectTransform* row = Child({1000, 0});
    auto* h = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
    // The row asks for its tallest child plus top and bottom padding, 70 + 5 + 5 = 80. The cell
    // has no layout element and its height is not controlled, so its own 70 counts.
    h->padding = {0, 0, 5, 5};
    h->childForceExpandHeight = false;
    ui.Rect("cell", {0.5f, 0.5f}, {100, 70}, {}, row);
    // One rebuild has to carry the need up two levels, from the row to the column and its fitter,
    // for both heights to come out as 80.
    LayoutRebuilder::ForceRebuildLayoutImmediate(ui.root());
    EXPECT_FLOAT_EQ(row->rect().height, 80);
    EXPECT_FLOAT_EQ(group->rect().height, 80);
}

TEST_F(LayoutTest, FittedLabelTakesItsTextsSize) {
    Text* label = ui.Label("label", "Hello", {10, 10});
    label->fontSize = 40;
    auto* fit = label->gameObject()->AddComponent<ContentSizeFitter>();
    fit->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
    fit->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    LayoutRebuilder::ForceRebuildLayoutImmediate(ui.root());
    Vector2 expected = Renderer::Measure("Hello", 40);
    EXPECT_FLOAT_EQ(label->rectTransform()->rect().width, expected.x);
    EXPECT_FLOAT_EQ(label->rectTransform()->rect().height, expected.y);
}

TEST_F(LayoutTest, TheFramesLayoutPassRunsWithoutAnExplicitRebuild) {
    auto* v = MakeGroup<VerticalLayoutGroup>();
    v->childForceExpandHeight = false;
    Child({100, 50});
    Child({100, 50});
    // InGroup is not used here because it would force the very rebuild the test does without. The
    // group's top is at 960 + 300 = 1260, so the second child's is at 1210.
    ui.harness->Step();
    EXPECT_FLOAT_EQ(children[1]->ScreenRect().yMax(), 960 + 300 - 50);
}

TEST_F(LayoutTest, AGroupOnTheScreenCanvasFollowsTheScreenInTheSameFrame) {
    // The screen size is global, so a destructor puts it back, however the test body is left.
    struct ScreenBack {
        ~ScreenBack() { Screen::Reset(); }
    } back;
    auto* v = ui.canvasObject->AddComponent<VerticalLayoutGroup>();
    v->childControlWidth = true;
    v->childControlHeight = true;
    group = ui.root();
    Child({100, 50});
    Child({100, 50});
    ui.harness->Step();
    EXPECT_FLOAT_EQ(children[0]->rect().height, 960);
    Screen::height = 2400;
    // A single step must resize the canvas and lay the group out against the new size; a layout
    // that ran only before the resize would still give 960.
    ui.harness->Step();
    EXPECT_FLOAT_EQ(children[0]->rect().height, 1200);
    EXPECT_FLOAT_EQ(children[1]->rect().width, 1080);
    EXPECT_FLOAT_EQ(children[0]->ScreenRect().yMax(), 2400);
    EXPECT_FLOAT_EQ(children[1]->ScreenRect().y, 0);
}

// A group lays out again only when something it reads has changed, and then exactly as a
// group keeping nothing would. Each case lays a column out, changes one thing, lays it out
// again and compares every child with a layout made afresh.
using Kids = std::vector<RectTransform*>;

// The vector comes by reference so that a case can append a child, which is then compared too.
// firstTop speaks of the first active entry in that vector, not of the first sibling: in
// childAdded the new child is on top but last in the vector, and the old first child is checked at
// 300 - 60 - 10 = 230.
struct ChangeCase {
    const char* name;
    std::function<void(VerticalLayoutGroup*, RectTransform* group, Kids&, UiScene&)> change;
    float firstTop; // the first child's top edge after the change, group space
    friend void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.name; }
};

class LayoutChangeTest : public LayoutTest, public ::testing::WithParamInterface<ChangeCase> {
protected:
    // The column: three children, sizes set by the group from their layout elements.
    VerticalLayoutGroup* MakeColumn() {
        auto* v = MakeGroup<VerticalLayoutGroup>();
        v->childControlWidth = true;
        v->childControlHeight = true;
        v->childForceExpandHeight = false;
        v->spacing = 10;
        for (int i = 0; i < 3; ++i) {
            auto* le = Child({0, 0})->gameObject()->AddComponent<LayoutElement>();
            le->preferredHeight = 100;
        }
        return v;
    }
    // InGroup rebuilds for each child, so one call runs several passes. After the first nothing
    // has changed, and the rest must leave the rectangles as they are.
    std::vector<Rect> Placed() {
        std::vector<Rect> out;
        for (RectTransform* c : children) out.push_back(InGroup(c));
        return out;
    }
};

TEST_P(LayoutChangeTest, TheColumnFollowsTheChangeAsAFreshLayoutWould) {
    VerticalLayoutGroup* v = MakeColumn();
    // Lays the column out first so that the group has something to reuse. The count is read only
    // afterwards, or this first layout would be taken for a reaction to the change.
    Placed();
    const uint64_t before = v->layoutsDone();
    GetParam().change(v, group, children, ui);
    const std::vector<Rect> kept = Placed();
    EXPECT_GT(v->layoutsDone(), before) << "the change was not seen";
    // Makes the groups work everything out again, which gives the reference to compare with.
    LayoutGroup::SetAllDirty();
    const std::vector<Rect> fresh = Placed();
    ASSERT_EQ(kept.size(), fresh.size());
    for (std::size_t i = 0; i < kept.size(); ++i) {
        EXPECT_EQ(kept[i].x, fresh[i].x) << i;
        EXPECT_EQ(kept[i].y, fresh[i].y) << i;
        EXPECT_EQ(kept[i].width, fresh[i].width) << i;
        EXPECT_EQ(kept[i].height, fresh[i].height) << i;
    }
    // Passes over a hidden first child: in childHidden the second one has moved up and is the one
    // expected at 300.
    for (RectTransform* c : children) {
        if (c->gameObject()->activeSelf()) {
            EXPECT_FLOAT_EQ(InGroup(c).yMax(), GetParam().firstTop);
            break;
        }
    }
}

// Where 300 is expected the first active child stays at the top edge, and the count and the fresh
// layout do the real checking. Elsewhere it moves: a top padding of 40 gives 260, lower alignment
// sets the 320 high column on the bottom edge with its top at 20, and a group 800 high has its top
// at 400.
INSTANTIATE_TEST_SUITE_P(
    Changes, LayoutChangeTest,
    ::testing::Values(
        ChangeCase{"padding", [](VerticalLayoutGroup* v, RectTransform*, Kids&, UiScene&) { v->padding.top = 40; }, 300 - 40},
        ChangeCase{"alignment",
                   [](VerticalLayoutGroup* v, RectTransform*, Kids&, UiScene&) { v->childAlignment = TextAnchor::LowerLeft; },
                   -300 + 3 * 100 + 2 * 10},
        ChangeCase{"spacing", [](VerticalLayoutGroup* v, RectTransform*, Kids&, UiScene&) { v->spacing = 30; }, 300},
        ChangeCase{"control",
                   [](VerticalLayoutGroup* v, RectTransform*, Kids&, UiScene&) { v->childControlHeight = false; }, 300},
        ChangeCase{"groupSize", [](VerticalLayoutGroup*, RectTransform* g, Kids&, UiScene&) { g->sizeDelta = {g->sizeDelta->x, 800}; }, 400},
        ChangeCase{"childNeeds",
                   [](VerticalLayoutGroup*, RectTransform*, Kids& c, UiScene&) {
                       c[0]->gameObject()->GetComponent<LayoutElement>()->preferredHeight = 150;
                   },
                   300},
        ChangeCase{"childHidden",
                   [](VerticalLayoutGroup*, RectTransform*, Kids& c, UiScene&) { c[0]->gameObject()->SetActive(false); }, 300},
        ChangeCase{"childIgnored",
                   [](VerticalLayoutGroup*, RectTransform*, Kids& c, UiScene&) {
                       c[1]->gameObject()->GetComponent<LayoutElement>()->ignoreLayout = true;
                   },
                   300},
        ChangeCase{"childAdded",
                   [](VerticalLayoutGroup*, RectTransform* g, Kids& c, UiScene& ui) {
                       RectTransform* extra = ui.Rect("extra", {0.5f, 0.5f}, {0, 0}, {}, g);
                       extra->gameObject()->AddComponent<LayoutElement>()->preferredHeight = 60;
                       extra->transform()->SetSiblingIndex(0);
                       c.push_back(extra);
                   },
                   300 - 60 - 10},
        ChangeCase{"childMovedAside",
                   [](VerticalLayoutGroup*, RectTransform*, Kids& c, UiScene&) { c[2]->anchoredPosition = {50, 50}; }, 300},
        ChangeCase{"childResizedAside", [](VerticalLayoutGroup*, RectTransform*, Kids& c, UiScene&) { c[1]->sizeDelta = {10, c[1]->sizeDelta->y}; },
                   300},
        ChangeCase{"childPivot", [](VerticalLayoutGroup*, RectTransform*, Kids& c, UiScene&) { c[0]->pivot = {0, 0}; }, 300}),
    [](const ::testing::TestParamInfo<ChangeCase>& info) { return std::string(info.param.name); });

TEST_F(LayoutTest, AnUnchangedGroupLeavesItsChildrenAlone) {
    auto* v = MakeGroup<VerticalLayoutGroup>();
    v->childForceExpandHeight = false;
    Child({100, 50});
    Child({100, 50});
    // The count is taken after two frames, once the first layout is over, so that the next three
    // can be held to none at all.
    ui.harness->Step(2);
    const uint64_t settled = v->layoutsDone();
    ui.harness->Step(3);
    EXPECT_EQ(v->layoutsDone(), settled);
    // A move made on the child's Transform is undone by the next layout, as before.
    children[1]->transform()->SetLocalPosition({300, 0, 0});
    ui.harness->Step();
    // A position written on the transform touches none of the group's own fields, yet must count
    // as a change.
    EXPECT_GT(v->layoutsDone(), settled);
    EXPECT_FLOAT_EQ(children[1]->ScreenRect().yMax(), 960 + 300 - 50);
    EXPECT_FLOAT_EQ(children[1]->ScreenRect().x, 540 - 500);
}

// The layout leaves out of its width walk what holds no group or fitter; a group that comes
// to such a place later, however it comes, is laid out by the next pass.
struct ArrivalCase {
    const char* name;
    // Given the plain panel and a column-to-be under it (with two 100 x 50 children), makes
    // the column lay out.
    std::function<void(UiScene&, RectTransform* panel, RectTransform* column)> arrive;
    friend void PrintTo(const ArrivalCase& c, std::ostream* os) { *os << c.name; }
};

class LayoutArrivalTest : public ::testing::TestWithParam<ArrivalCase> {};

VerticalLayoutGroup* MakeColumnGroup(RectTransform* column) {
    auto* v = column->gameObject()->AddComponent<VerticalLayoutGroup>();
    v->childForceExpandHeight = false;
    v->spacing = 20;
    v->padding.left = 30;
    return v;
}

TEST_P(LayoutArrivalTest, TheColumnIsLaidOutByTheNextPass) {
    UiScene ui;
    RectTransform* panel = ui.Rect("panel", {0.5f, 0.5f}, {1000, 600});
    RectTransform* column = ui.Rect("column", {0.5f, 0.5f}, {1000, 600}, {}, panel);
    RectTransform* second = nullptr;
    for (int i = 0; i < 2; ++i) second = ui.Rect("c" + std::to_string(i), {0.5f, 0.5f}, {100, 50}, {}, column);
    // No group exists yet, so these frames let the layout treat the panel and what is below it as
    // having nothing to lay out.
    ui.harness->Step(2);
    // Before: both children sit in the middle, where they were put.
    EXPECT_FLOAT_EQ(second->ScreenRect().yMax(), 960 + 25);
    GetParam().arrive(ui, panel, column);
    // One layout pass (a frame has two: before the pointer and before drawing).
    LayoutRebuilder::ForceRebuildLayoutImmediate(ui.root());
    // A column from the top of the 600-high panel: 50, 20 apart, then the second child; 30
    // in from the left.
    EXPECT_FLOAT_EQ(second->ScreenRect().yMax(), 960 + 300 - 50 - 20);
    EXPECT_FLOAT_EQ(second->ScreenRect().x, 540 - 500 + 30);
}

INSTANTIATE_TEST_SUITE_P(
    Arrivals, LayoutArrivalTest,
    ::testing::Values(
        ArrivalCase{"groupAdded", [](UiScene&, RectTransform*, RectTransform* column) { MakeColumnGroup(column); }},
        ArrivalCase{"groupShown",
                    [](UiScene& ui, RectTransform*, RectTransform* column) {
                        // Laid out once, hidden, changed while hidden, shown again.
                        auto* v = MakeColumnGroup(column);
                        // The first layout runs without left padding and puts the second child at
                        // x = 40; only a pass that reads the 30 set later gives the expected 70.
                        v->padding.left = 0;
                        ui.harness->Step(2);
                        column->gameObject()->SetActive(false);
                        ui.harness->Step(2);
                        v->padding.left = 30;
                        column->gameObject()->SetActive(true);
                    }},
        ArrivalCase{"groupEnabled",
                    [](UiScene& ui, RectTransform*, RectTransform* column) {
                        // Switched off before a frame runs, so the steps below meet a component
                        // that is there but not in use.
                        MakeColumnGroup(column)->SetEnabled(false);
                        ui.harness->Step(2);
                        column->gameObject()->GetComponent<VerticalLayoutGroup>()->SetEnabled(true);
                    }},
        ArrivalCase{"movedInWithItsGroup",
                    [](UiScene& ui, RectTransform* panel, RectTransform* column) {
                        // The column goes elsewhere, gets its group there, and comes back.
                        RectTransform* away = ui.Rect("away", {0.5f, 0.5f}, {10, 10});
                        // Takes the column out of the panel before it has a group, so the group
                        // reaches the panel by reparenting and not by being added there.
                        column->transform()->SetParent(away->transform(), false);
                        auto* v = MakeColumnGroup(column);
                        v->padding.left = 0;
                        ui.harness->Step(2);
                        column->transform()->SetParent(panel->transform(), false);
                        v->padding.left = 30;
                    }}),
    [](const ::testing::TestParamInfo<ArrivalCase>& info) { return std::string(info.param.name); });

} // namespace
