#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Text and binary assets by name from the game's assets folder.
///
/// Names follow the table loader's rules: "\" and "/" are the same, letter case is
/// ignored and the extension is left off ("Jsons/FishInfo" finds "assets/Jsons/fishinfo.json").
/// A name that would leave the assets folder ("..", an absolute path) is refused.
class Resources {
public:
    /// Sets the assets folder. Until set, it is "assets" next to the executable, or the
    /// TIDEWICK_ASSETS environment variable when that is set.
    static void SetRoot(std::string root);
    static const std::string& Root();
    /// Adds a further folder searched after the root (generated art and sound live in the
    /// build tree). Packaged files are looked up under the root only.
    static void AddRoot(std::string root);

    /// The text of the asset `name`, or nothing (logged) when it is missing or refused.
    static std::optional<std::string> LoadText(std::string_view name);
    /// The bytes of the asset `name`, matched the same way.
    static std::optional<std::vector<uint8_t>> LoadBytes(std::string_view name);
    /// The file path an asset name resolves to, or nothing.
    static std::optional<std::string> Resolve(std::string_view name);

    /// A file of the packaged data folder ("StreamingAssets" under the assets folder),
    /// by its exact relative file name (extension included). Refuses names that leave it.
    static std::optional<std::vector<uint8_t>> ReadPackagedFile(std::string_view fileName);

    /// Forgets cached folder listings (after assets changed on disk, in tests).
    static void ClearCache();
};

} // namespace engine
