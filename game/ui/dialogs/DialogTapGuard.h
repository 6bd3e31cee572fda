#pragma once

#include "game/foundation/OptimizedComponent.h"

#include "engine/core/Object.h"
#include "engine/render/Color.h"

#include <cstdint>
#include <vector>

namespace game {

/// Keeps quick taps from landing where the player did not aim them. It lives on the dialogs'
/// canvas, whose children are the dialogs, and works with two clear full-screen blockers:
/// - `shield`, under every dialog, is up while any dialog is shown (also one shown without
///   the dialog layer, such as the map choice) and for `graceSeconds` after the last one has
///   gone, so a tap meant for a dialog that has just closed never reaches the screen below;
/// - `armShield`, over every dialog, is up for `armSeconds` after a dialog appears, so the
///   second tap of a quick double tap (or a tap meant for the dialog before) does not press
///   a button of the new dialog that has just come under the finger.
/// The dialog layer dims the screens, but the end of any dialog's close switches it off, also
/// while the next dialog is already up (a card of the new species hands on before its closing
/// animation ends). The shield then takes the layer's shade, so a dialog opened on the layer
/// keeps its backdrop for as long as it stays; one shown without the layer gets none.
/// Times are real seconds; both blockers start inactive.
class DialogTapGuard : public OptimizedComponent {
public:
    static constexpr float kGraceSeconds = 0.45f;
    static constexpr float kArmSeconds = 0.25f;

    engine::Ref<engine::GameObject> shield;
    engine::Ref<engine::GameObject> armShield;
    /// The dialog layer, and the shade it draws.
    engine::Ref<engine::GameObject> layer;
    engine::Color shade = engine::Color::clear();
    float graceSeconds = kGraceSeconds;
    float armSeconds = kArmSeconds;

    void Start() override;
    /// After the frame's clicks, delayed calls and animations, so a dialog shown by any of
    /// them is armed before the next frame's taps.
    void LateUpdate() override;

    /// A dialog (a child of this object with a dialog component) is shown.
    bool AnyDialogUp() const;
    /// The shield draws the layer's shade in the layer's absence.
    bool ShadingInPlaceOfTheLayer() const { return shading_; }

private:
    static void Show(engine::GameObject* blocker, bool up);
    /// The children with a dialog component, in child order: found again only after a child
    /// came, went or moved anywhere, or a component was added or marked for destruction.
    const std::vector<const engine::GameObject*>& Dialogs();

    float graceLeft_ = 0;
    float armLeft_ = 0;
    /// The dialogs shown at the last check, and this check's (room for every child is kept
    /// from the start, so a frame allocates nothing).
    std::vector<const engine::GameObject*> wasUp_;
    std::vector<const engine::GameObject*> nowUp_;
    /// The dialogs shown that appeared while the layer was up.
    std::vector<const engine::GameObject*> onLayer_;
    std::vector<const engine::GameObject*> dialogs_;
    uint64_t dialogsHierarchy_ = 0;
    uint64_t dialogsActivity_ = 0;
    bool dialogsKept_ = false;
    bool shading_ = false;
};

} // namespace game
