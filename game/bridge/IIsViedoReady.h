#pragma once

namespace game {

/// Told whether a rewarded video is ready.
class IIsViedoReady {
public:
    virtual ~IIsViedoReady() = default;
    virtual void isReady(bool ready) = 0;
};

} // namespace game
