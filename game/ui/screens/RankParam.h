#pragma once

#include "game/foundation/OptimizedComponent.h"

#include "engine/core/Object.h"

#include <string>

namespace engine {
class Image;
class Text;
struct Sprite;
} // namespace engine

namespace game {

/// One row of the cash leaderboard: rank, picture, name and cash.
class RankParam : public OptimizedComponent {
public:
    /// Shows `rank`, `picture`, `name` and `amount` (hundredths of a dollar, shown with two decimals).
    void ChangeUI(int rank, const engine::Sprite* picture, const std::string& name, int amount);

    engine::Ref<engine::Text> thisID;
    engine::Ref<engine::Image> thisHeadImg;
    engine::Ref<engine::Text> thisHeadName;
    engine::Ref<engine::Text> thisGoldMoney;
};

} // namespace game
