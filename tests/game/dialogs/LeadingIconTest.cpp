// A picture kept just left of the first line of its label, hidden while the label is empty.
// The icon keeps its picture from one frame to the next; every way the picture can change
// must reach it.
#include "game/scene/DialogKit.h"
#include "game/ui/dialogs/LeadingIcon.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/testing/GameHarness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace game;
using dialog_kit::Label;
using dialog_kit::Node;

struct Icon {
    engine::Text* label = nullptr;
    engine::GameObject* icon = nullptr;
};

// A 400 x 80 label in the middle of a canvas, and a 60 x 60 icon under it; `pictures` images
// on the icon.
Icon Build(engine::GameHarness& h, int pictures, const std::string& text) {
    Icon made;
    h.Boot([&made, pictures, text](engine::Scene& scene) {
        engine::GameObject* canvas = scene.CreateObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
        made.label = Label("Amount", &canvas->transform(), {400, 80}, {0, 0}, 40, text);
        made.icon = Node("Icon", made.label->transform(), {0.5f, 0.5f}, {60, 60});
        for (int i = 0; i < pictures; ++i) made.icon->AddComponent<engine::Image>();
        made.icon->AddComponent<LeadingIcon>()->label = made.label;
    });
    return made;
}

TEST(LeadingIconTest, SitsLeftOfTheFirstLineAtTheMiddleOfItsResolvedSize) {
    struct Case {
        const char* text;
        bool bestFit;
        float x, y;
    };
    const Case cases[] = {
        {"1,250", false, -97, 0},
        {"1,250,000,000,000", false, -229, 0},
        // The first line of two sits above the middle.
        {"12\n34", false, -64, 24},
        // Shrunk to fit the width: the middle follows the size the text is drawn at.
        {"1,250,000,000,000,000,000", true, -241.649963f, 19.8000011f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        engine::GameHarness h;
        Icon o = Build(h, 1, c.text);
        o.label->resizeTextForBestFit = c.bestFit;
        o.label->resizeTextMinSize = 20;
        o.label->resizeTextMaxSize = 40;
        h.Step(2);
        const engine::Vector2 at = engine::RectTransform::Get(o.icon)->anchoredPosition;
        EXPECT_EQ(at.x, c.x);
        EXPECT_EQ(at.y, c.y);
        EXPECT_TRUE(o.icon->GetComponent<engine::Image>()->enabled());
    }
}

TEST(LeadingIconTest, EveryWayThePictureChangesReachesIt) {
    {
        SCOPED_TRACE("a picture added to an icon without one, the label empty");
        engine::GameHarness h;
        Icon o = Build(h, 0, "");
        h.Step(2);
        engine::Image* picture = o.icon->AddComponent<engine::Image>();
        h.Step();
        EXPECT_FALSE(picture->enabled());
    }
    {
        SCOPED_TRACE("the picture destroyed, the next one on the icon takes its place");
        engine::GameHarness h;
        Icon o = Build(h, 2, "");
        h.Step(2);
        engine::Image* first = o.icon->components().size() > 1 ? o.icon->GetComponent<engine::Image>() : nullptr;
        ASSERT_TRUE(first);
        EXPECT_FALSE(first->enabled());
        o.icon->DestroyComponent(first);
        h.Step(2);
        engine::Image* second = o.icon->GetComponent<engine::Image>();
        ASSERT_TRUE(second && second != first);
        EXPECT_FALSE(second->enabled());
    }
    {
        SCOPED_TRACE("the label filled, then emptied");
        engine::GameHarness h;
        Icon o = Build(h, 1, "");
        h.Step(2);
        engine::Image* picture = o.icon->GetComponent<engine::Image>();
        EXPECT_FALSE(picture->enabled());
        o.label->SetText("80");
        h.Step();
        EXPECT_TRUE(picture->enabled());
        o.label->SetText("");
        h.Step();
        EXPECT_FALSE(picture->enabled());
    }
}

} // namespace
