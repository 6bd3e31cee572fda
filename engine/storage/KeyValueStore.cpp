/*
 * Routes the game's static store calls to whichever store is in use at that moment. Each
 * forwarding call asks Current, which picks the installed pointer or the in-memory fallback from
 * one shared state, so a swap through Install takes effect from the next call on.
 */
#include "engine/storage/KeyValueStore.h"

#include "engine/storage/MemoryStore.h"

namespace engine {
namespace {

struct StoreState {
    MemoryStore fallback;
    KeyValueStore* installed = nullptr;
};

StoreState& State() {
    // Built on first use, so a call made while other globals are still being initialised finds it
    // ready.
    static StoreState state;
    return state;
}

} // namespace

bool Store::HasKey(std::string_view key) { return Current().HasKey(key); }

int32_t Store::GetInt(std::string_view key, int32_t defaultValue) {
    return Current().GetInt(key, defaultValue);
}

float Store::GetFloat(std::string_view key, float defaultValue) {
    return Current().GetFloat(key, defaultValue);
}

std::string Store::GetString(std::string_view key, std::string_view defaultValue) {
    return Current().GetString(key, defaultValue);
}

void Store::SetInt(std::string_view key, int32_t value) { Current().SetInt(key, value); }

void Store::SetFloat(std::string_view key, float value) { Current().SetFloat(key, value); }

void Store::SetString(std::string_view key, std::string_view value) { Current().SetString(key, value); }

void Store::DeleteKey(std::string_view key) { Current().DeleteKey(key); }

void Store::DeleteAll() { Current().DeleteAll(); }

std::size_t Store::UnsavedCount() { return Current().UnsavedCount(); }

bool Store::Flush() { return Current().Flush(); }

std::string Store::SaveProblem() { return Current().SaveProblem(); }

void Store::Install(KeyValueStore* store) {
    StoreState& state = State();
    state.installed = store;
    // Going back to the built-in store starts it empty, as at the start of a run.
    if (!store) state.fallback.DeleteAll();
}

// Gives nullptr rather than the fallback, so a caller can pass the result back to Install later
// and return to the built-in store.
KeyValueStore* Store::Installed() { return State().installed; }

KeyValueStore& Store::Current() {
    StoreState& state = State();
    return state.installed ? *state.installed : state.fallback;
}

} // namespace engine
