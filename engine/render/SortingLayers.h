#pragma once

#include <string_view>

namespace engine {

/// The fixed drawing layers, back to front. A renderer's `sortingLayer` is one of these ids;
/// any other integer also works and sorts by its value.
struct SortingLayers {
    static constexpr int Background = 0;
    static constexpr int Default = 1;
    static constexpr int Fish = 2;
    static constexpr int Hook = 3;
    static constexpr int Effect = 4;
    static constexpr int Foreground = 5;
    static constexpr int Count = 6;

    /// The id of the layer `name` (exact spelling), or -1 when there is no such layer.
    static int IdOf(std::string_view name);
    /// The name of layer `id`, or "" for an id outside the table.
    static std::string_view NameOf(int id);
};

} // namespace engine
