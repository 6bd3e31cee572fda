#pragma once

#include "game/foundation/OptimizedComponent.h"

#include "engine/core/Object.h"

#include <cstdint>

namespace engine {
class Image;
struct Sprite;
class Text;
} // namespace engine

namespace game {

/// One row of the end-of-round tally: a caught fish's or boss's icon and price.
class SumEffParam : public OptimizedComponent {
public:
    /// Name of the row template.
    static constexpr const char* kTemplateName = "SumEffParam";

    /// Shows the row with `_money` and the icon `_spr` (nullptr: no icon), and hides it
    /// again 1 s later.
    void Change(int64_t _money, const engine::Sprite* _spr);
    /// Hides the row.
    void HideRow();

    /// The price label.
    engine::Ref<engine::Text> money;
    /// The extra-revenue percentage label.
    engine::Ref<engine::Text> extraTxt;
    /// The icon.
    engine::Ref<engine::Image> fishImg;
    /// The extra-revenue badge, shown while the bonus is on.
    engine::Ref<engine::GameObject> extraGo;
};

} // namespace game
