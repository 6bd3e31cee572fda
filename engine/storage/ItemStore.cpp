/*
 * Tags each value with its type, keeps it as one text item, and serves reads from an in-memory
 * copy. The constructor decodes every item once into values_; after that the getters ask only
 * values_. A setter changes values_ first and then passes the encoded text to Write, so a refused
 * item still reads back until the store is gone.
 */
#include "engine/storage/ItemStore.h"

#include "engine/log/Log.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <system_error>

namespace engine {

ItemStore::ItemStore(std::unique_ptr<Items> items) : items_(std::move(items)) {
    for (const auto& [key, text] : items_->ReadAll()) {
        std::optional<Value> value = Decode(text);
        if (!value) {
            ++damaged_;
            Log::Warning("Saved value of " + key + " is damaged (\"" + text.substr(0, 40) +
                         "\"); it reads as its default");
            continue;
        }
        if (const auto* i = std::get_if<int32_t>(&*value)) {
            values_.SetInt(key, *i);
        } else if (const auto* f = std::get_if<float>(&*value)) {
            values_.SetFloat(key, *f);
        } else {
            values_.SetString(key, std::get<std::string>(*value));
        }
    }
}

std::string ItemStore::Encode(const Value& value) {
    // The tag keeps types apart that would look alike as bare text: the int 42 becomes "i:42" and
    // the text "42" becomes "s:42".
    if (const auto* i = std::get_if<int32_t>(&value)) return "i:" + std::to_string(*i);
    if (const auto* f = std::get_if<float>(&value)) {
        // Nine significant digits bring every float back exactly.
        char text[32];
        std::snprintf(text, sizeof text, "f:%.9g", static_cast<double>(*f));
        return text;
    }
    return "s:" + std::get<std::string>(value);
}

std::optional<ItemStore::Value> ItemStore::Decode(std::string_view text) {
    // The shortest item that passes is a bare tag: "s:" decodes to an empty text, while "i:" and
    // "f:" fail below for want of digits.
    if (text.size() < 2 || text[1] != ':') return std::nullopt;
    const std::string_view body = text.substr(2);
    const char* first = body.data();
    const char* last = body.data() + body.size();
    switch (text[0]) {
    case 'i': {
        int32_t v = 0;
        // The whole body must be consumed, so "i:42x" is rejected, as is a number outside the
        // int32_t range.
        const auto [end, ec] = std::from_chars(first, last, v);
        if (body.empty() || ec != std::errc() || end != last) return std::nullopt;
        return Value(v);
    }
    case 'f': {
        // strtof over a copy: from_chars for floats is missing from some standard libraries.
        const std::string copy(body);
        char* end = nullptr;
        const float v = std::strtof(copy.c_str(), &end);
        if (copy.empty() || end != copy.c_str() + copy.size() || std::isnan(v)) return std::nullopt;
        return Value(v);
    }
    case 's':
        return Value(std::string(body));
    default:
        return std::nullopt;
    }
}

void ItemStore::Write(std::string_view key, const Value& value) {
    // refusalLogged_ is not reset, so later refusals stay silent for the life of the store.
    if (items_->Set(std::string(key), Encode(value)) || refusalLogged_) return;
    refusalLogged_ = true;
    Log::Error("Progress could not be saved (the browser's storage refused " + std::string(key) +
               "); it lasts until the page is closed");
}

void ItemStore::SetInt(std::string_view key, int32_t value) {
    values_.SetInt(key, value);
    Write(key, value);
}

void ItemStore::SetFloat(std::string_view key, float value) {
    values_.SetFloat(key, value);
    Write(key, value);
}

void ItemStore::SetString(std::string_view key, std::string_view value) {
    values_.SetString(key, value);
    Write(key, std::string(value));
}

void ItemStore::DeleteKey(std::string_view key) {
    values_.DeleteKey(key);
    items_->Remove(std::string(key));
}

void ItemStore::DeleteAll() {
    // Walks the storage rather than values_, so damaged items, which values_ does not hold, are
    // removed too.
    for (const auto& [key, text] : items_->ReadAll()) items_->Remove(key);
    values_.DeleteAll();
}

} // namespace engine
