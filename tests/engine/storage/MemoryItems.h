#pragma once

#include "engine/storage/ItemStore.h"

#include <map>
#include <memory>
#include <string>

// A text-only storage in memory, as a browser's localStorage is: the map outlives the stores
// opened on it, so a test can reopen, damage or fill it.
struct MemoryItems final : engine::ItemStore::Items {
    explicit MemoryItems(std::shared_ptr<std::map<std::string, std::string>> items) : items(std::move(items)) {}
    std::map<std::string, std::string> ReadAll() override { return *items; }
    bool Set(const std::string& key, const std::string& text) override {
        if (refuse) return false;
        (*items)[key] = text;
        return true;
    }
    void Remove(const std::string& key) override { items->erase(key); }

    std::shared_ptr<std::map<std::string, std::string>> items;
    bool refuse = false;
};
