#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

#include <any>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>

namespace game {

/// A text resource by path.
struct TextAsset {
    std::string text;
};

/// An object template ("prefab"): a named builder that makes a fresh object tree in the
/// scene and returns its root (nullptr when it cannot).
struct ObjectTemplate {
    std::string name;
    std::function<engine::GameObject*()> instantiate;
};

/// Loads resources of any kind by path, with an optional cache that lives for the run.
/// Each kind has a loader installed by the engine side (`SetLoader`); unless another loader
/// is set, text assets load through the engine's resources and object templates come from
/// the engine's template registry. The cache is keyed by
/// path alone, so a path cached as one kind gives nothing when asked for as another.
class ResourceManager {
public:
    /// Loads the resource of kind T at a path, or nothing when there is none.
    template <class T> using Loader = std::function<std::optional<T>(std::string_view path)>;

    /// Installs the loader of kind T, replacing any earlier one.
    template <class T> static void SetLoader(Loader<T> loader) { LoaderSlot(typeid(T)) = std::move(loader); }

    /// The resource of kind T at `path`: from the cache when it holds the path (nothing if
    /// it holds another kind there), else from the loader, kept in the cache when `isCatch`.
    /// A missing resource logs "ResourceManager 提取的资源找不到，请检查。 path=" + path.
    template <class T> static std::optional<T> LoadResource(std::string_view path, bool isCatch) {
        if (const std::any* held = FindCached(path)) {
            if (const T* typed = std::any_cast<T>(held)) return *typed;
            return std::nullopt;
        }
        std::optional<T> loaded = LoadWith<T>(path);
        if (!loaded) {
            LogMissing(path);
            return std::nullopt;
        }
        if (isCatch) Cache(path, std::any(*loaded));
        return loaded;
    }

    /// Instantiates the template at `assetName` (loaded through LoadResource) and returns
    /// the new instance's component of kind T, or nullptr. A failed instantiation logs
    /// "ResourceManager 克隆资源不成功，请检查。 path=" + assetName. Every call makes a new instance.
    template <class T> static T* LoadAsset(std::string_view assetName, bool isCatch) {
        std::optional<ObjectTemplate> tmpl = LoadResource<ObjectTemplate>(assetName, isCatch);
        engine::GameObject* instance = (tmpl && tmpl->instantiate) ? tmpl->instantiate() : nullptr;
        if (!instance) {
            LogCloneFailed(assetName);
            return nullptr;
        }
        return instance->GetComponentInChildren<T>(true);
    }
    /// The same with the template named by the kind itself (`T::kTemplateName`).
    template <class T> static T* LoadAsset(bool isCatch) { return LoadAsset<T>(T::kTemplateName, isCatch); }

    /// Whether the cache holds `path`.
    static bool IsCached(std::string_view path);
    /// Empties the cache, as at a new start of the game; the loaders stay installed.
    static void Reset();
    /// Removes every installed loader (tests).
    static void ClearLoaders();

private:
    template <class T> static std::optional<T> LoadWith(std::string_view path) {
        std::any& slot = LoaderSlot(typeid(T));
        if (const Loader<T>* loader = std::any_cast<Loader<T>>(&slot); loader && *loader)
            return (*loader)(path);
        if constexpr (std::is_same_v<T, TextAsset>) return LoadText(path);
        if constexpr (std::is_same_v<T, ObjectTemplate>) return LoadTemplate(path);
        return std::nullopt;
    }

    static std::any& LoaderSlot(std::type_index kind);
    static const std::any* FindCached(std::string_view path);
    static void Cache(std::string_view path, std::any resource);
    static std::optional<TextAsset> LoadText(std::string_view path);
    static std::optional<ObjectTemplate> LoadTemplate(std::string_view path);
    static void LogMissing(std::string_view path);
    static void LogCloneFailed(std::string_view assetName);
};

} // namespace game
