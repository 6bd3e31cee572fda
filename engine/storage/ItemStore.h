#pragma once

#include "engine/storage/KeyValueStore.h"
#include "engine/storage/MemoryStore.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace engine {

/// A store kept in a storage that holds only texts under text keys (a browser's
/// localStorage): one item per key, its value tagged with its type ("i:42", "f:1.5",
/// "s:PLAYER"). Every item is read once when the store opens and every set is written through
/// at once. An item that is not a well-formed tagged value (a damaged entry, a value from
/// another program) reads as absent, so its key gives the caller's default, and is logged
/// once; setting the key replaces it.
class ItemStore final : public KeyValueStore {
public:
    /// The storage underneath.
    class Items {
    public:
        virtual ~Items() = default;
        /// Every item: key and text.
        virtual std::map<std::string, std::string> ReadAll() = 0;
        /// Writes one item; false when the storage refuses it (full, switched off).
        virtual bool Set(const std::string& key, const std::string& text) = 0;
        virtual void Remove(const std::string& key) = 0;
    };
    using Value = std::variant<int32_t, float, std::string>;

    /// Reads every item of `items` (owned).
    explicit ItemStore(std::unique_ptr<Items> items);

    /// The tagged text of a value, and the value of a tagged text (nothing when it is not one).
    static std::string Encode(const Value& value);
    static std::optional<Value> Decode(std::string_view text);

    bool HasKey(std::string_view key) const override { return values_.HasKey(key); }
    int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const override {
        return values_.GetInt(key, defaultValue);
    }
    float GetFloat(std::string_view key, float defaultValue = 0) const override {
        return values_.GetFloat(key, defaultValue);
    }
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const override {
        return values_.GetString(key, defaultValue);
    }
    void SetInt(std::string_view key, int32_t value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;

    /// Keys whose items could not be read when the store opened.
    int damagedCount() const { return damaged_; }

private:
    void Write(std::string_view key, const Value& value);

    std::unique_ptr<Items> items_;
    MemoryStore values_;
    int damaged_ = 0;
    bool refusalLogged_ = false;
};

} // namespace engine
