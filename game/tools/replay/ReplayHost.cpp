#include "game/tools/replay/ReplayHost.h"

namespace game {

void ReplayHost::Tick(float realSeconds) {
    inner_.Tick(realSeconds);
    // The real host's callbacks, and any posted to this host directly, in the order sent.
    inner_.TakeQueued(taken_);
    std::vector<engine::HostMessage> own;
    TakeQueued(own);
    taken_.insert(taken_.end(), own.begin(), own.end());
    if (mode_ == Mode::Record) {
        for (engine::HostMessage& m : taken_) {
            if (onRecorded) onRecorded(m);
            Post(std::move(m.receiver), std::move(m.method), std::move(m.text));
        }
    } else {
        for (engine::HostMessage& m : next_)
            Post(std::move(m.receiver), std::move(m.method), std::move(m.text));
    }
    taken_.clear();
    next_.clear();
}

} // namespace game
