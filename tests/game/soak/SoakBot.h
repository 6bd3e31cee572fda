#pragma once

#include "game/core/GameState.h"
#include "game/core/MainControl.h"
#include "game/ui/dialogs/PopUIBase.h"
#include "game/ui/dialogs/PopUIManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/platform/Random.h"
#include "engine/testing/GameHarness.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiTest.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace soak {

/// Plays the game as a restless player would: casts, steers the hook from side to side, taps
/// through the boss fight, buys upgrades now and then and presses on through whatever holds a
/// round up. One call plays one frame. Shared by the soak test and the kill test.
class SoakBot {
public:
    explicit SoakBot(engine::GameHarness& h) : h_(h) {}

    // One frame of play, then the frame itself.
    void Frame() {
        game::GameState state = game::MainControl::Instance().gameState();
        if (state != lastState_) {
            lastState_ = state;
            sinceChange_ = 0;
        }
        sinceChange_ += h_.options().dt;
        if (state == game::GameState::Fishing || state == game::GameState::Creazy ||
            state == game::GameState::Rise) {
            Steer();
        } else if (steering_) {
            h_.PointerUp(pointer_);
            steering_ = false;
        }
        if (state == game::GameState::BossFight && frame_ % 6 == 0) TapAnyButtonUnder("BossUI");
        if (state == game::GameState::Idle && frame_ % 10 == 0) PlayTheMainScreen();
        // Whatever holds the round up (a tutorial, a dialog of the chain): press on.
        if (sinceChange_ > 4.0f && frame_ % 15 == 0) PressSomething();
        ++frame_;
        h_.Step();
    }

    // A dialog is up: the layer, or a dialog shown after a closing one took the layer away.
    bool DialogOpen() const {
        game::PopUIManager* pop = game::PopUIManager::Instance();
        return pop && ((pop->self.get() && pop->self->activeInHierarchy()) || OpenDialogRoot());
    }
    static engine::GameObject* OpenDialogRoot() {
        game::PopUIManager* pop = game::PopUIManager::Instance();
        if (!pop) return nullptr;
        for (const auto& [id, dialog] : pop->GetPopUIDic()) {
            game::PopUIBase* d = dialog.get();
            if (d && d->self.get() && d->self->activeInHierarchy()) return d->self.get();
        }
        return nullptr;
    }
    float secondsInState() const { return sinceChange_; }

private:
    void Steer() {
        if (!steering_) {
            pointer_ = {engine::Screen::width * 0.5f, engine::Screen::height * 0.3f};
            h_.PointerDown(pointer_);
            steering_ = true;
            return;
        }
        // Sweep the hook from side to side through the schools.
        float t = static_cast<float>(frame_) * h_.options().dt;
        float x = engine::Screen::width * (0.5f + 0.35f * std::sin(t * 1.7f));
        pointer_.x = std::clamp(x, 10.0f, engine::Screen::width - 10.0f);
        h_.PointerMove(pointer_);
    }

    void PlayTheMainScreen() {
        if (DialogOpen()) {
            PressSomething();
            return;
        }
        // The seas and the leaderboard open over the main screen without the dialog layer:
        // leave them as a player would.
        for (const char* back : {"Map/closs", "board/closs"}) {
            if (engine::UiTest::IsReachable(h_.scene(), back)) {
                engine::UiTest::Click(h_.scene(), back);
                return;
            }
        }
        // Buy what can be bought now and then, then cast. A longer line only every tenth cast,
        // so the rounds stay short enough to play hundreds of them.
        if (engine::Random::Range(0, 3) == 0) {
            for (const char* name : {"fishBtn", "offlineBtn"}) {
                if (engine::UiTest::IsReachable(h_.scene(), name)) engine::UiTest::Click(h_.scene(), name);
            }
            if (casts_ % 10 == 0 && engine::UiTest::IsReachable(h_.scene(), "deepBtn")) {
                engine::UiTest::Click(h_.scene(), "deepBtn");
            }
        }
        if (engine::UiTest::IsReachable(h_.scene(), "btnStart") &&
            engine::UiTest::Click(h_.scene(), "btnStart")) {
            ++casts_;
        }
    }

    // Presses one button a player could press: a paused hint's target, a dialog's, else any on screen.
    void PressSomething() {
        for (const char* hint : {"swipeToCollect/target", "showBottlle/target"}) {
            if (engine::UiTest::Find(h_.scene(), hint)) {
                h_.Tap(engine::UiTest::ScreenCenter(h_.scene(), hint));
                return;
            }
        }
        std::vector<engine::Button*> buttons;
        h_.scene().FindObjectsOfType<engine::Button>(buttons);
        std::erase_if(buttons, [](engine::Button* b) { return !b->IsInteractable(); });
        if (buttons.empty()) return;
        // The buttons of a dialog that is up, as a player can press nothing else.
        std::vector<engine::Button*> inDialog;
        if (engine::GameObject* dialog = OpenDialogRoot()) {
            for (engine::Button* b : buttons) {
                if (b->transform()->IsChildOf(&dialog->transform())) inDialog.push_back(b);
            }
        }
        auto& pool = inDialog.empty() ? buttons : inDialog;
        engine::Button* pick =
            pool[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(pool.size())))];
        pick->Click();
    }

    void TapAnyButtonUnder(const char* root) {
        engine::GameObject* ui = h_.scene().Find(root);
        if (!ui) return;
        std::vector<engine::Button*> buttons;
        ui->GetComponentsInChildren<engine::Button>(buttons);
        for (engine::Button* b : buttons) {
            if (b->IsInteractable()) {
                b->Click();
                return;
            }
        }
    }

    engine::GameHarness& h_;
    game::GameState lastState_ = game::GameState::Idle;
    float sinceChange_ = 0;
    bool steering_ = false;
    engine::Vector2 pointer_{};
    int frame_ = 0;
    int casts_ = 0;
};

} // namespace soak
