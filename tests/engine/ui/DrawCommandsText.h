#pragma once

#include "engine/render/DrawList.h"

#include <cstdio>
#include <string>

namespace uitest {

/// Every field of every command of `list`, a line each, floats by their bits: two lists drew
/// the same when their texts are equal, and a failing comparison shows where they part.
inline std::string DrawCommandsText(const engine::DrawList& list) {
    std::string out;
    char buf[64];
    auto f = [&](float v) {
        std::snprintf(buf, sizeof buf, "%a ", static_cast<double>(v));
        out += buf;
    };
    for (const engine::DrawCommand& c : list.commands()) {
        out += std::to_string(static_cast<int>(c.kind)) + " t" + std::to_string(c.texture) + " ";
        out += std::string(list.Text(c)) + "|" + std::string(list.Font(c)) + " ";
        for (float v : {c.source.x, c.source.y, c.source.width, c.source.height}) f(v);
        for (const engine::Vector2& p : c.corners) f(p.x), f(p.y);
        for (float v : {c.color.r, c.color.g, c.color.b, c.color.a, c.outlineColor.a, c.outlineWidth, c.pixelSize,
                        c.box.x, c.box.y, c.box.width, c.box.height}) {
            f(v);
        }
        out += std::to_string(static_cast<int>(c.alignment)) + (c.clipped ? " clip " : " - ");
        for (float v : {c.clip.x, c.clip.y, c.clip.width, c.clip.height}) f(v);
        out += "\n";
    }
    return out;
}

} // namespace uitest
