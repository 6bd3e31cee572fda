/*
 * Builds small layout trees on a canvas and checks where the layout groups put their children and
 * how large they make them. A test creates one group, adds children under it, sets the options and
 * then reads rectangles, which first forces a rebuild from the canvas root. Positions are in the
 * group's centred space with y pointing up, so the first row sits near +300 and later rows have
 * smaller values. The last test leaves out the forced rebuild and relies on the layout pass of a
 * normal frame.
 */
#include "UiTestScene.h"

#include "engine/render/Renderer.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace engine;
using uitest::UiScene;

// A 1000 x 600 group in the middle of the reference screen, its own space from -500..500,
// -300..300. Children positions are read in the group's space.
class LayoutTest : public ::testing::Test {
protected:
    // Has to run before Child, which parents new objects to the group stored here.
    template <class G> G* MakeGroup() {
        group = ui.Rect("group", {0.5f, 0.5f}, {1000, 600});
        return group->gameObject()->AddComponent<G>();
    }
    // Children are named c0, c1 and so on in creation order, which is also the order the tests
    // expect the group to place them in.
    RectTransform* Child(Vector2 size) {
        RectTransform* c = ui.Rect("c" + std::to_string(children.size()), {0.5f, 0.5f}, size, {}, group);
        children.push_back(c);
        return c;
    }
    // A child's rectangle in the group's space.
    Rect InGroup(RectTransform* c) {
        // Rebuilding on each read means that options changed between two reads take effect, as the
        // grid test does with startCorner.
        LayoutRebuilder::ForceRebuildLayoutImmediate(ui.root());
        Vector2 p = c->LocalPosition();
        Rect r = c->rect();
        // rect() is relative to the child's own pivot, so its corner is added to the pivot's
        // position. A 100 wide child with a centred pivot has r.x = -50; with the pivot at -440
        // its left edge is -490.
        return {p.x + r.x, p.y + r.y, r.width, r.height};
    }

    UiScene ui;
    RectTransform* group = nullptr;
    std::vector<RectTransform*> children;
};

TEST_F(LayoutTest, VerticalStacksFromTheTopWithPaddingAndSpacing) {
    auto* v = MakeGroup<VerticalLayoutGroup>();
    // The checks below pin down two of the four values: the first is the left padding (10) and the
    // third is the top padding (30).
    v->padding = {10, 20, 30, 40};
    v->spacing = 5;
    v->childForceExpandHeight = false;
    v->childForceExpandWidth = false;
    for (int i = 0; i < 3; ++i) Child({100, 50});
    EXPECT_EQ(InGroup(children[0]).yMax(), 300 - 30);
    EXPECT_EQ(InGroup(children[1]).yMax(), 300 - 30 - 50 - 5);
    // Two children and two gaps lie above this one: 300 - 30 - 2 * (50 + 5) = 160.
    EXPECT_EQ(InGroup(children[2]).yMax(), 300 - 30 - 2 * 55);
    EXPECT_EQ(InGroup(children[0]).x, -500 + 10);
}

struct AlignCase {
    TextAnchor anchor;
    float x;    // left edge of the row of children, group space
    float yTop; // top edge
};

// Each case gives the left and top edge of the whole row. Centred, the row of 320 by 40 starts at
// -320 / 2 = -160 with its top at 40 / 2 = 20. At the lower right it starts at 490 - 320 = 170 and
// its top is at -290 + 40 = -250.
class HorizontalAlignmentTest : public LayoutTest, public ::testing::WithParamInterface<AlignCase> {};

TEST_P(HorizontalAlignmentTest, ChildrenSitWhereTheAlignmentSays) {
    auto* h = MakeGroup<HorizontalLayoutGroup>();
    h->padding = {10, 10, 10, 10};
    h->spacing = 20;
    // With expansion off the row stays 320 wide and leaves spare space, so the alignment has
    // something to decide.
    h->childForceExpandWidth = false;
    h->childForceExpandHeight = false;
    h->childAlignment = GetParam().anchor;
    Child({100, 40});
    Child({200, 40});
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
    // The group now sets the sizes itself, so the children can start at zero and get their width
    // from their LayoutElement.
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
    // Only this child is flexible, so it takes all that is left: 1000 - 10 spacing - 200 - 100 =
    // 690 spare, added to its preferred 100, makes 790.
    grow->flexibleWidth = 1;
    Rect a = InGroup(children[0]);
    Rect b = InGroup(children[1]);
    EXPECT_FLOAT_EQ(a.width, 200);
    EXPECT_FLOAT_EQ(b.width, 1000 - 200 - 10);
    // Height expansion was left at its default, and the child fills the full 600 of the group.
    EXPECT_FLOAT_EQ(a.height, 600);
}

TEST_F(LayoutTest, ControlledSizesShrinkTowardsTheirMinimum) {
    auto* h = MakeGroup<HorizontalLayoutGroup>();
    h->childControlWidth = true;
    h->childForceExpandWidth = false;
    for (int i = 0; i < 2; ++i) {
        auto* le = Child({0, 50})->gameObject()->AddComponent<LayoutElement>();
        // The preferred widths do not fit, so each child gets its minimum plus the same share of
        // the way to its preferred width: 200 + 0.5 * (800 - 200) = 500. The second child then
        // starts at -500 + 500 = 0.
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
    // Two different ways to leave the layout: an inactive object, and an active one that opts out.
    // If either still took a place, the third child would start 50 or 100 lower than the top edge.
    children[0]->gameObject()->SetActive(false);
    children[1]->gameObject()->AddComponent<LayoutElement>()->ignoreLayout = true;
    EXPECT_EQ(InGroup(children[2]).yMax(), 300);
}

TEST_F(LayoutTest, GridFillsRowsFromTheCorner) {
    auto* g = MakeGroup<GridLayoutGroup>();
    // The grid overrides the children's own 1 x 1 size. Columns are 100 + 10 = 110 apart and rows
    // 80 + 20 = 100 apart, so the third child is at -495 + 2 * 110 and the fourth starts the
    // second row 100 lower.
    g->cellSize = {100, 80};
    g->spacing = {10, 20};
    g->padding = {5, 5, 5, 5};
    g->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    g->constraintCount = 3;
    for (int i = 0; i < 5; ++i) Child({1, 1});
    Rect c0 = InGroup(children[0]);
    Rect c2 = InGroup(children[2]);
    Rect c3 = InGroup(children[3]);
    EXPECT_FLOAT_EQ(c0.x, -495);
    EXPECT_FLOAT_EQ(c0.yMax(), 295);
    EXPECT_FLOAT_EQ(c0.width, 100);
    EXPECT_FLOAT_EQ(c2.x, -495 + 220);
    EXPECT_FLOAT_EQ(c3.x, -495);
    EXPECT_FLOAT_EQ(c3.yMax(), 295 - 100);

    // Filling now begins at the right end of the row, so the first child moves to the place the
    // third one had.
    g->startCorner = GridLayoutGroup::Corner::UpperRight;
    EXPECT_FLOAT_EQ(InGroup(children[0]).x, -495 + 220);
}

TEST_F(LayoutTest, FlexibleGridFitsAsManyColumnsAsTheWidthAllows) {
    auto* g = MakeGroup<GridLayoutGroup>();
    g->cellSize = {300, 100};
    // No column count is set, so the grid derives it from the width. The exact fit is the edge
    // case: a rounding loss would drop the third column and move the third child to the next row.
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
    // The fitter sits on the same object as the group and takes the height the group reports as
    // preferred, replacing the initial 600 with 20 + 200 + 30 + 20 = 270.
    auto* fit = group->gameObject()->AddComponent<ContentSizeFitter>();
    fit->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    for (int i = 0; i < 4; ++i) Child({100, 50});
    LayoutRebuilder::ForceRebuildLayoutImmediate(ui.root());
    EXPECT_FLOAT_EQ(group->rect().height, 20 + 4 * 50 + 3 * 10 + 20);
    Child({100, 50});
    // Rebuilds from the group itself instead of the canvas root, which must be enough to resize
    // it. The fifth entry adds 50 plus one gap of 10, giving 330.
    LayoutRebuilder::ForceRebuildLayoutImmediate(group);
    EXPECT_FLOAT_EQ(group->rect().height, 20 + 5 * 50 + 4 * 10 + 20);
}

TEST_F(LayoutTest, NestedGroupsReportTheirNeedsUpwards) {
    auto* v = MakeGroup<VerticalLayoutGroup>();
    v->childControlHeight = true;
    v->childForceExpandHeight = false;
    auto* fit = group->gameObject()->AddComponent<ContentSizeFitter>();
    fit->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    // The row starts with no height and needs 70 + 5 + 5 = 80 for its cell. That need has to
    // travel from the inner group to the outer one and its fitter before the heights are set on
    // the way back down.
    RectTransform* row = Child({1000, 0});
    auto* h = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
    h->padding = {0, 0, 5, 5};
    h->childForceExpandHeight = false;
    // Created directly because Child would parent it to the outer group.
    ui.Rect("cell", {0.5f, 0.5f}, {100, 70}, {}, row);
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
    // Measuring with the renderer keeps the check independent of the font's actual metrics.
    Vector2 expected = Renderer::Measure("Hello", 40);
    EXPECT_FLOAT_EQ(label->rectTransform()->rect().width, expected.x);
    EXPECT_FLOAT_EQ(label->rectTransform()->rect().height, expected.y);
}

TEST_F(LayoutTest, TheFramesLayoutPassRunsWithoutAnExplicitRebuild) {
    auto* v = MakeGroup<VerticalLayoutGroup>();
    v->childForceExpandHeight = false;
    Child({100, 50});
    Child({100, 50});
    ui.harness->Step();
    // Screen coordinates this time: the group's centre is at y 960 and its top at 1260, so the
    // second child's top is 50 below that, at 1210.
    EXPECT_FLOAT_EQ(children[1]->ScreenRect().yMax(), 960 + 300 - 50);
}

} // namespace
