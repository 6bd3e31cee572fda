#pragma once

#include <string>
#include <vector>

namespace artgen {

/// Side of a portrait in the head bundle, pixels.
inline constexpr int kPortraitPixels = 128;

/// The display names of the names file (UTF-8, one a line, blank lines skipped), each once,
/// in the order they first appear; throws std::runtime_error when the file cannot be read.
std::vector<std::string> ReadHeadNames(const std::string& path);

/// Paints one portrait per name and writes them as the head bundle at `path` (folders made as
/// needed): the asset bundle of the engine's format, its first byte scrambled. The file is
/// written whole or not at all; throws std::runtime_error on failure.
void WriteHeadBundle(const std::vector<std::string>& names, const std::string& path);

} // namespace artgen
