/*
 * Checks that the draw list a render world makes with its index equals one made without it.
 * Frame() steps the scene and describes the world's list as text; Plain() gathers, sorts and draws
 * the scene's renderers directly; most tests change something and compare the two. Others read the
 * index's counters to see how much work a frame took, or attach and detach further worlds while
 * sprites rest. The steps of a test share one scene, so each starts from what the steps before it
 * left behind. The last test stands apart and checks how a counted field counts assignments.
 */
#include "engine/render/RendererIndex.h"

#include "WorldWithMainCamera.h"

#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/render/BoxWatch.h"
#include "engine/render/Camera.h"
#include "engine/render/CountedField.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

using namespace engine;

namespace {

// One command as text, floats in hex so that any difference at all shows.
std::string Describe(const DrawList& list, std::size_t i) {
    const DrawCommand& c = list[i];
    std::string s;
    char buf[96];
    std::snprintf(buf, sizeof buf, "kind %d tex %d ", static_cast<int>(c.kind), static_cast<int>(c.texture));
    s += buf;
    for (const Vector2& p : c.corners) {
        std::snprintf(buf, sizeof buf, "(%a %a)", p.x, p.y);
        s += buf;
    }
    std::snprintf(buf, sizeof buf, " rgba %a %a %a %a src %a %a %a %a px %a", c.color.r, c.color.g, c.color.b,
                  c.color.a, c.source.x, c.source.y, c.source.width, c.source.height, c.pixelSize);
    s += buf;
    // The words are looked up through the list, so only Text commands are asked for them. They
    // make a change of text show even where the corners stay the same.
    if (c.kind == DrawKind::Text) s += " text " + std::string(list.Text(c));
    return s;
}

// Returns strings of its own, so the result of one frame can be kept and compared after later
// frames have changed the world's list.
std::vector<std::string> Describe(const DrawList& list) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < list.size(); ++i) out.push_back(Describe(list, i));
    return out;
}

// A small sea: sprites in view and out of it (some below a moving parent, one with its
// pivot at its left edge so that a flip swings it across the screen's edge), and labels.
class RendererIndexTest : public rendertest::WorldWithMainCamera {
public:
    // The base comes first: it makes the camera and attaches the world, so everything created
    // below joins a scene that is already being drawn. The places matter to the tests: the counts
    // of boxes, labels and resting sprites asserted further down depend on exactly these twelve
    // sprites and three labels.
    void SetUp() override {
        WorldWithMainCamera::SetUp();

        // One unit square, 64 pixels at 64 to the unit. With its object at x 7 it covers 7 to 8,
        // and 6 to 7 once flipped, without the object moving.
        edgeSprite.rect = {0, 0, 64, 64};
        edgeSprite.texture = 3;
        edgeSprite.pixelsPerUnit = 64;
        edgeSprite.pivot = {0, 0.5f}; // hangs to the right of its object, or to the left flipped
        // Ten units wide and one high, against the one-unit placeholders, so that swapping it in
        // changes a sprite's box while its transform stays as it was.
        wideSprite.rect = {0, 0, 640, 64};
        wideSprite.texture = 4;
        wideSprite.pixelsPerUnit = 64;

        shoal = scene.CreateObject("shoal");
        shoal->transform().SetPosition({0, -30, 0});
        // Each turn makes one sprite near the origin and one under the shoal. Passing false to
        // SetParent keeps the local numbers, so deep1, made at (-1, -2), ends at (-1, -32). The
        // deep ones have orders 10 down to 7, the reverse of their creation, so a list left in
        // creation order would not match the sorted one.
        for (int i = 0; i < 4; ++i) {
            near[i] = Sprite(("near" + std::to_string(i)).c_str(), {-3.0f + 2 * i, 2.0f * i - 4, 0}, i % 2, i);
            Sprite(("deep" + std::to_string(i)).c_str(), {-3.0f + 2 * i, -2.0f * i, 0}, 1, 10 - i)
                ->transform()
                ->SetParent(&shoal->transform(), false);
        }
        edge = Sprite("edge", {7.0f, 3, 0}, 0, 20);
        edge->sprite = &edgeSprite;
        // Shares layer 0 and order 0 with near0, so once both are in view only their creation
        // order decides which is drawn first.
        far = Sprite("far", {0, 40, 0}, 0, 0);
        // Two levels below a top far above the view, and a tall picture far below it.
        top = scene.CreateObject("top");
        top->transform().SetPosition({0, 60, 0});
        GameObject* middle = scene.CreateObject("middle");
        middle->transform().SetParent(&top->transform(), false);
        nested = Sprite("nested", {0, 0, 0}, 0, 2);
        nested->transform()->SetParent(&middle->transform(), false);
        tall = Sprite("tall", {-1, -80, 0}, 0, 3);
        // The cases later set the camera's size to 30. From y -28 it then sees down to -58, short
        // of this picture's top at -65; from y -40 it sees down to -70 and meets it, while the
        // foot at -95 stays out of view. An index that went by the foot alone would miss it.
        tall->sprite = engine::Sprite::Placeholder(1, 30, Color(0.2f, 0.9f, 0.4f, 1)); // -95 m to -65 m
        Label("mark", "10 m", {0, 5, 0});
        Label("deepMark", "40 m", {0, -40, 0});
        highMark = Label("highMark", "50 m", {0, 40, 0});
    }

    SpriteRenderer* Sprite(const char* name, Vector3 pos, int layer, int order) {
        GameObject* o = scene.CreateObject(name);
        o->transform().SetPosition(pos);
        // Gives each sprite its own shade of red, so that two of them swapped in the list cannot
        // read the same. A 64th is exact in a float: the first sprite gets 0.015625.
        const float id = static_cast<float>(++made_) / 64;
        auto* r = o->AddComponent<SpriteRenderer>(engine::Sprite::Placeholder(1, 1, Color(id, 0.5f, 0, 1)));
        r->sortingLayer = layer;
        r->sortingOrder = order;
        return r;
    }
    TextRenderer* Label(const char* name, const char* text, Vector3 pos) {
        GameObject* o = scene.CreateObject(name);
        o->transform().SetPosition(pos);
        auto* t = o->AddComponent<TextRenderer>();
        t->SetText(text);
        return t;
    }

    // The plain way: every renderer of the scene that is active and enabled, sorted by layer,
    // order and creation, each asked to draw itself, the whole cut to the screen.
    std::vector<std::string> Plain() {
        std::vector<const RenderComponent*> all;
        for (const RenderComponent* r : RenderComponent::All()) {
            // All() is not asked for a particular scene, so the scene is checked here as well as
            // the switches.
            if (r->isActiveAndEnabled() && &r->gameObject()->scene() == &scene) all.push_back(r);
        }
        std::sort(all.begin(), all.end(), [](const RenderComponent* a, const RenderComponent* b) {
            if (a->sortingLayer != b->sortingLayer) return a->sortingLayer < b->sortingLayer;
            if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
            // std::sort does not keep equal elements in their order, so the creation index settles
            // ties. near2 and nested, both layer 0 and order 2, would otherwise be free to change
            // places.
            return a->creationIndex() < b->creationIndex();
        });
        DrawList list;
        const RenderView& view = Camera::main()->View();
        for (const RenderComponent* r : all) r->Draw(view, list);
        // Renderers out of view were asked to draw too. The cut has to remove exactly what the
        // index leaves out, or the two lists differ in length.
        list.ClipTo({0, 0, static_cast<float>(Screen::width), static_cast<float>(Screen::height)});
        return Describe(list);
    }

    // Steps the scene by a sixtieth of a second first, since the world's list shows a change only
    // after a frame has run.
    std::vector<std::string> Frame() {
        scene.Frame(1 / 60.0f);
        return Describe(world.drawList());
    }

    // Renderers are handed the address of this sprite and of the next, so they are members: locals
    // of SetUp would be gone before the first frame.
    engine::Sprite edgeSprite;
    engine::Sprite wideSprite;
    GameObject* shoal = nullptr;
    SpriteRenderer* edge = nullptr;
    // Set to null and then to a new renderer by two of the cases, so a case placed between those
    // must not use it.
    SpriteRenderer* far = nullptr;
    SpriteRenderer* near[4] = {};
    GameObject* top = nullptr;
    SpriteRenderer* nested = nullptr;
    SpriteRenderer* tall = nullptr;
    TextRenderer* highMark = nullptr;
    int made_ = 0;
};

// Runs the cases in order on one scene, without a reset in between. After each, the index's list
// must differ from the one before and equal the plain one, and then hold through six still frames.
TEST_F(RendererIndexTest, TheDrawListFollowsEveryKindOfChangeExactly) {
    struct Case {
        const char* change;
        std::function<void(RendererIndexTest&)> apply;
    };
    // The order counts, as a case may rely on an earlier one. For example, near2 with local place
    // (1, 0) goes under far, which the first case has moved to (1, 2), and so shows at (2, 2); the
    // next case takes it back to (1, 0). A case added in the middle must leave these places as the
    // later ones expect them.
    const std::vector<Case> cases = {
        {"a sprite moves into view", [](RendererIndexTest& t) { t.far->transform()->SetPosition({1, 2, 0}); }},
        {"a sprite moves out of view", [](RendererIndexTest& t) { t.near[1]->transform()->SetPosition({0, 50, 0}); }},
        {"a parent brings its children into view",
         [](RendererIndexTest& t) { t.shoal->transform().SetPosition({0, 1, 0}); }},
        {"a parent turns its children",
         [](RendererIndexTest& t) { t.shoal->transform().SetLocalEulerAngles({0, 0, 30}); }},
        {"a parent's scale spreads its children",
         [](RendererIndexTest& t) { t.shoal->transform().SetLocalScale({2, 2, 1}); }},
        {"reparented, keeping its local place",
         [](RendererIndexTest& t) { t.near[2]->transform()->SetParent(&t.far->gameObject()->transform(), false); }},
        {"reparented back to the top",
         [](RendererIndexTest& t) { t.near[2]->transform()->SetParent(nullptr, false); }},
        {"disabled", [](RendererIndexTest& t) { t.near[0]->SetEnabled(false); }},
        {"enabled again", [](RendererIndexTest& t) { t.near[0]->SetEnabled(true); }},
        {"its object deactivated", [](RendererIndexTest& t) { t.near[3]->gameObject()->SetActive(false); }},
        {"its object activated", [](RendererIndexTest& t) { t.near[3]->gameObject()->SetActive(true); }},
        {"a sorting order raised", [](RendererIndexTest& t) { t.near[0]->sortingOrder = 40; }},
        {"a sorting layer changed", [](RendererIndexTest& t) { t.near[3]->sortingLayer = -1; }},
        {"a wider picture reaches the screen",
         [](RendererIndexTest& t) {
             SpriteRenderer* r = t.near[2];
             r->transform()->SetPosition({11, 0, 0});
             t.scene.Frame(1 / 60.0f); // off screen now; its box is kept
             // Only the picture changes here, after a frame in which the sprite was out of view.
             // The box kept from that frame is too narrow to reach the screen, so the index has to
             // notice the new picture itself.
             r->sprite = &t.wideSprite;
         }},
        {"a flip swings a picture onto the screen", [](RendererIndexTest& t) { t.edge->flipX = true; }},
        {"a flip back swings it off", [](RendererIndexTest& t) { t.edge->flipX = false; }},
        {"the picture taken away", [](RendererIndexTest& t) { t.near[0]->sprite = nullptr; }},
        {"a flip upside down", [](RendererIndexTest& t) { t.near[3]->flipY = true; }},
        {"a colour changed", [](RendererIndexTest& t) { t.near[3]->color = Color(0.5f, 0.5f, 1, 1); }},
        {"faded out", [](RendererIndexTest& t) { t.near[3]->color.a = 0; }},
        {"destroyed", [](RendererIndexTest& t) { GameObject::Destroy(t.near[2]->gameObject()); }},
        {"a new sprite made in view", [](RendererIndexTest& t) { t.Sprite("new", {2, -2, 0}, 0, -5); }},
        {"a label moved into view",
         [](RendererIndexTest& t) { t.scene.Find("deepMark")->transform().SetPosition({2, -6, 0}); }},
        {"a label's text changed",
         [](RendererIndexTest& t) { t.scene.Find("mark")->GetComponent<TextRenderer>()->SetText("12 m"); }},
        {"a label faded out as its text changed",
         [](RendererIndexTest& t) {
             // Fade and new text fall into the same frame, in which the label draws nothing. The
             // text must not be lost for that: the next case only restores the alpha, and "110 m"
             // has to appear, not "12 m".
             auto* mark = t.scene.Find("mark")->GetComponent<TextRenderer>();
             mark->color.a = 0;
             mark->SetText("110 m");
         }},
        {"a label shown again",
         [](RendererIndexTest& t) { t.scene.Find("mark")->GetComponent<TextRenderer>()->color.a = 1; }},
        {"a label's font made large enough to reach the screen", [](RendererIndexTest& t) { t.highMark->fontSize = 20; }},
        {"its font small again", [](RendererIndexTest& t) { t.highMark->fontSize = 0.5f; }},
        {"its text grown to many lines that reach the screen",
         [](RendererIndexTest& t) {
             // Sixty lines make the text tall while the label's object stays at y 40, so only a
             // box worked out from the new text reaches the view.
             std::string lines;
             for (int i = 0; i < 60; ++i) lines += "x\n";
             t.highMark->SetText(lines);
         }},
        {"its text short again", [](RendererIndexTest& t) { t.highMark->SetText("50 m"); }},
        {"the camera moves up to it", [](RendererIndexTest&) { Camera::main()->transform()->SetPosition({0, 30, -10}); }},
        {"the camera moves down", [](RendererIndexTest&) { Camera::main()->transform()->SetPosition({0, -28, -10}); }},
        {"the camera sees more",
         [](RendererIndexTest&) { Camera::main()->orthographicSize = 30; }},
        // What rests: sprites whose boxes held a few frames, looked at again only near the view.
        {"a resting sprite two levels down brought into view by the top",
         [](RendererIndexTest& t) { t.top->transform().SetPosition({2, -20, 0}); }},
        {"the camera reaches the top of a tall picture whose foot lies far below the view",
         [](RendererIndexTest&) { Camera::main()->transform()->SetPosition({0, -40, -10}); }},
        {"the camera back up", [](RendererIndexTest&) { Camera::main()->transform()->SetPosition({0, -28, -10}); }},
        {"a resting sprite disabled, moved into view and enabled again",
         [](RendererIndexTest& t) {
             // Each step gets a frame of its own, so the move happens while the index already
             // knows the sprite as disabled. Enabled again, it must show at (-2, -20) and not at
             // the place where it rested.
             t.far->SetEnabled(false);
             t.scene.Frame(1 / 60.0f);
             t.far->transform()->SetPosition({-2, -20, 0});
             t.scene.Frame(1 / 60.0f);
             t.far->SetEnabled(true);
         }},
        {"a resting sprite's renderer taken off its object, which then moves",
         [](RendererIndexTest& t) {
             // The object outlives its renderer and moves a frame later. That move must not bring
             // back the removed sprite or reach for it; the pointer is cleared because the
             // component is gone.
             GameObject* o = t.far->gameObject();
             o->DestroyComponent(t.far);
             t.far = nullptr;
             t.scene.Frame(1 / 60.0f);
             o->transform().SetPosition({-2, -10, 0});
         }},
        {"a new sprite on an object whose old renderer rested",
         [](RendererIndexTest& t) {
             // Looked up by name, as the case before left the pointer null. The new renderer rests
             // with its object at y -10, and the move to -30 must be followed as if no other had
             // ever rested on this object.
             GameObject* o = t.scene.Find("far");
             t.far = o->AddComponent<SpriteRenderer>(engine::Sprite::Placeholder(2, 2, Color(0.9f, 0.1f, 0.1f, 1)));
             for (int i = 0; i < 6; ++i) t.scene.Frame(1 / 60.0f); // it rests
             o->transform().SetPosition({-2, -30, 0});
         }},
        {"a resting sprite's picture changed", [](RendererIndexTest& t) { t.far->sprite = &t.wideSprite; }},
        {"a label's object deactivated", [](RendererIndexTest& t) { t.scene.Find("deepMark")->SetActive(false); }},
        {"a sprite made where it was", [](RendererIndexTest& t) { t.Sprite("newer", {0, -8, 0}, 0, 1); }},
        {"a label brought into view by its parent",
         [](RendererIndexTest& t) {
             GameObject* buoy = t.scene.CreateObject("buoy");
             buoy->transform().SetPosition({0, 80, 0});
             t.Label("buoyMark", "80 m", {0, 0, 0})->transform()->SetParent(&buoy->transform(), false);
             // Lets the index keep the label's box at y 80. After that only the parent moves, so
             // the label, whose own local place stays at zero, must be found at (1, -20) through
             // its parent.
             for (int i = 0; i < 3; ++i) t.scene.Frame(1 / 60.0f);
             buoy->transform().SetPosition({1, -20, 0});
         }},
        {"a label's parent turned, bringing it back into view",
         [](RendererIndexTest& t) {
             Transform& buoy = t.scene.Find("buoy")->transform();
             // The buoy stands at y -20, so the label goes to 10, above a view that now spans -58
             // to 2. The half turn makes its local 30 into -30, which puts it at -50, in view
             // again. The frame in between makes sure that the index has seen it outside.
             buoy.GetChild(0)->SetLocalPosition({0, 30, 0}); // out of view above
             t.scene.Frame(1 / 60.0f);
             buoy.SetLocalEulerAngles({0, 0, 180});
         }},
    };
    std::vector<std::string> before = Frame();
    ASSERT_EQ(before, Plain());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        c.apply(*this);
        const std::vector<std::string> drawn = Frame();
        // Guards the case itself: a change that leaves the picture as it was would also pass the
        // comparison with Plain(), even if the index had missed it.
        EXPECT_NE(drawn, before) << "the change showed nothing, so it tests nothing";
        EXPECT_EQ(drawn, Plain());
        // And again with nothing changed: what is kept still holds, also once the still
        // sprites rest (which the next change then meets).
        for (int i = 0; i < 6; ++i) EXPECT_EQ(Frame(), drawn);
        // Without this the test could pass with an index that never lets a sprite rest, and the
        // cases about resting sprites would prove nothing.
        EXPECT_GT(world.index().stats().resting, 5);
        before = drawn;
    }
}

// Reads the counters after each frame. They tell of the latest frame only, since a still frame has
// to bring them back to zero, so each check must follow its own Frame().
TEST_F(RendererIndexTest, ASteadyFrameWorksOutNoBoxAgain) {
    Frame();
    EXPECT_GT(world.index().stats().boxesWorkedOut, 0);
    EXPECT_EQ(world.index().stats().labelsAsked, 3);
    Frame();
    EXPECT_EQ(world.index().stats().boxesWorkedOut, 0);
    EXPECT_EQ(world.index().stats().labelsAsked, 0);
    // Only the moved one, then none.
    far->transform()->SetPosition({0, 41, 0});
    Frame();
    EXPECT_EQ(world.index().stats().boxesWorkedOut, 1);
    EXPECT_EQ(world.index().stats().labelsAsked, 0);
    // Setting a picture that is there already changes nothing.
    far->sprite = far->sprite.get();
    edge->flipX = false;
    Frame();
    EXPECT_EQ(world.index().stats().boxesWorkedOut, 0);
    // Once every sprite rests, a frame looks at the three labels and at the nine sprites whose
    // feet lie from the tall picture's height below the view to its top: not at the one far
    // above, the two levels down under the top, nor the tall one itself.
    for (int i = 0; i < 4; ++i) Frame();
    EXPECT_EQ(world.index().stats().resting, 12);
    EXPECT_EQ(world.index().stats().visited, 12);
    EXPECT_EQ(world.index().stats().boxesWorkedOut, 0);
}

TEST_F(RendererIndexTest, TwoWorldsDrawingTheSceneBothFollowRestingSpritesMoving) {
    // Only one index hears of a transform's changes; the other keeps looking at it.
    RenderWorld second;
    // Both worlds are now driven by the same scene.Frame(), so one call of Frame() brings both
    // lists up to date.
    second.Attach(scene);
    for (int i = 0; i < 6; ++i) Frame();
    const std::vector<std::string> before = Plain();
    EXPECT_EQ(Describe(world.drawList()), before);
    EXPECT_EQ(Describe(second.drawList()), before);
    far->transform()->SetPosition({1, 2, 0});
    shoal->transform().SetPosition({0, 1, 0});
    // Six frames rather than one, so that the lists are compared while the moved sprites are fresh
    // and again when they have come to rest. The single move after the loop then meets two settled
    // indexes.
    for (int i = 0; i < 6; ++i) {
        const std::vector<std::string> drawn = Frame();
        EXPECT_NE(drawn, before);
        EXPECT_EQ(drawn, Plain());
        EXPECT_EQ(Describe(second.drawList()), drawn);
    }
    near[1]->transform()->SetPosition({0, 50, 0});
    const std::vector<std::string> drawn = Frame();
    EXPECT_EQ(drawn, Plain());
    EXPECT_EQ(Describe(second.drawList()), drawn);
}

TEST_F(RendererIndexTest, RestingSpritesOutliveTheWorldThatIndexedThem) {
    // The watch is reached through one shared Get(), so its count is compared with this starting
    // value and not with zero.
    const std::size_t heldBefore = BoxWatch::Get().held();
    world.Detach();
    {
        // The inner scope ends this world while its sprites rest. The count of held entries must
        // then fall back to where it began, which shows that the index gave up its own.
        RenderWorld first;
        first.Attach(scene);
        for (int i = 0; i < 6; ++i) scene.Frame(1 / 60.0f);
        EXPECT_GT(first.index().stats().resting, 5);
        EXPECT_GT(BoxWatch::Get().held(), heldBefore);
    }
    EXPECT_EQ(BoxWatch::Get().held(), heldBefore);
    // They move with no world drawing them: what they tell must not reach the one gone.
    far->transform()->SetPosition({1, 2, 0});
    shoal->transform().SetPosition({0, 1, 0});
    // far and shoal moved while no world was attached, so the index has to start from their
    // present places and not from boxes kept earlier. The moves after the resting check then test
    // that changes reach it again.
    world.Attach(scene);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(Frame(), Plain());
    EXPECT_GT(world.index().stats().resting, 5); // this one hears of them now
    far->transform()->SetPosition({0, 50, 0});
    shoal->transform().SetPosition({0, -30, 0});
    EXPECT_EQ(Frame(), Plain());
}

// The list is taken once before the foreign sprite exists and once after. A sprite let in by
// mistake would add a command and make the two differ.
TEST_F(RendererIndexTest, ASpriteOfAnotherSceneIsNotDrawnHere) {
    const std::vector<std::string> alone = Frame();
    Scene other;
    scene.MakeActive(); // the camera's scene stays the one shown
    GameObject* o = other.CreateObject("elsewhere");
    o->AddComponent<SpriteRenderer>(engine::Sprite::Placeholder(1, 1, Color(1, 0, 1, 1)));
    EXPECT_EQ(Frame(), alone);
}

// Its address is a template argument below, which needs a variable with static storage, not an
// ordinary local. All the fields of the test share it, so a change to any of them adds to the same
// count.
uint64_t gCounted = 0;

// Starting values are not counted: after building a and b and setting a to the 1 it holds, the
// count is still 0. Going from 1 to 3 makes it 1, and from 3 to b's 2 makes it 2.
TEST(CountedFieldTest, CountsChangesOfValueOnly) {
    gCounted = 0;
    CountedField<int, &gCounted> a = 1;
    CountedField<int, &gCounted> b = 2;
    a = 1;
    EXPECT_EQ(gCounted, 0u);
    a = 3;
    EXPECT_EQ(gCounted, 1u);
    // Assigning a field to a field picks the copy assignment, not the one that takes a value. If
    // that were left to the compiler, the value would be copied and the count would stay at 1.
    a = b; // from another field: a change too
    EXPECT_EQ(gCounted, 2u);
    EXPECT_EQ(static_cast<int>(a), 2);
    a = b;
    EXPECT_EQ(gCounted, 2u);
    CountedField<int, &gCounted> c = a; // a copy is a new field, not a change
    EXPECT_EQ(gCounted, 2u);
    EXPECT_EQ(c.get(), 2);
}

} // namespace
