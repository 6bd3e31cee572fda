/*
 * Keeps a process-wide table of builder functions under normalised names, and makes objects by
 * looking one up and calling it.
 */
#include "engine/core/Templates.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

#include <algorithm>
#include <cctype>
#include <unordered_map>

namespace engine {

namespace {
std::unordered_map<std::string, Templates::Builder>& table() {
    static std::unordered_map<std::string, Templates::Builder> t;
    return t;
}

std::string Normalise(std::string_view name) {
    std::string out(name);
    for (char& ch : out) {
        // tolower is undefined for negative values, which a plain char may hold, hence the
        // unsigned cast.
        ch = ch == '\\' ? '/' : static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    }
    return out;
}

const Templates::Builder* Lookup(std::string_view name) {
    std::string key = Normalise(name);
    auto it = table().find(key);
    if (it == table().end()) {
        // The full key wins; the last part is tried only after it misses. "UI\Panel" is looked up
        // as "ui/panel", then as "panel". A template registered as "ui/panel" is not found by
        // "panel" alone.
        std::size_t slash = key.rfind('/');
        if (slash != std::string::npos) it = table().find(key.substr(slash + 1));
    }
    return it == table().end() ? nullptr : &it->second;
}
} // namespace

void Templates::Register(std::string name, Builder builder) { table()[Normalise(name)] = std::move(builder); }

bool Templates::Has(std::string_view name) { return Lookup(name) != nullptr; }

GameObject* Templates::Instantiate(std::string_view name, Transform* parent) {
    const Builder* builder = Lookup(name);
    if (!builder) {
        Log::Error("No template named " + std::string(name));
        return nullptr;
    }
    return (*builder)(parent);
}

void Templates::Clear() { table().clear(); }

} // namespace engine
