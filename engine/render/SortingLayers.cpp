/*
 * Translates between layer names and ids by position in one table, with a linear search one way
 * and a checked index the other.
 */
#include "engine/render/SortingLayers.h"

#include <array>

namespace engine {

namespace {
// Position is the id: "Fish" is at index 2, as SortingLayers::Fish is 2.
constexpr std::array<std::string_view, SortingLayers::Count> kNames{"Background", "Default", "Fish",
                                                                    "Hook",       "Effect",  "Foreground"};
} // namespace

int SortingLayers::IdOf(std::string_view name) {
    for (int i = 0; i < Count; ++i) {
        if (kNames[static_cast<std::size_t>(i)] == name) return i;
    }
    return -1;
}

std::string_view SortingLayers::NameOf(int id) {
    return id >= 0 && id < Count ? kNames[static_cast<std::size_t>(id)] : std::string_view{};
}

} // namespace engine
