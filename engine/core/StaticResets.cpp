/*
 * Keeps a list of uniquely named reset callbacks and runs them newest first.
 */
#include "engine/core/StaticResets.h"

#include <utility>
#include <vector>

namespace engine {

namespace {
std::vector<std::pair<std::string, std::function<void()>>>& resets() {
    static std::vector<std::pair<std::string, std::function<void()>>> r;
    return r;
}
} // namespace

void StaticResets::Add(std::string name, std::function<void()> reset) {
    for (const auto& [n, fn] : resets()) {
        if (n == name) return;
    }
    resets().emplace_back(std::move(name), std::move(reset));
}

void StaticResets::ResetAll() {
    // Emptied before the callbacks run, so a reset that calls Add registers for the next ResetAll.
    auto list = std::move(resets());
    resets().clear();
    for (auto it = list.rbegin(); it != list.rend(); ++it) it->second();
}

} // namespace engine
