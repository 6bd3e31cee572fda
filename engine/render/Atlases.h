#pragma once

#include "engine/render/Atlas.h"

#include <string_view>

namespace engine {

/// Loads atlases by asset name through engine::Resources and keeps them for the run.
class Atlases {
public:
    /// The atlas whose description is the asset `name` ("Atlases/Fishes" finds
    /// "Atlases/fishes.json"); loaded on first use, then cached. nullptr, logged once, when the
    /// description is missing or malformed; later calls for that name return nullptr quietly
    /// until the asset folders change (Resources::Generation), when it is looked for again.
    static const Atlas* Get(std::string_view name);
    /// The sprite `spriteName` of the atlas `atlasName`, or nullptr (logged).
    static const Sprite* GetSprite(std::string_view atlasName, std::string_view spriteName);
    /// Forgets every loaded atlas. Sprites handed out before are freed, so call it only when no
    /// renderer points at them any more (between tests, after a scene has been torn down).
    /// The picture fonts go with them.
    static void Reset();
};

} // namespace engine
