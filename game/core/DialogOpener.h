#pragma once

#include "game/core/PopUIEnum.h"

#include "engine/core/Object.h"

namespace game {

/// Opens the game's dialogs by identifier. The dialog layer (PopUIManager) implements it and
/// registers itself when it wakes, so the round and the economy open a dialog without
/// reaching up into the interface that draws it.
class DialogOpener {
public:
    /// The opener registered last, while the object that registered it lives; else nullptr.
    static DialogOpener* Current() { return owner_.get() ? opener_ : nullptr; }

    /// Shows the dialog `id`.
    virtual void ShowUI(PopUIEnum id) = 0;

protected:
    ~DialogOpener() = default;
    /// Makes `opener` the current one for as long as `owner` lives.
    static void Register(engine::Object* owner, DialogOpener* opener) {
        owner_ = owner;
        opener_ = opener;
    }

private:
    static inline engine::Ref<engine::Object> owner_;
    static inline DialogOpener* opener_ = nullptr;
};

} // namespace game
