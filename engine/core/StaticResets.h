#pragma once

#include <functional>
#include <string>

namespace engine {

/// Every static holder (progress, tables, singletons) registers how to forget itself here,
/// the first time it fills. ResetAll starts a fresh run against the same store: between
/// tests, and for a simulated restart of the game.
class StaticResets {
public:
    /// Adds `reset` under `name`; a second registration under the same name is ignored.
    static void Add(std::string name, std::function<void()> reset);
    /// Runs every registered reset (most recent first) and forgets them.
    static void ResetAll();
};

} // namespace engine
