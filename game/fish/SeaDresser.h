#pragma once

#include "game/fish/SeaPicture.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"

#include <cstdint>
#include <vector>

namespace game {

/// Keeps the water column in the colours of the sea being played: when the player sails to
/// another sea, every sea picture below it (rows kept for reuse included) takes that sea's
/// drawing. It also keeps the deep water, a plain fill in the backdrop's deepest colour,
/// right under the backdrop, so the view below the end of the line is sea too.
class SeaDresser : public engine::Component {
public:
    void LateUpdate() override;

    engine::Ref<engine::SpriteRenderer> backdrop;
    engine::Ref<engine::SpriteRenderer> deep;
    /// Height of the deep water, metres.
    float deepHeight = 80;
    /// The sea whose drawings are shown (-1 before the first frame).
    int shownMap() const { return shownMap_; }

private:
    void Dress(int map);
    /// The lowest point of the backdrop's world box, worked out again only when the backdrop,
    /// its world version, its picture or its flips changed.
    float BackdropBottom(const engine::SpriteRenderer& back);

    int shownMap_ = -1;
    std::vector<SeaPicture*> pictures_;
    float bottom_ = 0;
    engine::ObjectId bottomOf_;
    const engine::Sprite* bottomSprite_ = nullptr;
    uint32_t bottomVersion_ = 0;
    bool bottomFlipX_ = false;
    bool bottomFlipY_ = false;
    bool bottomKept_ = false;
};

} // namespace game
