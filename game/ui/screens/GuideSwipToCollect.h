#pragma once

#include "game/ui/screens/GuideUI.h"

#include "engine/core/Object.h"

namespace game {

class BottleItem;

/// A blocking hint shown while the cast waits, paused, at the bottom: the press on its
/// target also starts the climb (unless a frenzy begun meanwhile has) and lets time run again.
/// Its target sits on the hook wherever the hook hangs, a hand swipes across it in real time
/// (the game's time stands still), and the words stay inside the screen and off the target.
/// With `pointer` set, the pointer marks the first cash bottle: on it when it is in view, at
/// the screen's edge towards it when it is not.
class GuideSwipToCollect : public GuideUI {
public:
    void OnClick() override;
    void OnEnable() override;
    void LateUpdate() override;

    /// The swiping hand and the words' plate, children of this object (which fills the canvas).
    engine::Ref<engine::GameObject> hand;
    engine::Ref<engine::GameObject> bubble;
    /// The bottle's marker with its arrow (the arrow shows only while the bottle is out of view).
    engine::Ref<engine::GameObject> pointer;
    engine::Ref<engine::GameObject> pointerArrow;

    /// Canvas units the hand travels to each side of the hook, and its sweeps per second.
    static constexpr float kSwipe = 150;
    static constexpr float kSwipeRate = 0.7f;

private:
    void Follow();

    engine::Ref<BottleItem> bottle_;
};

} // namespace game
