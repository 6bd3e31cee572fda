/*
 * Follows renderers in a scene until they are draw commands in a submitted frame. Tests place
 * sprites, lines and labels, run scene.Frame, and read the frame that the recorder was handed,
 * checking order, culling, screen positions and overlays. Sprites and overlays carry an id in
 * their red channel, so a frame can be compared as a plain list of numbers. Expected positions
 * come from the camera's view of 13.5 m by 24 m on a 1080 by 1920 screen, which is 80 pixels per
 * metre with the camera at (540, 960).
 */
#include "engine/render/RenderWorld.h"

#include "WorldWithMainCamera.h"

#include "engine/backend/headless/RecordingRenderer.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawContributor.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/services/Services.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

class RenderWorldTest : public rendertest::WorldWithMainCamera {
protected:
    void SetUp() override {
        WorldWithMainCamera::SetUp();
        camera->backgroundColor = Color(0, 0.2f, 0.4f, 1);
    }

    // A 1 m placeholder whose colour's red channel identifies it in the draw list.
    SpriteRenderer* AddSprite(const char* name, float id, Vector3 pos, int layer, int order) {
        GameObject* o = scene.CreateObject(name);
        o->transform().SetPosition(pos);
        auto* r = o->AddComponent<SpriteRenderer>(Sprite::Placeholder(1, 1, Color(id, 0, 0, 1)));
        r->sortingLayer = layer;
        r->sortingOrder = order;
        return r;
    }

    // Reads the last submitted frame in drawing order, overlays included. The ids are compared
    // exactly, which works because the colour comes through drawing unchanged.
    std::vector<float> DrawnIds() {
        std::vector<float> ids;
        for (const DrawCommand& c : recorder.last().commands()) ids.push_back(c.color.r);
        return ids;
    }

    // Declared before the services that point to it: members are destroyed in reverse order, so
    // the recorder outlives them.
    RecordingRenderer recorder;
    Services services{{.renderer = &recorder}};
};

TEST_F(RenderWorldTest, SortsByLayerThenOrderThenCreation) {
    AddSprite("a", 0.1f, {}, SortingLayers::Fish, 5);
    AddSprite("b", 0.2f, {}, SortingLayers::Background, 100);
    AddSprite("c", 0.3f, {}, SortingLayers::Fish, -3);
    AddSprite("d", 0.4f, {}, SortingLayers::Fish, 5);
    AddSprite("e", 0.5f, {}, SortingLayers::Foreground, -100);
    SpriteRenderer* f = AddSprite("f", 0.6f, {}, SortingLayers::Default, 0);
    f->SetSortingLayerName("Effect");
    scene.Frame(1 / 60.0f);
    // The layer decides first, so order 100 in Background stays behind -3 in Fish, and -100 in
    // Foreground still comes last. 0.1 and 0.4 share layer and order, and the one made first is
    // drawn first.
    EXPECT_EQ(DrawnIds(), (std::vector<float>{0.2f, 0.3f, 0.1f, 0.4f, 0.6f, 0.5f}));
    EXPECT_EQ(recorder.submitCount(), 1);
    EXPECT_EQ(recorder.last().clearColor, camera->backgroundColor);

    // Raising an order moves it in front of its equals at once.
    scene.Find("a")->GetComponent<SpriteRenderer>()->sortingOrder = 6;
    scene.Frame(1 / 60.0f);
    EXPECT_EQ(DrawnIds(), (std::vector<float>{0.2f, 0.3f, 0.4f, 0.1f, 0.6f, 0.5f}));
}

TEST_F(RenderWorldTest, UnknownLayerNameKeepsTheLayer) {
    SpriteRenderer* r = AddSprite("a", 0.1f, {}, SortingLayers::Hook, 0);
    // An unknown name is ignored; it does not send the sprite back to the default layer.
    r->SetSortingLayerName("Nope");
    EXPECT_EQ(r->sortingLayer, SortingLayers::Hook);
    EXPECT_EQ(r->sortingLayerName(), "Hook");
}

TEST_F(RenderWorldTest, CullsWhatIsOffScreenAndSkipsInactiveOrDisabled) {
    // The view is 13.5 m x 24 m around the camera; the sprites are 1 m squares.
    AddSprite("inside", 0.1f, {0, 0, 0}, 0, 0);
    // A sprite reaches half a metre from its centre. This one starts at 7.1 - 0.5 = 6.6, inside
    // the edge at 6.75, and the next at 6.8, outside it. The one below ends at -12.6 + 0.5 =
    // -12.1, just under the bottom edge at -12.
    AddSprite("edge", 0.2f, {7.1f, 0, 0}, 0, 1);  // still overlaps the right edge at 6.75
    AddSprite("right", 0.3f, {7.3f, 0, 0}, 0, 2); // fully beyond it
    AddSprite("below", 0.4f, {0, -12.6f, 0}, 0, 3);
    AddSprite("inactive", 0.5f, {0, 1, 0}, 0, 4)->gameObject()->SetActive(false);
    AddSprite("disabled", 0.6f, {0, 2, 0}, 0, 5)->SetEnabled(false);
    scene.Frame(1 / 60.0f);
    EXPECT_EQ(DrawnIds(), (std::vector<float>{0.1f, 0.2f}));

    // Following the camera down brings the deep one in and sends the others out.
    camera->transform()->SetPosition({0, -20, -10});
    scene.Frame(1 / 60.0f);
    EXPECT_EQ(DrawnIds(), (std::vector<float>{0.4f}));
}

TEST_F(RenderWorldTest, APictureStretchedFarBeyondTheScreenReachesTheBackendCutToIt) {
    // A backdrop 1 m wide and 800 m tall hung from the origin, seen from 100 m down.
    Sprite tall;
    tall.texture = 1;
    tall.rect = {0, 0, 64, 1024};
    tall.pixelsPerUnit = 64;
    // A pivot at the top makes the picture hang down from its object, so depth below the origin
    // turns straight into source rows counted from the top.
    tall.pivot = {0.5f, 1};
    GameObject* o = scene.CreateObject("backdrop");
    // 64 by 1024 pixels at 64 per metre is 1 m by 16 m, so this scale makes it 20 m by 800 m.
    // Across, 13.5 of the 20 m show, which is 43.2 of the 64 source columns.
    o->transform().SetLocalScale({20, 800 / 16.0f, 1});
    o->AddComponent<SpriteRenderer>(&tall);
    camera->transform()->SetPosition({0, -100, -10});
    scene.Frame(1 / 60.0f);
    ASSERT_EQ(recorder.last().size(), 1u);
    const DrawCommand& c = recorder.last()[0];
    // The corners must lie on the screen itself. Uncut, the quad would be 800 * 80 = 64000 pixels
    // tall.
    for (const Vector2& p : c.corners) {
        EXPECT_GE(p.x, 0);
        EXPECT_LE(p.x, 1080);
        EXPECT_GE(p.y, 0);
        EXPECT_LE(p.y, 1920);
    }
    // 24 m of the 800 m show, from 88 m to 112 m down: 24 / 800 of the source's 1024 rows.
    EXPECT_NEAR(c.source.height, 1024 * 24 / 800.0f, 0.01f);
    EXPECT_NEAR(c.source.y, 1024 * 88 / 800.0f, 0.01f);
    EXPECT_NEAR(c.source.width, 64 * 13.5f / 20, 0.01f);
}

TEST_F(RenderWorldTest, TheActiveRenderersAreThoseActiveAndEnabledInTheOrderMade) {
    SpriteRenderer* a = AddSprite("a", 0.1f, {}, 0, 0);
    SpriteRenderer* b = AddSprite("b", 0.2f, {}, 0, 0);
    SpriteRenderer* c = AddSprite("c", 0.3f, {}, 0, 0);
    auto active = [this] {
        std::vector<const Component*> out;
        // The list of active renderers is shared by all scenes, so those that belong to another
        // one are left out.
        for (const Component* r : RenderComponent::Active().items()) {
            if (&r->gameObject()->scene() == &scene) out.push_back(r);
        }
        return out;
    };
    EXPECT_EQ(active(), (std::vector<const Component*>{a, b, c}));
    b->SetEnabled(false);
    a->gameObject()->SetActive(false);
    EXPECT_EQ(active(), (std::vector<const Component*>{c}));
    a->gameObject()->SetActive(true);
    b->SetEnabled(true);
    // Both were switched off and came back in a different order, yet each returns to its old
    // place. Sprites with equal layer and order rely on this to keep their drawing order.
    EXPECT_EQ(active(), (std::vector<const Component*>{a, b, c}));
    GameObject::Destroy(b->gameObject());
    // The renderer leaves the list as soon as its object is destroyed, before any frame runs.
    EXPECT_EQ(active(), (std::vector<const Component*>{a, c}));
    scene.Frame(1 / 60.0f);
    EXPECT_EQ(DrawnIds(), (std::vector<float>{0.1f, 0.3f}));
}

TEST_F(RenderWorldTest, DestroyedObjectsAreNotDrawnInTheirLastFrame) {
    SpriteRenderer* r = AddSprite("gone", 0.1f, {}, 0, 0);
    GameObject::Destroy(r->gameObject());
    scene.Frame(1 / 60.0f);
    EXPECT_TRUE(recorder.last().empty());
}

TEST_F(RenderWorldTest, WithoutAMainCameraOnlyOverlaysDraw) {
    struct Overlay : DrawContributor {
        void AppendDraws(Scene&, DrawList& list) override {
            list.AddRect({0, 0, 10, 10}, Color(0.9f, 0, 0, 1));
        }
    } overlay;
    world.AddOverlay(&overlay);
    AddSprite("a", 0.1f, {}, 0, 0);
    // Without a camera there is no view to place the sprite in, so the world part of the list
    // stays empty. The frame is still submitted, as overlays draw in screen pixels.
    camera->gameObject()->SetActive(false);
    scene.Frame(1 / 60.0f);
    EXPECT_EQ(DrawnIds(), (std::vector<float>{0.9f}));
    EXPECT_EQ(recorder.last().worldCommandCount, 0u);
}

TEST_F(RenderWorldTest, OverlaysFollowTheWorldInTheOrderAdded) {
    struct Overlay : DrawContributor {
        explicit Overlay(float id) : id(id) {}
        void AppendDraws(Scene&, DrawList& list) override {
            list.AddRect({0, 0, 10, 10}, Color(id, 0, 0, 1));
        }
        float id;
    } ui(0.8f), console(0.9f);
    world.AddOverlay(&ui);
    world.AddOverlay(&console);
    // Adding an overlay again changes nothing: it is drawn once, in its first place, and the
    // single RemoveOverlay below takes it out completely.
    world.AddOverlay(&ui);
    AddSprite("top", 0.1f, {}, SortingLayers::Foreground, 1000);
    scene.Frame(1 / 60.0f);
    EXPECT_EQ(DrawnIds(), (std::vector<float>{0.1f, 0.8f, 0.9f}));
    // Overlay commands come after the world's and are not part of this count, which marks where
    // the world ends in the list.
    EXPECT_EQ(recorder.last().worldCommandCount, 1u);

    world.RemoveOverlay(&ui);
    scene.Frame(1 / 60.0f);
    EXPECT_EQ(DrawnIds(), (std::vector<float>{0.1f, 0.9f}));
}

TEST_F(RenderWorldTest, LinesAndLabelsBecomeScreenCommands) {
    GameObject* hook = scene.CreateObject("hook");
    auto* line = hook->AddComponent<LineRenderer>();
    line->SetPosition(0, {0, 5, 0});
    line->SetPosition(1, {1, -2, 0});
    line->startWidth = 0.1f;
    line->endWidth = 0.05f;
    // A line has two points, 0 and 1. Setting a third is ignored and leaves the others as they
    // were.
    line->SetPosition(2, {9, 9, 9});
    EXPECT_EQ(line->GetPosition(1), (Vector3{1, -2, 0}));

    GameObject* label = scene.CreateObject("label");
    label->transform().SetPosition({-2, -3, 0});
    label->transform().SetLocalScale({2, 2, 1});
    auto* text = label->AddComponent<TextRenderer>();
    text->SetText("30m");
    text->fontSize = 0.5f;
    text->alignment = TextAlignment::Left;
    text->outlineColor = Color::black();
    text->outlineWidth = 0.05f;
    text->sortingOrder = 1;

    GameObject* far = scene.CreateObject("far");
    // The view ends 12 m below the camera, so this label is far outside it. Its text is culled
    // before it gets into the list.
    far->transform().SetPosition({0, -60, 0});
    far->AddComponent<TextRenderer>()->SetText("60m");

    scene.Frame(1 / 60.0f);
    const DrawList& list = recorder.last();
    ASSERT_EQ(list.size(), 2u);
    const DrawCommand& l = list[0];
    EXPECT_EQ(l.kind, DrawKind::Line);
    // (0, 5) is 5 * 80 = 400 pixels above the centre, giving y = 1360. (1, -2) is 80 to the right
    // and 160 below, giving (620, 800). The widths of 0.1 m and 0.05 m become 8 and 4 pixels.
    EXPECT_EQ(l.corners[0], (Vector2{540, 1360}));
    EXPECT_EQ(l.corners[1], (Vector2{620, 800}));
    EXPECT_FLOAT_EQ(l.startWidth, 8);
    EXPECT_FLOAT_EQ(l.endWidth, 4);

    const DrawCommand* t = recorder.FindText("30m");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(recorder.FindText("60m"), nullptr) << "a label far below the view is culled";
    EXPECT_FLOAT_EQ(t->pixelSize, 80) << "0.5 m at scale 2 and 80 px/m";
    // The outline grows with the object's scale as the letters do: 0.05 * 2 * 80 = 8.
    EXPECT_FLOAT_EQ(t->outlineWidth, 8);
    EXPECT_EQ(t->alignment, TextAlignment::Left);
    // A label in the world has a point and no box to fill, so the size is zero and the alignment
    // works from that point: 540 - 160 = 380 and 960 - 240 = 720.
    EXPECT_EQ(t->box, (Rect{380, 720, 0, 0}));
    EXPECT_EQ(recorder.CountKind(DrawKind::Text), 1);
}

TEST_F(RenderWorldTest, LineWithAPictureStretchesItAlongTheLine) {
    Sprite strip;
    strip.texture = Textures::Intern("/tmp/render-world-line.png", 8, 64);
    strip.rect = {0, 0, 8, 64};
    GameObject* o = scene.CreateObject("line");
    auto* line = o->AddComponent<LineRenderer>();
    line->sprite = &strip;
    line->startWidth = line->endWidth = 0.1f;
    line->SetPosition(0, {0, 0, 0});
    line->SetPosition(1, {0, -5, 0});
    scene.Frame(1 / 60.0f);
    ASSERT_EQ(recorder.last().size(), 1u);
    const DrawCommand& c = recorder.last()[0];
    EXPECT_EQ(c.kind, DrawKind::TexturedQuad);
    EXPECT_EQ(c.texture, strip.texture);
    // Going down the screen, the line's left is the screen's right.
    EXPECT_EQ(c.corners[0], (Vector2{544, 960}));
    // The width of 0.1 m is 8 pixels, 4 to each side of x = 540, and 5 m down is 400 pixels, from
    // 960 to 560. The first two corners belong to the start of the line, so the top of the picture
    // lies there.
    EXPECT_EQ(c.corners[1], (Vector2{536, 960}));
    EXPECT_EQ(c.corners[2], (Vector2{536, 560}));
    EXPECT_EQ(c.corners[3], (Vector2{544, 560}));
}

TEST_F(RenderWorldTest, LocalSpaceLineMovesWithItsObject) {
    GameObject* o = scene.CreateObject("o");
    o->transform().SetPosition({1, 1, 0});
    auto* line = o->AddComponent<LineRenderer>();
    // Points now count from the object. Point 0 was never set and sits at the object's own
    // position, and point 1 is (1, 1) + (0, 1) = (1, 2).
    line->useWorldSpace = false;
    line->SetPosition(1, {0, 1, 0});
    EXPECT_EQ(line->WorldPosition(0), (Vector3{1, 1, 0}));
    EXPECT_EQ(line->WorldPosition(1), (Vector3{1, 2, 0}));
}

TEST_F(RenderWorldTest, DrawingChangesNoState) {
    SpriteRenderer* r = AddSprite("a", 0.1f, {1, 2, 0}, SortingLayers::Fish, 3);
    r->flipX = true;
    const Vector3 before = r->transform()->position();
    world.Collect(scene);
    // The second call shows that collecting can be repeated freely and that the stats describe one
    // collection: they read 1 afterwards, not 2.
    world.Collect(scene);
    EXPECT_EQ(r->transform()->position(), before);
    EXPECT_EQ(r->sortingOrder, 3);
    EXPECT_EQ(world.stats().renderers, 1);
    EXPECT_EQ(world.stats().commands, 1);
    EXPECT_EQ(recorder.submitCount(), 0) << "Collect alone does not submit";
}

} // namespace
