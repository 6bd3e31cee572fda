#pragma once

#include "game/foundation/OptimizedComponent.h"

#include "engine/core/Object.h"
#include "engine/render/Rect.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Button;
class Text;
class RectTransform;
class Scene;
} // namespace engine

namespace game {

/// A hint that only points: a hand on the thing it is about and a few words beside it, inside
/// the screen and off the thing itself. It lets every tap through, follows its target as the
/// target moves (a dialog opening, the screen's size), moves its hand in real time (also
/// while the game is paused) and goes away when the player has done what it asks (pressed
/// the target, or one of `alsoDone`) or when the target is no longer shown.
class GuideHint : public OptimizedComponent {
public:
    /// Path of the target: the name of an object at the root of the scene, then the names of
    /// children ("MainScreen/SkillPanel/deepBtn").
    std::string target;
    /// Paths of other buttons whose press also does what the hint asks.
    std::vector<std::string> alsoDone;
    /// The hand (a picture pointing up) and the words' plate, children of this object, which
    /// fills the hint canvas.
    engine::Ref<engine::GameObject> hand;
    engine::Ref<engine::GameObject> bubble;

    void OnEnable() override;
    void LateUpdate() override;

    /// The target's object while it is shown, else nullptr.
    engine::GameObject* TargetObject() const;
    /// The target's box in this hint's space, while it is shown.
    std::optional<engine::Rect> TargetBox() const;

    /// Canvas units the hand moves back and forth, and its beats per second.
    static constexpr float kWave = 22;
    static constexpr float kWaveRate = 1.6f;
    /// The hand's offset along its pointing direction at real time `seconds`.
    static float Wave(float seconds);

    /// Whether hints keep the scene's buttons and labels between frames (the default) or look
    /// them up at every placing, as a check of the kept lists.
    static void SetKeepFound(bool keep) { keepFound_ = keep; }

private:
    void BindDone();
    void Done();
    void Place(const engine::Rect& targetBox, engine::GameObject* targetObject);
    /// The boxes of the other buttons and the words on show on the target's side of the dialogs.
    void CollectOthers(const engine::GameObject* targetObject);
    /// Fills `buttons_` and `labels_` with the scene's usable buttons and labels, looking again
    /// only when a component or object came, went or changed its activity, or the tree changed.
    void FindButtonsAndLabels();
    /// A dialog lies over a target that is not in a dialog: the hint waits, out of sight.
    bool Covered(const engine::GameObject* targetObject) const;
    void ShowParts(bool shown);

    int unseenFrames_ = 0;
    bool bound_ = false;
    // Kept between frames so a frame allocates nothing once they have grown.
    std::vector<engine::Button*> buttons_;
    std::vector<engine::Text*> labels_;
    std::vector<engine::Rect> others_;
    std::vector<engine::Rect> texts_;
    // What the two lists were found for.
    bool found_ = false;
    const engine::Scene* foundScene_ = nullptr;
    uint64_t foundActivity_ = 0;
    uint64_t foundHierarchy_ = 0;
    static inline bool keepFound_ = true;
};

} // namespace game
