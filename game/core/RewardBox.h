#pragma once

#include "engine/core/Object.h"

namespace game {

/// The reward box between casts, as the round sees it. The economy's BoxManager implements it
/// and registers itself when it wakes, so the round, the hook and the fish ask about it without
/// reaching up into the economy.
class RewardBox {
public:
    /// The box registered last, while the object that registered it lives; else nullptr.
    static RewardBox* Current() { return owner_.get() ? box_ : nullptr; }

    /// Draws the items for the coming cast; called at every idle.
    virtual void RandomItem() = 0;
    /// A round starts: the front item is dropped and the box hides when none is left.
    virtual void EndRandomItem() = 0;
    /// This round is the first-cash tutorial round.
    virtual bool IsFirstShowCash() const = 0;

protected:
    ~RewardBox() = default;
    /// Makes `box` the current one for as long as `owner` lives.
    static void Register(engine::Object* owner, RewardBox* box) {
        owner_ = owner;
        box_ = box;
    }

private:
    static inline engine::Ref<engine::Object> owner_;
    static inline RewardBox* box_ = nullptr;
};

} // namespace game
