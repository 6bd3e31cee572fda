#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

class GameObject;
class Transform;

/// Named builders that make object trees ("prefabs"). A builder creates its objects in the
/// active scene under `parent` (or at the root) and returns the top one.
class Templates {
public:
    using Builder = std::function<GameObject*(Transform* parent)>;

    /// Registers (or replaces) the template `name`.
    static void Register(std::string name, Builder builder);
    static bool Has(std::string_view name);
    /// Builds a fresh copy of `name`; nullptr (logged) when no such template exists. Names
    /// match like resource names: letter case ignored, "\" and "/" alike, and a path
    /// ("Prefabs/Fish_Clownfish") also finds a template registered under its last part.
    static GameObject* Instantiate(std::string_view name, Transform* parent = nullptr);
    /// Drops every template.
    static void Clear();
};

} // namespace engine
