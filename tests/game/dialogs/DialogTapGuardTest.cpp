// The tap guard keeps which of its canvas's children are dialogs from one frame to the next;
// every way a child can become or stop being a dialog must reach the shield under the dialogs.
#include "game/ui/dialogs/DialogTapGuard.h"
#include "game/ui/dialogs/PopUIBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/testing/GameHarness.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using namespace game;

class QuietDialog : public PopUIBase {
protected:
    void BeforShow() override {}
    void AfterHiddenUI() override {}
};

struct Objects {
    engine::GameObject* canvas = nullptr;
    engine::GameObject* shield = nullptr;
    // A child without a dialog, shown; a dialog child, hidden; a dialog elsewhere, shown.
    engine::GameObject* panel = nullptr;
    engine::GameObject* dialog = nullptr;
    engine::GameObject* elsewhere = nullptr;
};

struct Change {
    const char* name;
    // The dialog child shown before the frames that let the guard keep what it found.
    bool dialogFirst;
    std::function<void(Objects&)> change;
    bool shieldUp;
};

void Nothing(Objects&) {}
void ShowTheDialog(Objects& o) { o.dialog->SetActive(true); }
constexpr bool kHidden = false;
constexpr bool kShown = true;

TEST(DialogTapGuardTest, EveryWayAChildBecomesOrStopsBeingAShownDialogReachesTheShield) {
    const Change changes[] = {
        {"a dialog added to a shown child", kHidden, [](Objects& o) { o.panel->AddComponent<QuietDialog>(); },
         true},
        {"the dialog of a shown child destroyed", kShown,
         [](Objects& o) { o.dialog->DestroyComponent(o.dialog->GetComponent<QuietDialog>()); }, false},
        {"a shown dialog moved onto the canvas", kHidden,
         [](Objects& o) { o.elsewhere->transform().SetParent(&o.canvas->transform()); }, true},
        {"a shown dialog moved off the canvas", kShown,
         [](Objects& o) { o.dialog->transform().SetParent(nullptr); }, false},
        {"a shown dialog destroyed", kShown, [](Objects& o) { engine::GameObject::Destroy(o.dialog); },
         false},
        {"a hidden dialog shown", kHidden, ShowTheDialog, true},
        {"a shown dialog hidden", kShown, [](Objects& o) { o.dialog->SetActive(false); }, false},
        {"nothing changed", kShown, Nothing, true},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.name);
        engine::GameHarness h;
        Objects o;
        h.Boot([&o](engine::Scene& scene) {
            o.canvas = scene.CreateObject("Dialogs");
            o.shield = scene.CreateObject("TapShield", &o.canvas->transform());
            o.shield->SetActive(false);
            o.panel = scene.CreateObject("Panel", &o.canvas->transform());
            o.dialog = scene.CreateObject("Dialog", &o.canvas->transform());
            o.dialog->AddComponent<QuietDialog>();
            o.dialog->SetActive(false);
            o.elsewhere = scene.CreateObject("Elsewhere");
            o.elsewhere->AddComponent<QuietDialog>();
            o.canvas->AddComponent<DialogTapGuard>()->shield = o.shield;
        });
        if (c.dialogFirst) ShowTheDialog(o);
        h.StepSeconds(1);
        ASSERT_EQ(o.shield->activeSelf(), c.dialogFirst);
        c.change(o);
        // Longer than the shield outlasts the last dialog.
        h.StepSeconds(1);
        EXPECT_EQ(o.shield->activeSelf(), c.shieldUp);
    }
}

} // namespace
