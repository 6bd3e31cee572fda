#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Text and binary assets by name from the game's assets folder.
///
/// Names follow the table loader's rules: "\" and "/" are the same, letter case is
/// ignored and the extension is left off ("Jsons/FishInfo" finds "assets/Jsons/fishinfo.json");
/// a name with its extension finds the file too. A name that would leave the assets folder
/// ("..", an absolute path, a link pointing outside) is refused with a logged error.
/// Folder listings are read once and cached; safe to call from any thread.
class Resources {
public:
    /// Sets the assets folder. Until set, it is "assets" next to the executable, or the
    /// TIDEWICK_ASSETS environment variable when that is set; an empty `root` goes back to
    /// that default (read again). Added roots stay.
    static void SetRoot(std::string root);
    /// The assets folder (the reference stays valid until the next SetRoot).
    static const std::string& Root();
    /// Adds a further folder searched after the root (generated art and sound live in the
    /// build tree); a folder already added is not added twice.
    static void AddRoot(std::string root);
    /// Forgets every folder added with AddRoot.
    static void ClearAddedRoots();

    /// The text of the asset `name`, or nothing (logged) when it is missing or refused.
    /// When several files share the name, .json, .txt, .xml and .csv win in that order.
    static std::optional<std::string> LoadText(std::string_view name);
    /// The bytes of the asset `name`, matched the same way; among files of the same name the
    /// first of `preferredExtensions` (e.g. {".png"}) wins, otherwise the first by file name.
    static std::optional<std::vector<uint8_t>>
    LoadBytes(std::string_view name, std::initializer_list<std::string_view> preferredExtensions = {});
    /// The file path an asset name resolves to, or nothing (refusals are logged, a missing
    /// asset is not). Several files of the same name are chosen as for LoadBytes.
    static std::optional<std::string>
    Resolve(std::string_view name, std::initializer_list<std::string_view> preferredExtensions = {});

    /// A file of the packaged data folder ("StreamingAssets" under the assets folder, then
    /// under each added root, where files made at build time go), by its exact relative file
    /// name (extension included). Refuses names that leave it. Why it failed is logged, or
    /// put in `error` instead when one is given.
    static std::optional<std::vector<uint8_t>> ReadPackagedFile(std::string_view fileName,
                                                                std::string* error = nullptr);

    /// Forgets cached folder listings (after assets changed on disk, in tests).
    static void ClearCache();
    /// A number that changes whenever what a name can find may have changed: a new root, an
    /// added or forgotten folder, a cleared cache. Loaders that remember a failed load keep
    /// it only for the generation it happened in, so a missing asset is looked for again
    /// once the folders change.
    static uint64_t Generation();
};

} // namespace engine
