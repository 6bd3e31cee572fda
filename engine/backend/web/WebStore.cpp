/*
 * Backs an ItemStore with the browser's storage for the page. Open checks that storage exists,
 * asks for it to be kept and wraps a LocalStorageItems, which reads all items as one JSON object
 * but writes and removes them one at a time.
 */
#include "engine/backend/web/WebStore.h"

#include "engine/log/Log.h"

#include <nlohmann/json.hpp>

#include <cstdlib>

extern "C" {
int tw_store_available();
char* tw_store_read_all();
int tw_store_set(const char* key, int keyLength, const char* value, int valueLength);
void tw_store_remove(const char* key, int keyLength);
void tw_store_persist();
}

namespace engine {

namespace {
class LocalStorageItems final : public ItemStore::Items {
public:
    std::map<std::string, std::string> ReadAll() override {
        std::map<std::string, std::string> items;
        char* text = tw_store_read_all();
        // With exceptions off, malformed text gives a discarded value, which is not an object, so
        // the result is an empty map.
        const nlohmann::json all = nlohmann::json::parse(text ? text : "{}", nullptr, false);
        std::free(text);
        if (!all.is_object()) return items;
        for (const auto& [key, value] : all.items()) {
            // Other types are skipped, as get<std::string> would throw on them.
            if (value.is_string()) items.emplace(key, value.get<std::string>());
        }
        return items;
    }
    bool Set(const std::string& key, const std::string& text) override {
        return tw_store_set(key.data(), static_cast<int>(key.size()), text.data(), static_cast<int>(text.size())) != 0;
    }
    void Remove(const std::string& key) override { tw_store_remove(key.data(), static_cast<int>(key.size())); }
};
} // namespace

std::unique_ptr<ItemStore> WebStore::Open() {
    if (!tw_store_available()) {
        Log::Warning("This browser keeps no storage for the page: progress lasts until it is closed");
        return nullptr;
    }
    tw_store_persist();
    auto store = std::make_unique<ItemStore>(std::make_unique<LocalStorageItems>());
    return store;
}

} // namespace engine
