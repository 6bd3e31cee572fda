#pragma once

#include "game/app/GameApp.h"
#include "game/core/MainControl.h"
#include "game/ui/dialogs/PopUIManager.h"

#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTest.h"

#include <cmath>
#include <cstdio>
#include <vector>

namespace replaytest {

/// Plays one round of the real game with nothing but the pointer, as a player would: taps
/// the start button, sweeps the hook through the schools, taps the boss, and presses on
/// through the end-of-round dialogs until the main screen is back.
class RoundScript {
public:
    explicit RoundScript(game::GameApp& app) : app_(app) {}

    /// Runs frames until the round is over (or `mostFrames`); returns whether it ended.
    bool Play(int mostFrames) {
        for (frame_ = 0; frame_ < mostFrames; ++frame_) {
            Act();
            app_.Frame(1.0f / 60.0f);
            if (finished_ && idleFrames_ > 30) return true;
        }
        return false;
    }
    int frames() const { return frame_; }
    bool castStarted() const { return cast_; }

private:
    using GameState = game::GameState;

    void Act() {
        const GameState state = game::MainControl::Instance().gameState();
        if (cast_ && state != GameState::Idle) inRound_ = true;
        if (state == GameState::ResetState || (inRound_ && state == GameState::Idle)) finished_ = true;
        idleFrames_ = finished_ && state == GameState::Idle ? idleFrames_ + 1 : 0;
        if (pendingUp_) {
            engine::Input::Feed(engine::Input::EventKind::Up, pendingUp_point_);
            pendingUp_ = false;
            return;
        }
        if (state == GameState::Fishing || state == GameState::Creazy || state == GameState::Rise) {
            Steer();
            return;
        }
        if (steering_) {
            engine::Input::Feed(engine::Input::EventKind::Up, pointer_);
            steering_ = false;
            return;
        }
        if (state == GameState::BossFight && frame_ % 8 == 0) {
            Tap({engine::Screen::width * 0.5f, engine::Screen::height * 0.45f});
            return;
        }
        if (!cast_ && state == GameState::Idle && frame_ > 60 &&
            engine::UiTest::IsReachable(*app_.scene(), "btnStart")) {
            Tap(engine::UiTest::ScreenCenter(*app_.scene(), "btnStart"));
            cast_ = true;
            return;
        }
        if (frame_ % 40 == 0) PressADialogButton();
    }

    void Steer() {
        if (!steering_) {
            pointer_ = {engine::Screen::width * 0.5f, engine::Screen::height * 0.3f};
            engine::Input::Feed(engine::Input::EventKind::Down, pointer_);
            steering_ = true;
            return;
        }
        const float t = static_cast<float>(frame_) / 60.0f;
        pointer_.x = engine::Screen::width * (0.5f + 0.35f * std::sin(t * 1.7f));
        engine::Input::Feed(engine::Input::EventKind::Move, pointer_);
    }

    void Tap(engine::Vector2 at) {
        engine::Input::Feed(engine::Input::EventKind::Down, at);
        pendingUp_ = true;
        pendingUp_point_ = at;
    }

    // A button a player could press in the open dialog: the first time the one that plays a
    // video for more (the host answers after the video), then the plain claim, else any.
    void PressADialogButton() {
        game::PopUIManager* pop = game::PopUIManager::Instance();
        if (!pop || !pop->self.get() || !pop->self->activeInHierarchy()) return;
        std::vector<engine::Button*> buttons;
        app_.scene()->FindObjectsOfType<engine::Button>(buttons);
        std::erase_if(buttons, [](engine::Button* b) { return !b->IsInteractable(); });
        if (buttons.empty()) return;
        const auto named = [&](const char* name) -> engine::Button* {
            for (engine::Button* b : buttons)
                if (b->gameObject()->name() == name) return b;
            return nullptr;
        };
        engine::Button* pick = watchedVideo_ ? nullptr : named("doubleClick");
        if (pick) watchedVideo_ = true;
        if (!pick) pick = named("click");
        if (!pick) pick = buttons.back();
        Tap(engine::RectTransform::Of(pick->gameObject())->ScreenRect().center());
    }

    game::GameApp& app_;
    int frame_ = 0;
    bool cast_ = false;
    bool inRound_ = false;
    bool watchedVideo_ = false;
    bool finished_ = false;
    int idleFrames_ = 0;
    bool steering_ = false;
    engine::Vector2 pointer_{};
    bool pendingUp_ = false;
    engine::Vector2 pendingUp_point_{};
};

} // namespace replaytest
