/*
 * Finds asset files by name under a main root and any added roots, and reads them whole. Names are
 * matched without regard to ASCII case and may omit the extension; Find walks cached folder
 * listings one path part at a time, and the first root with a match wins. Packaged files take a
 * separate route that builds the path directly, without listings. Both routes refuse names that
 * climb out and paths whose links lead outside. The shared state sits behind one mutex, which the
 * public methods or ResolveLogged take before calling the helpers that need it.
 */
#include "engine/resources/Resources.h"

#include "engine/log/Log.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <unordered_map>

namespace fs = std::filesystem;

namespace engine {
namespace {

// One item of a folder listing. `name` keeps the spelling on disk, which is needed to build a path
// that opens; the lower-cased forms are only compared.
struct Entry {
    std::string name;
    std::string lower;
    std::string lowerStem;
    bool isDir = false;
};

struct Folder {
    std::string path;
    std::string canonical;
};

// Everything here is guarded by `mutex`. The mutex is not recursive, so helpers that are handed
// the state expect it to be locked already and must not lock it again.
struct ResourceState {
    std::mutex mutex;
    bool rootSet = false;
    std::string root;
    std::vector<std::string> extraRoots;
    // Lower-cased listings by folder path, so a repeated load does not rescan the disk.
    std::unordered_map<std::string, std::vector<Entry>> listings;
    // Link-free absolute forms, keyed by the folder as it was given. An empty value records a
    // folder that could not be resolved.
    std::unordered_map<std::string, std::string> canonicalRoots;
    // Rises when the roots change or the caches are cleared, so a caller can tell that an earlier
    // lookup may no longer hold.
    uint64_t generation = 0;
};

ResourceState& State() {
    static ResourceState state;
    return state;
}

// Changes only A to Z; other bytes, including those of multi-byte UTF-8 characters, pass through
// whatever the locale.
std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

// The environment variable wins if it is set and not empty. Otherwise the folder sits beside the
// executable, found through Linux's /proc; if that link can't be read, "assets" is taken relative
// to the working directory.
std::string DefaultRoot() {
    if (const char* env = std::getenv("TIDEWICK_ASSETS"); env && *env) return env;
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return "assets";
    return (exe.parent_path() / "assets").string();
}

// Works out the default on first use, so a SetRoot made before then avoids that work. The caller
// holds the lock.
const std::string& RootLocked(ResourceState& state) {
    if (!state.rootSet) {
        state.root = DefaultRoot();
        state.rootSet = true;
    }
    return state.root;
}

// Splits an asset name on either slash. Returns false when the name would leave its folder.
bool SplitName(std::string_view name, std::vector<std::string_view>& parts) {
    if (name.empty() || name.front() == '/' || name.front() == '\\') return false;
    // Refuses a drive prefix such as "C:", which would not be relative to the root.
    if (name.size() >= 2 && name[1] == ':') return false;
    size_t start = 0;
    // Empty parts and "." are dropped, so "ui//./coin" gives "ui" and "coin". The parts are views
    // into `name`, which must outlive them.
    while (start <= name.size()) {
        size_t end = name.find_first_of("/\\", start);
        if (end == std::string_view::npos) end = name.size();
        const std::string_view part = name.substr(start, end - start);
        if (part == "..") return false;
        if (!part.empty() && part != ".") parts.push_back(part);
        start = end + 1;
    }
    return !parts.empty();
}

// A folder that can't be read gives an empty listing, and that is kept as well: files added later
// stay unseen until ClearCache. The reference survives later insertions, since an unordered_map
// doesn't move its elements when it grows.
const std::vector<Entry>& Listing(ResourceState& state, const std::string& folder) {
    auto it = state.listings.find(folder);
    if (it != state.listings.end()) return it->second;
    std::vector<Entry> entries;
    std::error_code ec;
    for (fs::directory_iterator dir(folder, ec), end; !ec && dir != end; dir.increment(ec)) {
        Entry e;
        e.name = dir->path().filename().string();
        e.lower = Lower(e.name);
        const size_t dot = e.lower.rfind('.');
        // Only the last dot counts, so "a.b.json" has the stem "a.b". A name whose only dot comes
        // first, such as ".hidden", is its own stem.
        e.lowerStem = dot == std::string::npos || dot == 0 ? e.lower : e.lower.substr(0, dot);
        std::error_code typeError;
        e.isDir = dir->is_directory(typeError);
        entries.push_back(std::move(e));
    }
    // Directory order is unspecified, so sorting makes the choice between equal matches the same
    // on every run.
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.name < b.name; });
    return state.listings.emplace(folder, std::move(entries)).first->second;
}

const std::string& CanonicalRoot(ResourceState& state, const std::string& root) {
    auto it = state.canonicalRoots.find(root);
    if (it != state.canonicalRoots.end()) return it->second;
    std::error_code ec;
    const fs::path canonical = fs::weakly_canonical(fs::absolute(root, ec), ec);
    return state.canonicalRoots.emplace(root, canonical.string()).first->second;
}

// True when `path`, with every link followed, lies inside the folder `canonicalRoot`.
bool Inside(const std::string& canonicalRoot, const fs::path& path) {
    std::error_code ec;
    const fs::path real = fs::weakly_canonical(path, ec);
    if (ec || canonicalRoot.empty()) return false;
    // Compares whole path parts, not characters: against "/a/assets", "/a/assets2/x" becomes
    // "../assets2/x" and is refused, though the text begins alike.
    const fs::path rel = real.lexically_relative(canonicalRoot);
    return !rel.empty() && *rel.begin() != ".." && rel.is_relative();
}

// Lower is better. A full file name scores -1, a listed extension its place in the list, and any
// other extension the list's length. With .json and .txt preferred, "one" ranks one.json 0,
// one.txt 1 and one.png 2.
int Preference(const Entry& e, std::string_view lowerPart,
               std::initializer_list<std::string_view> preferredExtensions) {
    if (e.lower == lowerPart) return -1;
    int rank = 0;
    for (std::string_view ext : preferredExtensions) {
        if (e.lower.size() == e.lowerStem.size() + ext.size() &&
            std::string_view(e.lower).substr(e.lowerStem.size()) == Lower(ext)) {
            return rank;
        }
        ++rank;
    }
    return rank;
}

// Has three outcomes: a path, a refusal with its reason, or both empty when no root holds the
// asset.
struct Lookup {
    std::optional<std::string> path;
    std::string refusal;
};

// Each root is tried in full before the next, so a poor extension match in an earlier root beats a
// better one in a later root. The caller holds the lock.
Lookup Find(ResourceState& state, std::string_view name, std::initializer_list<std::string_view> preferred) {
    std::vector<std::string_view> parts;
    if (!SplitName(name, parts)) return {std::nullopt, "it leaves the assets folder or is empty"};

    std::vector<std::string> roots{RootLocked(state)};
    roots.insert(roots.end(), state.extraRoots.begin(), state.extraRoots.end());
    for (const std::string& root : roots) {
        std::string folder = root;
        bool found = true;
        // Walks every part but the last as a folder. The spelling found on disk, not the requested
        // one, goes into the path, which matters on a case-sensitive file system.
        for (size_t i = 0; i + 1 < parts.size() && found; ++i) {
            const std::string lower = Lower(parts[i]);
            const auto& entries = Listing(state, folder);
            const auto it = std::find_if(entries.begin(), entries.end(),
                                         [&](const Entry& e) { return e.isDir && e.lower == lower; });
            found = it != entries.end();
            if (found) folder = (fs::path(folder) / it->name).string();
        }
        if (!found) continue;

        const std::string lower = Lower(parts.back());
        const Entry* best = nullptr;
        int bestRank = 0;
        for (const Entry& e : Listing(state, folder)) {
            if (e.isDir || (e.lower != lower && e.lowerStem != lower)) continue;
            const int rank = Preference(e, lower, preferred);
            // Strictly less, so among equal ranks the first in sorted order is kept.
            if (!best || rank < bestRank) {
                best = &e;
                bestRank = rank;
            }
        }
        if (!best) continue;
        const fs::path path = fs::path(folder) / best->name;
        // A match that leads outside ends the search with a refusal; later roots are not tried in
        // its place.
        if (!Inside(CanonicalRoot(state, root), path)) {
            return {std::nullopt, "it resolves to " + path.string() + ", outside " + root};
        }
        return {path.string(), {}};
    }
    return {};
}

// Opening at the end makes tellg give the size. An empty file yields an empty vector, while
// nullopt means that it couldn't be opened or read in full.
std::optional<std::vector<uint8_t>> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return std::nullopt;
    // One read of the whole file: a minute of music is megabytes.
    const std::streamoff size = in.tellg();
    if (size < 0) return std::nullopt;
    std::vector<uint8_t> bytes(static_cast<std::size_t>(size));
    in.seekg(0);
    if (size > 0 && !in.read(reinterpret_cast<char*>(bytes.data()), size)) return std::nullopt;
    return bytes;
}

// Copies what the message needs while locked and logs after the lock is released. A refusal is
// logged even when `logMissing` is false; that flag silences only the plain "not found" case.
std::optional<std::string> ResolveLogged(std::string_view name,
                                         std::initializer_list<std::string_view> preferred, bool logMissing) {
    Lookup result;
    std::string roots;
    {
        ResourceState& state = State();
        std::lock_guard lock(state.mutex);
        result = Find(state, name, preferred);
        if (!result.path && result.refusal.empty() && logMissing) {
            roots = RootLocked(state);
            for (const std::string& extra : state.extraRoots) roots += ", " + extra;
        }
    }
    if (!result.refusal.empty()) {
        Log::Error("Resources: refused asset name \"" + std::string(name) + "\": " + result.refusal);
    } else if (!result.path && logMissing) {
        Log::Error("Resources: no asset \"" + std::string(name) + "\" in " + roots);
    }
    return result.path;
}

} // namespace

// An empty root brings back the default, worked out again on next use. Listings can stay because
// they are keyed by full folder path, so those of the old root are simply not asked for.
void Resources::SetRoot(std::string root) {
    ResourceState& state = State();
    std::lock_guard lock(state.mutex);
    state.rootSet = !root.empty();
    state.root = std::move(root);
    ++state.generation;
}

const std::string& Resources::Root() {
    ResourceState& state = State();
    std::lock_guard lock(state.mutex);
    return RootLocked(state);
}

void Resources::AddRoot(std::string root) {
    ResourceState& state = State();
    std::lock_guard lock(state.mutex);
    // A root already added keeps its place in the search order, and the generation doesn't rise.
    if (std::find(state.extraRoots.begin(), state.extraRoots.end(), root) == state.extraRoots.end()) {
        state.extraRoots.push_back(std::move(root));
        ++state.generation;
    }
}

void Resources::ClearAddedRoots() {
    ResourceState& state = State();
    std::lock_guard lock(state.mutex);
    state.extraRoots.clear();
    ++state.generation;
}

std::optional<std::string> Resources::LoadText(std::string_view name) {
    const std::optional<std::string> path = ResolveLogged(name, {".json", ".txt", ".xml", ".csv"}, true);
    if (!path) return std::nullopt;
    std::optional<std::vector<uint8_t>> bytes = ReadFile(*path);
    if (!bytes) {
        Log::Error("Resources: cannot read " + *path);
        return std::nullopt;
    }
    return std::string(bytes->begin(), bytes->end());
}

std::optional<std::vector<uint8_t>>
Resources::LoadBytes(std::string_view name, std::initializer_list<std::string_view> preferredExtensions) {
    const std::optional<std::string> path = ResolveLogged(name, preferredExtensions, true);
    if (!path) return std::nullopt;
    std::optional<std::vector<uint8_t>> bytes = ReadFile(*path);
    // The empty optional is passed on after logging, so callers see a failed read just as they see
    // a missing asset.
    if (!bytes) Log::Error("Resources: cannot read " + *path);
    return bytes;
}

std::optional<std::string> Resources::Resolve(std::string_view name,
                                              std::initializer_list<std::string_view> preferredExtensions) {
    return ResolveLogged(name, preferredExtensions, false);
}

// Unlike the other loads, this one uses the name as spelled, with its extension, and looks at the
// disk on each call. A failure goes either to `error` or to the log, never both.
std::optional<std::vector<uint8_t>> Resources::ReadPackagedFile(std::string_view fileName,
                                                                std::string* error) {
    auto fail = [&](const std::string& why) -> std::optional<std::vector<uint8_t>> {
        if (error) {
            *error = why;
        } else {
            Log::Error("Resources: " + why);
        }
        return std::nullopt;
    };
    std::vector<std::string_view> parts;
    if (!SplitName(fileName, parts)) {
        return fail("refused packaged file name \"" + std::string(fileName) +
                    "\": it leaves the packaged data folder or is empty");
    }
    // The packaged folder of the root, then those of the added roots (files made at build time).
    std::vector<std::pair<std::string, std::string>> folders;
    {
        ResourceState& state = State();
        std::lock_guard lock(state.mutex);
        std::vector<std::string> roots{RootLocked(state)};
        roots.insert(roots.end(), state.extraRoots.begin(), state.extraRoots.end());
        for (const std::string& root : roots) {
            std::string folder = (fs::path(root) / "StreamingAssets").string();
            folders.emplace_back(folder, CanonicalRoot(state, folder));
        }
    }
    for (const auto& [folder, canonicalFolder] : folders) {
        fs::path path = folder;
        for (std::string_view part : parts) path /= std::string(part);
        // Tested before existence, so an escaping path is refused even if nothing is there.
        // Missing trailing parts still resolve, which lets an absent file pass on to the next
        // folder.
        if (!Inside(canonicalFolder, path)) {
            return fail("refused packaged file name \"" + std::string(fileName) + "\": it resolves outside " +
                        folder);
        }
        std::error_code ec;
        if (!fs::is_regular_file(path, ec)) continue;
        std::optional<std::vector<uint8_t>> bytes = ReadFile(path.string());
        // A file that exists but can't be read ends the search rather than letting a later
        // folder's copy stand in for it.
        if (!bytes) return fail("cannot read packaged file " + path.string());
        return bytes;
    }
    // The list is never empty, because the main root always contributes the first folder.
    return fail("no packaged file " + std::string(fileName) + " under " + folders.front().first);
}

// Needed after files or links change on disk, since listings and resolved roots are otherwise kept
// indefinitely. The roots themselves stay as set.
void Resources::ClearCache() {
    ResourceState& state = State();
    std::lock_guard lock(state.mutex);
    state.listings.clear();
    state.canonicalRoots.clear();
    ++state.generation;
}

uint64_t Resources::Generation() {
    ResourceState& state = State();
    std::lock_guard lock(state.mutex);
    return state.generation;
}

} // namespace engine
