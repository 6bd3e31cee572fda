#pragma once

#include "game/data/DataError.h"
#include "game/data/JsonStructureLoader.h"
#include "game/data/OrderedTable.h"

#include <algorithm>
#include <numeric>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace game {

/// The checks every table owner applies while loading: a missing table, a duplicate key,
/// a missing first row or a gap in the levels throws a DataError naming file, row and field.
class TableRules {
public:
    /// The rows of table `name`; throws when the resource is missing.
    template <class T> static std::vector<T> Require(std::string_view name) {
        std::optional<std::vector<T>> rows = JsonStructureLoader::Load<T>(name);
        if (!rows) throw DataError(JsonStructureLoader::ResourceName(name), -1, "", "the table is missing");
        return std::move(*rows);
    }

    /// Row 0 of table `name`; throws when the table has no rows.
    template <class T> static const T& FirstRow(const std::vector<T>& rows, std::string_view name) {
        if (rows.empty()) {
            throw DataError(JsonStructureLoader::ResourceName(name), 0, "",
                            "the table needs at least one row");
        }
        return rows.front();
    }

    /// The rows keyed by `keyOf(row)` in file order (or ascending key when `sortByKey`,
    /// equal keys keeping file order); throws on a key that occurs twice.
    template <class T, class KeyOf>
    static OrderedTable<int, T> Keyed(std::vector<T> rows, std::string_view name, std::string_view keyField,
                                      KeyOf keyOf, bool sortByKey = false) {
        std::vector<std::size_t> order(rows.size());
        std::iota(order.begin(), order.end(), std::size_t{0});
        if (sortByKey) {
            std::stable_sort(order.begin(), order.end(),
                             [&](std::size_t a, std::size_t b) { return keyOf(rows[a]) < keyOf(rows[b]); });
        }
        OrderedTable<int, T> table;
        std::unordered_map<int, std::size_t> firstRow;
        for (std::size_t i : order) {
            int key = keyOf(rows[i]);
            auto [first, added] = firstRow.try_emplace(key, i);
            if (!added) {
                throw DataError(JsonStructureLoader::ResourceName(name), static_cast<int>(i),
                                std::string(keyField),
                                "duplicate key " + std::to_string(key) + " (first in row " +
                                    std::to_string(first->second) + ")");
            }
            table.Add(key, std::move(rows[i]));
        }
        return table;
    }

    /// Requires the keys of a level table to be exactly 1 .. Count (any order); throws
    /// naming the first level that is missing.
    template <class T> static void RequireLevels(const OrderedTable<int, T>& table, std::string_view name) {
        if (table.Empty()) {
            throw DataError(JsonStructureLoader::ResourceName(name), 0, "level",
                            "the table needs at least level 1");
        }
        for (int level = 1; level <= static_cast<int>(table.Count()); ++level) {
            if (!table.Contains(level)) {
                throw DataError(JsonStructureLoader::ResourceName(name), -1, "level",
                                "levels must run from 1 without gaps; level " + std::to_string(level) +
                                    " is missing");
            }
        }
    }
};

} // namespace game
