#pragma once

#include "engine/storage/ItemStore.h"

#include <memory>

namespace engine {

/// The page's saved progress: an ItemStore on the browser's localStorage (items
/// "tidewick:<key>"), which keeps them across reloads and browser restarts; every set is
/// written at once. Opening also asks the browser to keep the storage persistent.
class WebStore {
public:
    /// The store, or nullptr when the browser keeps no storage for the page (private mode with
    /// storage switched off): the game then runs on a memory store (logged).
    static std::unique_ptr<ItemStore> Open();
};

} // namespace engine
