/*
 * Redraws the sea pictures when the map index changes and keeps the deep fill hanging from the
 * backdrop's lower edge. LateUpdate does the two in that order, so a backdrop sprite swapped by
 * Dress is measured in the same frame. The measured edge is cached with the state it came from and
 * reused while that state holds.
 */
#include "game/fish/SeaDresser.h"

#include "game/data/MapData.h"

#include "engine/core/GameObject.h"
#include "engine/render/Atlases.h"

#include <string>

namespace game {

void SeaDresser::LateUpdate() {
    if (const int map = MapData::GetIndex(); map != shownMap_) Dress(map);
    const engine::SpriteRenderer* back = backdrop.get();
    engine::SpriteRenderer* fill = deep.get();
    if (!back || !fill || !back->sprite || !fill->sprite) return;
    engine::Transform& tr = *fill->transform();
    const engine::Vector3 p = tr.position();
    const float top = BackdropBottom(*back);
    // With the backdrop's bottom at -100 and deepHeight 80, the fill's position goes to y -140;
    // nothing is written when it is already there.
    if (p.y != top - deepHeight / 2) tr.SetPosition({p.x, top - deepHeight / 2, p.z});
}

float SeaDresser::BackdropBottom(const engine::SpriteRenderer& back) {
    const engine::Transform& tr = *back.transform();
    if (bottomKept_ && back.instanceId() == bottomOf_ && tr.worldVersion() == bottomVersion_ && back.sprite == bottomSprite_ &&
        back.flipX == bottomFlipX_ && back.flipY == bottomFlipY_)
        return bottom_;
    bottom_ = back.bounds().min().y;
    // Kept world values make a change anywhere above the backdrop raise its world version.
    (void)tr.localToWorld();
    bottomOf_ = back.instanceId();
    bottomVersion_ = tr.worldVersion();
    bottomSprite_ = back.sprite;
    bottomFlipX_ = back.flipX;
    bottomFlipY_ = back.flipY;
    bottomKept_ = true;
    return bottom_;
}

void SeaDresser::Dress(int map) {
    // Noted before the atlas check, so a map without an atlas keeps the old drawings and is not
    // tried again until the index changes.
    shownMap_ = map;
    const std::string atlas = "Atlases/Sea" + std::to_string(map);
    if (!engine::Atlases::Get(atlas)) return;
    pictures_.clear();
    gameObject()->GetComponentsInChildren<SeaPicture>(pictures_, true);
    for (SeaPicture* picture : pictures_) {
        engine::SpriteRenderer* renderer = picture->gameObject()->GetComponent<engine::SpriteRenderer>();
        const engine::Sprite* art = engine::Atlases::GetSprite(atlas, picture->art);
        if (renderer && art) renderer->sprite = art;
    }
}

} // namespace game
