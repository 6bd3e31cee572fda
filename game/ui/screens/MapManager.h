#pragma once

#include "game/foundation/OptimizedComponent.h"

#include "engine/core/Object.h"

#include <vector>

namespace game {

class Map;
class MapParam;
class SkillControl;

/// The sea maps: which one is played (its background shows, its bosses are scheduled, the
/// upgrade panel follows it) and which ones can be chosen in the map dialog.
class MapManager : public OptimizedComponent {
public:
    static MapManager* Instance() { return instance_.get(); }
    void Awake() override;
    /// Plays the map of this run (at first the highest unlocked) and marks maps up to it unlocked.
    void Start() override;

    /// Makes map `index` the one being played.
    void ChangeMap(int index);
    /// Unlocks map `index` (kept at most the last map) and shows the map dialog; the map
    /// being played stays until the player picks another.
    void UnLockMapChick(int index);

    /// One background per map, in map order.
    std::vector<engine::Ref<engine::GameObject>> BGList;
    /// One button entry per map, in map order.
    std::vector<engine::Ref<MapParam>> mapParam;
    engine::Ref<SkillControl> skillControl;
    /// The map dialog.
    engine::Ref<Map> self;

private:
    void UnLockUpTo(int index);
    static inline engine::Ref<MapManager> instance_;
};

} // namespace game
