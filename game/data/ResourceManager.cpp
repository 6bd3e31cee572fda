/*
 * Keeps loaded resources by path and loaders by type in two tables of std::any, so values of
 * different types can share a table. Caching a resource registers Reset, which empties the cache
 * and leaves the loaders in place; ClearLoaders drops those. The text and template loaders return
 * nothing for a missing resource and do not cache what they find.
 */
#include "game/data/ResourceManager.h"

#include "game/foundation/Dbg.h"

#include "engine/core/StaticResets.h"
#include "engine/core/Templates.h"
#include "engine/resources/Resources.h"

#include <unordered_map>

namespace game {

namespace {

// With is_transparent here and in std::equal_to<>, find accepts a string_view without building a
// std::string.
struct PathHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

std::unordered_map<std::string, std::any, PathHash, std::equal_to<>>& CacheTable() {
    static std::unordered_map<std::string, std::any, PathHash, std::equal_to<>> table;
    return table;
}

std::unordered_map<std::type_index, std::any>& Loaders() {
    static std::unordered_map<std::type_index, std::any> loaders;
    return loaders;
}

} // namespace

// A type not seen before gets an empty slot, which the caller can test or fill through the
// reference.
std::any& ResourceManager::LoaderSlot(std::type_index kind) { return Loaders()[kind]; }

const std::any* ResourceManager::FindCached(std::string_view path) {
    auto& table = CacheTable();
    auto it = table.find(path);
    return it == table.end() ? nullptr : &it->second;
}

void ResourceManager::Cache(std::string_view path, std::any resource) {
    engine::StaticResets::Add("ResourceManager", &ResourceManager::Reset);
    CacheTable().insert_or_assign(std::string(path), std::move(resource));
}

bool ResourceManager::IsCached(std::string_view path) { return FindCached(path) != nullptr; }

void ResourceManager::Reset() { CacheTable().clear(); }

void ResourceManager::ClearLoaders() { Loaders().clear(); }

std::optional<TextAsset> ResourceManager::LoadText(std::string_view path) {
    std::optional<std::string> text = engine::Resources::LoadText(path);
    if (!text) return std::nullopt;
    return TextAsset{std::move(*text)};
}

std::optional<ObjectTemplate> ResourceManager::LoadTemplate(std::string_view path) {
    if (!engine::Templates::Has(path)) return std::nullopt;
    std::string name(path);
    // The lambda keeps its own copy of the name because the text behind path may be gone when an
    // instance is made. Nothing is instantiated until it is called.
    return ObjectTemplate{name, [name] { return engine::Templates::Instantiate(name); }};
}

void ResourceManager::LogMissing(std::string_view path) {
    Dbg::LogError("ResourceManager 提取的资源找不到，请检查。 path=" + std::string(path));
}

void ResourceManager::LogCloneFailed(std::string_view assetName) {
    Dbg::LogError("ResourceManager 克隆资源不成功，请检查。 path=" + std::string(assetName));
}

} // namespace game
