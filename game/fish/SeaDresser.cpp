/*
 * Watches the current map index each frame and swaps the sprites of the marked pictures when it
 * changes, then keeps the deep fill against the backdrop's lower edge.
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
    const float top = back->bounds().min().y;
    // The position is that of the fill's centre, half its height below the edge: an edge at -100
    // and a height of 80 give -140.
    if (p.y != top - deepHeight / 2) tr.SetPosition({p.x, top - deepHeight / 2, p.z});
}

void SeaDresser::Dress(int map) {
    // Recorded before the atlas check, so a map without an atlas is tried once, not every frame,
    // and the old drawings stay.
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
