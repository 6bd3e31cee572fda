#pragma once

#include "game/foundation/SingletonManager.h"

namespace game {

/// What the hook carries this round.
class CatchedFishes : public SingletonManager<CatchedFishes> {
public:
    /// Empties the haul at the end of the round.
    void Clear();
};

} // namespace game
