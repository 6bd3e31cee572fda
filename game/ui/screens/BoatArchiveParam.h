#pragma once

#include "game/data/BoatInfo.h"
#include "game/foundation/OptimizedComponent.h"

#include "engine/core/Object.h"

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

namespace game {

/// One boat of the collection book: its name, how it unlocks, its picture (locked or not),
/// whether it is in use or new, and the button that sails it.
class BoatArchiveParam : public OptimizedComponent {
public:
    /// Fills the entry from the boat's record and binds the choose button.
    void Init(const BoatInfo& info);
    /// Sails the boat when it is unlocked: puts it on, closes the book and keeps the choice.
    void OnClickChose();
    /// Shows the in-use and new markers and the picture that fits.
    void Refresh();
    void OnEnable() override;

    engine::Ref<engine::Button> btnChose;
    engine::Ref<engine::Text> nameTxt;
    engine::Ref<engine::Text> noteTxt;
    engine::Ref<engine::Image> unlockImg;
    engine::Ref<engine::Image> lockImg;
    engine::Ref<engine::GameObject> chosed;
    engine::Ref<engine::GameObject> newLock;
    BoatInfo boatInfo;

private:
    bool bound_ = false;
    bool initialised_ = false;
};

} // namespace game
