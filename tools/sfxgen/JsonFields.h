#pragma once

#include <nlohmann/json.hpp>

#include <limits>
#include <set>
#include <string>

namespace sfxgen {

/// Typed, range-checked reading of one JSON object of a description file. Every failure throws a
/// `RecipeError` naming the owner (the clip) and the full field path; `Finish` rejects fields
/// nobody read, so a misspelt field never passes silently. A "comment" text is allowed anywhere.
class JsonFields {
public:
    /// `owner` heads every message (`clip "Splash"`); `path` is this object's place in it
    /// (`layers[0].env`), empty at the top.
    JsonFields(const nlohmann::json& object, std::string owner, std::string path);

    static constexpr double kNoLimit = std::numeric_limits<double>::infinity();

    /// True when the object has `key`.
    bool Has(const std::string& key) const;
    /// The number at `key`, or `fallback` when absent; it must lie in [min, max].
    double Number(const std::string& key, double fallback, double min = -kNoLimit, double max = kNoLimit);
    /// The number at `key`, which must be present and lie in [min, max].
    double RequiredNumber(const std::string& key, double min = -kNoLimit, double max = kNoLimit);
    /// The whole number at `key`, or `fallback`; it must lie in [min, max].
    int Integer(const std::string& key, int fallback, int min, int max);
    /// The true/false value at `key`, or `fallback`.
    bool Bool(const std::string& key, bool fallback);
    /// The text at `key`, or `fallback`.
    std::string String(const std::string& key, const std::string& fallback);
    /// The text at `key`, which must be present and not empty.
    std::string RequiredString(const std::string& key);
    /// The raw value at `key`, which must be present.
    const nlohmann::json& Required(const std::string& key);
    /// The nested object at `key` (an empty one when absent).
    JsonFields Object(const std::string& key);
    /// The path of `key` as written in messages.
    std::string PathOf(const std::string& key) const;
    /// Throws a `RecipeError` about `key` (a field path relative to this object).
    [[noreturn]] void Fail(const std::string& key, const std::string& problem) const;
    /// Throws a `RecipeError` when the object has a field that was never read.
    void Finish() const;

    /// The owner named in messages.
    const std::string& Owner() const { return owner; }

private:
    const nlohmann::json* Find(const std::string& key);

    const nlohmann::json& object;
    std::string owner;
    std::string path;
    std::set<std::string> used;
};

} // namespace sfxgen
