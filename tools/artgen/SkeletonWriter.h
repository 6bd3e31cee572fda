#pragma once

#include "tools/artgen/ArtInputs.h"
#include "tools/artgen/Sprite.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace artgen {

/// One skeleton ready to write: Skeletons/<name>.json.
struct SkeletonFile {
    std::string name;
    nlohmann::json data;
};

/// Builds every skeleton (angler and boats, wave, cat, one per boss, one per fish species) from
/// the descriptions, resolving each attachment's size from the sprite it names. Throws when an
/// attachment names a sprite that no atlas has, or a slot or timeline names a missing bone.
std::vector<SkeletonFile> BuildSkeletons(const ArtInputs& in, const std::vector<Atlas>& atlases);

/// Turns one skeleton description (bones, slots, skins with {"sprite", "atlas"} attachments,
/// animations) into the file format, filling defaults and attachment sizes; throws naming the
/// first broken reference.
nlohmann::json ResolveSkeleton(const std::string& name, const nlohmann::json& desc,
                               const std::vector<Atlas>& atlases);

/// The resource name the game loads atlas `atlas` by ("Atlases/<atlas>"): skeleton files name
/// their pictures' atlases this way, as every other asset is named from the resource root.
std::string AtlasResource(const std::string& atlas);
/// The atlas name inside a resource name made by AtlasResource (a bare name stays as it is).
std::string AtlasOfResource(const std::string& resource);

/// Writes `<dir>/<name>.json`.
void WriteSkeleton(const SkeletonFile& skeleton, const std::string& dir);

} // namespace artgen
