#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

/// One stored value with its key, as a snapshot of a whole store lists it.
struct StoredValue {
    std::string key;
    std::variant<int32_t, float, std::string> value;
    bool operator==(const StoredValue&) const = default;
};

/// A persistent map from text keys to 32-bit ints, floats or texts. Every set is durable
/// when it returns (write-through), unless the medium refuses it (a full disk, a read-only
/// file): then the change is kept in memory as unsaved, reads see it, and it is written with
/// the next save that succeeds; UnsavedCount tells, so that nothing reports it as saved. A key
/// holds one value; setting it with another type replaces it. Reading a key with another type
/// than it holds returns the default.
class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;

    /// True when `key` holds a value of any type.
    virtual bool HasKey(std::string_view key) const = 0;
    /// The int under `key`, or `defaultValue` when absent or of another type.
    virtual int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const = 0;
    /// The float under `key`, or `defaultValue` when absent or of another type.
    virtual float GetFloat(std::string_view key, float defaultValue = 0) const = 0;
    /// The text under `key`, or `defaultValue` when absent or of another type.
    virtual std::string GetString(std::string_view key, std::string_view defaultValue = "") const = 0;
    /// Stores an int under `key`, durable on return.
    virtual void SetInt(std::string_view key, int32_t value) = 0;
    /// Stores a float under `key`, durable on return.
    virtual void SetFloat(std::string_view key, float value) = 0;
    /// Stores a text under `key`, durable on return.
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    /// Removes `key`; nothing happens when it is absent.
    virtual void DeleteKey(std::string_view key) = 0;
    /// Removes every key.
    virtual void DeleteAll() = 0;

    /// Changes kept in memory because the medium refused them; 0 when everything is durable.
    virtual std::size_t UnsavedCount() const { return 0; }
    /// Tries again to write every unsaved change; true when none is left.
    virtual bool Flush() { return true; }
    /// Why the last save failed ("database or disk is full"); empty while saving works.
    virtual std::string SaveProblem() const { return {}; }
    /// Every stored value, in key order, into `out`; false (and `out` empty) when this store
    /// cannot list its keys.
    virtual bool Snapshot(std::vector<StoredValue>& out) const {
        out.clear();
        return false;
    }
};

/// The store the game reads and writes: a static front over the installed store, the
/// way game code expects a platform's preferences. Without an installed store it uses
/// a fresh in-memory one.
class Store {
public:
    /// Each of these forwards to the same operation of Current().
    static bool HasKey(std::string_view key);
    static int32_t GetInt(std::string_view key, int32_t defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static void SetInt(std::string_view key, int32_t value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static std::size_t UnsavedCount();
    static bool Flush();
    static std::string SaveProblem();

    /// Makes `store` the game's store (not owned; must outlive its use). nullptr goes back
    /// to the built-in in-memory store, emptied, as at the start of a run.
    static void Install(KeyValueStore* store);
    /// The store in use: the installed one, or the built-in in-memory one.
    static KeyValueStore& Current();
    /// The installed store, or nullptr while the built-in one is used.
    static KeyValueStore* Installed();
};

} // namespace engine
