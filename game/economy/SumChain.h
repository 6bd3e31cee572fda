#pragma once

#include "engine/core/Object.h"

namespace game {

/// The end-of-round chain of dialogs, as the tally sees it. The settlement's SumSystem
/// implements it and registers itself when it wakes, so the tally starts the chain without
/// reaching up to the dialogs the chain opens.
class SumChain {
public:
    /// The chain registered last, while the object that registered it lives; else nullptr.
    static SumChain* Current() { return owner_.get() ? chain_ : nullptr; }

    /// Runs the current step.
    virtual void doCall() = 0;

protected:
    ~SumChain() = default;
    /// Makes `chain` the current one for as long as `owner` lives.
    static void Register(engine::Object* owner, SumChain* chain) {
        owner_ = owner;
        chain_ = chain;
    }

private:
    static inline engine::Ref<engine::Object> owner_;
    static inline SumChain* chain_ = nullptr;
};

} // namespace game
