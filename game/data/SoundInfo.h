#pragma once

#include <string>
#include <string_view>

namespace game {

/// The clip of one sound (a row of "SoundInfo").
struct SoundInfo {
    static constexpr std::string_view kTableName = "SoundInfo";

    /// Name of the SoundType value the row describes.
    std::string enumName;
    /// Resource folder of the clip.
    std::string path;
    /// Clip's resource name inside `path`.
    std::string name;

    /// The clip's resource path: `path` + `name`, with one "/" between them.
    std::string ClipPath() const {
        if (!path.empty() && path.back() == '/') return path + name;
        return path + "/" + name;
    }

    /// Calls `v(name, field)` for every field, in table order.
    template <class V> void VisitFields(V&& v) {
        v("enumName", enumName);
        v("path", path);
        v("name", this->name);
    }
};

} // namespace game
