/*
 * Looks fields up by key, checks type and then range, and records each key found in a set that
 * Finish compares with the object. Find does the recording for the getters, so a reader must ask
 * for all its fields before it calls Finish. A nested object gets its own JsonFields with a longer
 * path and a separate set, so it needs its own Finish. The JSON is held by reference and must
 * outlive its readers.
 */
#include "tools/sfxgen/JsonFields.h"

#include "tools/sfxgen/RecipeError.h"

#include <cmath>
#include <sstream>

namespace sfxgen {

namespace {

// Static because JsonFields keeps a reference to it; a temporary would be gone once Object
// returns.
const nlohmann::json& EmptyObject() {
    static const nlohmann::json empty = nlohmann::json::object();
    return empty;
}

std::string Show(double v) {
    std::ostringstream out;
    out << v;
    return out.str();
}

// Infinite bounds are left out: 0 and 1 give "expected a number from 0 to 1", 0 and infinity give
// "expected a number >= 0".
std::string RangeText(double min, double max, const char* what) {
    std::string text = std::string("expected ") + what;
    if (std::isfinite(min) && std::isfinite(max)) return text + " from " + Show(min) + " to " + Show(max);
    if (std::isfinite(min)) return text + " >= " + Show(min);
    if (std::isfinite(max)) return text + " <= " + Show(max);
    return text;
}

} // namespace

JsonFields::JsonFields(const nlohmann::json& object, std::string owner, std::string path)
    : object(object), owner(std::move(owner)), path(std::move(path)) {
    if (!object.is_object()) {
        // The parameters have been moved from by now, so the message reads the members.
        throw RecipeError(this->owner + ": field \"" + (this->path.empty() ? "(top)" : this->path) +
                          "\": expected an object");
    }
    if (object.contains("comment")) {
        if (!object["comment"].is_string()) Fail("comment", "expected a text");
        used.insert("comment");
    }
}

// Joins with a dot except before an index: layers and [0] give layers[0], and env below that gives
// layers[0].env.
std::string JsonFields::PathOf(const std::string& key) const {
    if (path.empty()) return key;
    return key.empty() ? path : path + (key.front() == '[' ? "" : ".") + key;
}

void JsonFields::Fail(const std::string& key, const std::string& problem) const {
    throw RecipeError(owner + ": field \"" + PathOf(key) + "\": " + problem);
}

// Does not mark the key as read, so a field that is only tested here still fails in Finish.
bool JsonFields::Has(const std::string& key) const { return object.contains(key); }

const nlohmann::json* JsonFields::Find(const std::string& key) {
    const auto it = object.find(key);
    if (it == object.end()) return nullptr;
    used.insert(key);
    return &*it;
}

double JsonFields::Number(const std::string& key, double fallback, double min, double max) {
    const nlohmann::json* v = Find(key);
    if (!v) return fallback;
    if (!v->is_number()) Fail(key, RangeText(min, max, "a number") + ", got " + v->dump());
    const double d = v->get<double>();
    if (d < min || d > max) Fail(key, RangeText(min, max, "a number") + ", got " + Show(d));
    return d;
}

double JsonFields::RequiredNumber(const std::string& key, double min, double max) {
    if (!Has(key)) Fail(key, "missing (" + RangeText(min, max, "a number") + ")");
    return Number(key, 0.0, min, max);
}

int JsonFields::Integer(const std::string& key, int fallback, int min, int max) {
    const nlohmann::json* v = Find(key);
    if (!v) return fallback;
    if (!v->is_number_integer()) Fail(key, RangeText(min, max, "a whole number") + ", got " + v->dump());
    // Read into a wider type so that the range is checked before the value is narrowed to int.
    const auto i = v->get<long long>();
    if (i < min || i > max) Fail(key, RangeText(min, max, "a whole number") + ", got " + std::to_string(i));
    return static_cast<int>(i);
}

bool JsonFields::Bool(const std::string& key, bool fallback) {
    const nlohmann::json* v = Find(key);
    if (!v) return fallback;
    if (!v->is_boolean()) Fail(key, "expected true or false, got " + v->dump());
    return v->get<bool>();
}

std::string JsonFields::String(const std::string& key, const std::string& fallback) {
    const nlohmann::json* v = Find(key);
    if (!v) return fallback;
    if (!v->is_string()) Fail(key, "expected a text, got " + v->dump());
    return v->get<std::string>();
}

std::string JsonFields::RequiredString(const std::string& key) {
    if (!Has(key)) Fail(key, "missing (expected a text)");
    std::string s = String(key, "");
    if (s.empty()) Fail(key, "must not be empty");
    return s;
}

const nlohmann::json& JsonFields::Required(const std::string& key) {
    const nlohmann::json* v = Find(key);
    if (!v) Fail(key, "missing");
    return *v;
}

// An absent key reads as an empty object, so its optional fields take their fallbacks; a null that
// is present is refused by the constructor.
JsonFields JsonFields::Object(const std::string& key) {
    const nlohmann::json* v = Find(key);
    return JsonFields(v ? *v : EmptyObject(), owner, PathOf(key));
}

void JsonFields::Finish() const {
    for (const auto& item : object.items()) {
        if (!used.contains(item.key())) Fail(item.key(), "unknown field");
    }
}

} // namespace sfxgen
