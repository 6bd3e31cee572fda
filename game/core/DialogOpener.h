#pragma once

#include "game/core/PopUIEnum.h"

#include "game/foundation/Registration.h"

namespace game {

/// Opens the game's dialogs by identifier. The dialog layer (PopUIManager) implements it and
/// registers itself when it wakes, so the round and the economy open a dialog without
/// reaching up into the interface that draws it.
class DialogOpener : public Registration<DialogOpener> {
public:
    /// Shows the dialog `id`.
    virtual void ShowUI(PopUIEnum id) = 0;

protected:
    ~DialogOpener() = default;
};

} // namespace game
