#pragma once

#include "engine/core/Object.h"

namespace game {

/// The end-of-round tally, as the round sees it. The economy's SumEff implements it and
/// registers itself when it wakes, so the round starts the tally without reaching up into
/// the economy.
class RoundTally {
public:
    /// The tally registered last, while the object that registered it lives; else nullptr.
    static RoundTally* Current() { return owner_.get() ? tally_ : nullptr; }

    /// Starts the tally after its delay.
    virtual void StartEnd() = 0;

protected:
    ~RoundTally() = default;
    /// Makes `tally` the current one for as long as `owner` lives.
    static void Register(engine::Object* owner, RoundTally* tally) {
        owner_ = owner;
        tally_ = tally;
    }

private:
    static inline engine::Ref<engine::Object> owner_;
    static inline RoundTally* tally_ = nullptr;
};

} // namespace game
