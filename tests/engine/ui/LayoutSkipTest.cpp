/*
 * Checks that a layout pass is left out only while nothing it depends on has changed. One scene
 * holds the different things a layout reads, and a text dump of its positions and sizes stands for
 * the result. Each parameterized case settles the scene, makes a change, and compares the dump
 * after a normal pass with the dump after a pass that may not be skipped. A last test runs many
 * frames in audit mode and looks at the counters. The skip and audit switches and the screen size
 * are shared by the whole process, so they are put back afterwards.
 */
#include "UiTestScene.h"

#include "engine/core/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/UiRaycaster.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <ostream>
#include <string>

namespace {

using namespace engine;
using uitest::UiScene;

// A plain panel, a column laying out an image, a label, a sized element and a plain box, a
// label sized to its text, and a grid of three cells, on one overlay canvas.
struct SkipScene {
    // Members are built in the order they stand and destroyed in reverse. The sprites come before
    // the scene so that they outlive the image pointing at them, and a parent has to stand before
    // its children. The two sprites differ in size, 32 x 48 and 64 x 64, so swapping them changes
    // what the image asks for.
    Sprite icon{"icon", 7, {64, 0, 32, 48}, {0.5f, 0.5f}, 100, {}, Color::white()};
    Sprite frame{"frame", 7, {0, 0, 64, 64}, {0.5f, 0.5f}, 100, {12, 12, 12, 12}, Color::white()};
    UiScene ui;
    RectTransform* plain = ui.Rect("plain", {0.5f, 0.5f}, {100, 100}, {10, 20});
    RectTransform* column = ui.Rect("column", {0.5f, 0.5f}, {400, 800}, {-200, 0});
    VerticalLayoutGroup* group = column->gameObject()->AddComponent<VerticalLayoutGroup>();
    // The column's four children get their heights from different sources: a sprite, a text, a
    // layout element, and a plain rectangle with none of these.
    Image* image = ui.Panel("image", {0.5f, 0.5f}, {10, 10}, {}, column);
    Text* label = ui.Label("label", "two words", {10, 10}, column);
    RectTransform* sized = ui.Rect("sized", {0.5f, 0.5f}, {10, 10}, {}, column);
    LayoutElement* element = sized->gameObject()->AddComponent<LayoutElement>();
    RectTransform* last = ui.Rect("last", {0.5f, 0.5f}, {10, 30}, {}, column);
    Text* fitted = ui.Label("fitted", "fit me", {10, 10});
    ContentSizeFitter* fitter = fitted->gameObject()->AddComponent<ContentSizeFitter>();
    RectTransform* grid = ui.Rect("grid", {0.5f, 0.5f}, {300, 300}, {200, -400});
    GridLayoutGroup* cells = grid->gameObject()->AddComponent<GridLayoutGroup>();

    SkipScene() {
        // Another shape than the screen's: the match between width and height counts.
        ui.canvas->referenceResolution = {1000, 1600};
        group->spacing = 10;
        group->padding = {5, 5, 8, 8};
        group->childControlHeight = true;
        group->childForceExpandHeight = false;
        image->sprite = &icon;
        element->preferredHeight = 70;
        fitter->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
        fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
        for (int i = 0; i < 3; ++i) ui.Rect("cell", {0.5f, 0.5f}, {1, 1}, {}, grid);
        // Two frames let the scene settle, so that the first explicit pass in a test finds nothing
        // to do.
        ui.harness->Step();
        ui.harness->Step();
    }

    void Layout() { UiRaycaster::LayoutScene(ui.scene()); }

    // What the layout wrote and what a script reads after it, floats by their bits, for every
    // object below the canvas.
    std::string Laid() {
        std::string out;
        char buf[48];
        auto f = [&](float v) {
            // %a writes the exact value in hexadecimal and widening to double loses nothing, so
            // comparing two dumps as strings finds a difference even in the last bit.
            std::snprintf(buf, sizeof buf, "%a ", static_cast<double>(v));
            out += buf;
        };
        // A std::function, because the lambda has to call itself. Parents are written before their
        // children and those in sibling order, so a changed order shows in the dump too.
        std::function<void(Transform*)> walk = [&](Transform* kid) {
            {
                out += kid->gameObject()->name() + ": ";
                const Vector3 lp = kid->localPosition();
                const Vector3 wp = kid->position();
                f(lp.x), f(lp.y), f(wp.x), f(wp.y);
                if (RectTransform* rt = RectTransform::Get(kid->gameObject())) {
                    for (Vector2 v : {rt->anchorMin.get(), rt->anchorMax.get(), rt->anchoredPosition.get(),
                                      rt->sizeDelta.get()}) {
                        f(v.x), f(v.y);
                    }
                }
                out += "\n";
            }
            for (std::size_t i = 0; i < kid->childCount(); ++i) walk(kid->GetChild(i));
        };
        walk(ui.root()->transform());
        return out;
    }
};

struct SkipCase {
    const char* name;
    std::function<void(SkipScene&)> apply;
};

void PrintTo(const SkipCase& c, std::ostream* os) { *os << c.name; }

class LayoutSkipTest : public ::testing::TestWithParam<SkipCase> {
protected:
    // Runs even when an ASSERT ends the test early, so neither a changed screen size nor a
    // switched-off skip reaches the next case.
    void TearDown() override {
        Screen::Reset();
        UiRaycaster::SetLayoutSkip(true);
    }
};

// A steady scene skips its pass; after a change, the pass gives what a full pass gives, and
// the change shows in what the layout writes.
TEST_P(LayoutSkipTest, APassIsSkippedOnlyWhileNothingItReadsChanged) {
    SkipScene s;
    const uint64_t skippedBefore = UiRaycaster::skippedPasses();
    s.Layout();
    ASSERT_EQ(UiRaycaster::skippedPasses(), skippedBefore + 1) << "a steady scene is laid out again";
    const std::string before = s.Laid();
    GetParam().apply(s);
    s.Layout();
    const std::string tracked = s.Laid();
    // With skipping off, this pass runs in full on the same scene. Had the pass before it missed
    // the change, its dump would still hold the old placement and differ from this one.
    UiRaycaster::SetLayoutSkip(false);
    s.Layout();
    const std::string full = s.Laid();
    // Without this check, a change that has no effect on the layout would pass the comparison
    // below and prove nothing.
    EXPECT_NE(full, before) << "the change does not show";
    EXPECT_EQ(tracked, full);
}

Transform* T(RectTransform* rt) { return rt->transform(); }

// Some cases change an input at one remove. SpriteItself alters the sprite the image already
// points at, from 48 to 96 high, while the pointer stays the same. CanvasMatch shows because the
// screen is 1.08 times the reference width but 1.2 times its height, so the scale depends on which
// one is matched.
INSTANTIATE_TEST_SUITE_P(
    Changes, LayoutSkipTest,
    ::testing::Values(
        SkipCase{"AnchoredPosition", [](SkipScene& s) { s.plain->anchoredPosition = {30, 40}; }},
        SkipCase{"AnchorMin", [](SkipScene& s) { s.plain->anchorMin = {0.25f, 0.5f}; }},
        SkipCase{"AnchorMax", [](SkipScene& s) { s.plain->anchorMax = {0.75f, 0.5f}; }},
        SkipCase{"Pivot", [](SkipScene& s) { s.column->pivot = {0, 1}; }},
        SkipCase{"SizeDelta", [](SkipScene& s) { s.column->sizeDelta = {400, 600}; }},
        SkipCase{"OffsetMin", [](SkipScene& s) { s.plain->SetOffsetMin({-80, -80}); }},
        SkipCase{"TransformMovedDirectly", [](SkipScene& s) { T(s.plain)->SetLocalPosition({5, 6, 0}); }},
        SkipCase{"ChildDeactivated", [](SkipScene& s) { s.image->gameObject()->SetActive(false); }},
        SkipCase{"ChildAdded", [](SkipScene& s) { s.ui.Rect("extra", {0.5f, 0.5f}, {10, 40}, {}, s.column); }},
        SkipCase{"ChildDestroyed", [](SkipScene& s) { GameObject::Destroy(s.image->gameObject()); }},
        SkipCase{"SiblingOrder", [](SkipScene& s) { T(s.last)->SetSiblingIndex(0); }},
        SkipCase{"Reparented", [](SkipScene& s) { T(s.last)->SetParent(T(s.grid), false); }},
        SkipCase{"GroupSpacing", [](SkipScene& s) { s.group->spacing = 30; }},
        SkipCase{"GroupPadding", [](SkipScene& s) { s.group->padding.top = 40; }},
        SkipCase{"GroupAlignment", [](SkipScene& s) { s.group->childAlignment = TextAnchor::LowerRight; }},
        SkipCase{"GroupControlsWidth", [](SkipScene& s) { s.group->childControlWidth = true; }},
        SkipCase{"GroupDisabledThenChildMoved",
                 [](SkipScene& s) {
                     // Switching the group off leaves the children where they were, so one is
                     // moved as well: it must now stay at the position given and not be put back
                     // in the column.
                     s.group->SetEnabled(false);
                     s.last->anchoredPosition = {0, 0};
                 }},
        SkipCase{"ElementPreferred", [](SkipScene& s) { s.element->preferredHeight = 120; }},
        SkipCase{"ElementIgnored", [](SkipScene& s) { s.element->ignoreLayout = true; }},
        SkipCase{"ElementDisabled", [](SkipScene& s) { s.element->SetEnabled(false); }},
        SkipCase{"ElementAdded",
                 [](SkipScene& s) { s.last->gameObject()->AddComponent<LayoutElement>()->preferredHeight = 90; }},
        SkipCase{"ElementDestroyed", [](SkipScene& s) { s.sized->gameObject()->DestroyComponent(s.element); }},
        SkipCase{"Text", [](SkipScene& s) { s.fitted->text = "a longer text to fit"; }},
        SkipCase{"TextOfAGroupChild", [](SkipScene& s) { s.label->text = "one\ntwo\nthree"; }},
        SkipCase{"FontSize", [](SkipScene& s) { s.fitted->fontSize = 50; }},
        SkipCase{"LineSpacing",
                 [](SkipScene& s) {
                     // Line spacing needs a second line to matter. The new text is laid out and
                     // settled first, so the spacing is the only thing left for the compared pass
                     // to notice.
                     s.label->text = "one\ntwo";
                     s.ui.harness->Step();
                     s.Layout();
                     s.label->lineSpacing = 2;
                 }},
        SkipCase{"Overflow",
                 [](SkipScene& s) { s.label->horizontalOverflow = Text::HorizontalWrapMode::Overflow; }},
        SkipCase{"FitMode",
                 [](SkipScene& s) { s.fitter->horizontalFit = ContentSizeFitter::FitMode::MinSize; }},
        SkipCase{"Sprite", [](SkipScene& s) { s.image->sprite = &s.frame; }},
        SkipCase{"OverrideSprite", [](SkipScene& s) { s.image->overrideSprite = &s.frame; }},
        SkipCase{"SpriteItself", [](SkipScene& s) { s.icon.rect.height = 96; }},
        SkipCase{"GridCellSize", [](SkipScene& s) { s.cells->cellSize = {80, 40}; }},
        SkipCase{"GridConstraint",
                 [](SkipScene& s) { s.cells->constraint = GridLayoutGroup::Constraint::FixedColumnCount; }},
        SkipCase{"CanvasReference", [](SkipScene& s) { s.ui.canvas->referenceResolution = {720, 1280}; }},
        SkipCase{"CanvasConstantScale",
                 [](SkipScene& s) {
                     // The constant factor counts only in this mode, so the mode is settled before
                     // the factor changes.
                     s.ui.canvas->scaleMode = Canvas::ScaleMode::ConstantPixelSize;
                     s.ui.harness->Step();
                     s.Layout();
                     s.ui.canvas->constantScaleFactor = 2;
                 }},
        SkipCase{"CanvasMatch", [](SkipScene& s) { s.ui.canvas->matchWidthOrHeight = 1; }},
        SkipCase{"CanvasScaleMode",
                 [](SkipScene& s) { s.ui.canvas->scaleMode = Canvas::ScaleMode::ConstantPixelSize; }},
        SkipCase{"ScreenSize", [](SkipScene&) { Screen::width = 720; }},
        SkipCase{"GroupAddedOnAPlainPanel",
                 [](SkipScene& s) {
                     // Gives the plain panel a child, so that the group added below has something
                     // to place.
                     s.ui.Rect("inner", {0.5f, 0.5f}, {10, 10}, {}, s.plain);
                     s.ui.harness->Step();
                     s.Layout();
                     s.plain->gameObject()->AddComponent<VerticalLayoutGroup>();
                 }}));

// The audit runs every pass in full and finds each one the skip would have left out unchanged.
TEST(LayoutSkipAuditTest, PassesFoundUnchangedWriteNothingNew) {
    SkipScene s;
    UiRaycaster::SetLayoutAudit(true);
    // Both counters are running totals, so only their growth from here on is judged.
    const uint64_t failures = UiRaycaster::auditFailures();
    const uint64_t skipped = UiRaycaster::skippedPasses();
    for (int frame = 0; frame < 30; ++frame) {
        // The text changes at frames 3, 13 and 23, alternating between the two strings so that
        // each assignment is a real change; the panel moves at 7, 17 and 27.
        if (frame % 10 == 3) s.label->text = frame % 20 == 3 ? "short" : "a good deal longer";
        if (frame % 10 == 7) T(s.plain)->SetLocalPosition({static_cast<float>(frame), 0, 0});
        s.ui.harness->Step();
        s.Layout();
    }
    UiRaycaster::SetLayoutAudit(false);
    EXPECT_EQ(UiRaycaster::auditFailures(), failures);
    // Only 6 of the 30 frames change something. The other 24 would pass this bound with a single
    // unchanged pass each.
    EXPECT_GT(UiRaycaster::skippedPasses(), skipped + 20);
}

} // namespace
