#pragma once

#include "tools/artgen/Sprite.h"

#include <nlohmann/json.hpp>

#include <string>

namespace artgen {

/// Largest side of any atlas the game loads.
inline constexpr int kMaxAtlasSide = 4096;
/// Pixels between sprites; filled by repeating each sprite's edge so filtering never bleeds.
inline constexpr int kAtlasPadding = 2;

/// Packs the sprites of `content` into one picture. Throws std::runtime_error on duplicate
/// sprite names or when they do not fit in kMaxAtlasSide.
Atlas ComposeAtlas(AtlasContent content);
/// The atlas description as documented in docs/formats/atlas.md.
nlohmann::json AtlasJson(const Atlas& atlas);
/// Writes `<dir>/<name>.png` and `<dir>/<name>.json`.
void WriteAtlas(const Atlas& atlas, const std::string& dir);

} // namespace artgen
