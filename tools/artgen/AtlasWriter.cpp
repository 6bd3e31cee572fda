/*
 * Turns painted sprites into one atlas picture with a JSON description beside it. ComposeAtlas
 * packs the image sizes and copies each image to its rectangle, relying on PackRects to return
 * rectangles in input order; AtlasJson and WriteAtlas then only read the result. Content without
 * sprites gives a 1x1 picture.
 */
#include "tools/artgen/AtlasWriter.h"

#include "tools/artgen/AtlasPacker.h"

#include <fstream>
#include <set>
#include <stdexcept>

namespace artgen {

// Linear search; the pointer refers into sprites and may go stale once that vector changes.
const PlacedSprite* Atlas::Find(const std::string& spriteName) const {
    for (const PlacedSprite& s : sprites) {
        if (s.name == spriteName) return &s;
    }
    return nullptr;
}

Atlas ComposeAtlas(AtlasContent content) {
    std::set<std::string> names;
    std::vector<PackSize> sizes;
    for (const Sprite& s : content.sprites) {
        if (!names.insert(s.name).second) {
            throw std::runtime_error("atlas " + content.name + ": sprite '" + s.name + "' appears twice");
        }
        sizes.push_back({s.image.Width(), s.image.Height()});
    }
    PackResult packed;
    try {
        packed = PackRects(sizes, kAtlasPadding, kMaxAtlasSide);
    } catch (const std::runtime_error& e) {
        throw std::runtime_error("atlas " + content.name + ": " + e.what());
    }
    Atlas atlas;
    atlas.name = content.name;
    atlas.pixelsPerUnit = content.pixelsPerUnit;
    atlas.image = Canvas(packed.width, packed.height);
    cairo_t* cr = atlas.image.Cr();
    for (size_t i = 0; i < content.sprites.size(); ++i) {
        Sprite& s = content.sprites[i];
        const PixelRect& r = packed.rects[i];
        cairo_surface_flush(s.image.Surface());
        cairo_pattern_t* p = cairo_pattern_create_for_surface(s.image.Surface());
        // Repeat the edge pixels into the padding so bilinear sampling at the sprite's edge
        // never picks up a neighbour.
        cairo_pattern_set_extend(p, CAIRO_EXTEND_PAD);
        cairo_matrix_t m;
        // A pattern matrix maps target to source, hence the minus signs. With r.x = 40, target
        // column 40 reads source column 0, and column 39 falls outside the sprite and gets the
        // repeated edge.
        cairo_matrix_init_translate(&m, -r.x, -r.y);
        cairo_pattern_set_matrix(p, &m);
        cairo_set_source(cr, p);
        // Copies colour and alpha as they are instead of blending them with the canvas.
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        // Half the padding, 1 pixel, so that neighbours two pixels apart each fill their own side
        // and do not overwrite each other.
        int e = kAtlasPadding / 2;
        cairo_rectangle(cr, r.x - e, r.y - e, r.w + 2 * e, r.h + 2 * e);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
        atlas.sprites.push_back({s.name, r, s.pivotX, s.pivotY, s.border});
    }
    return atlas;
}

nlohmann::json AtlasJson(const Atlas& atlas) {
    nlohmann::json sprites = nlohmann::json::object();
    for (const PlacedSprite& s : atlas.sprites) {
        nlohmann::json j{{"x", s.rect.x},
                         {"y", s.rect.y},
                         {"w", s.rect.w},
                         {"h", s.rect.h},
                         {"pivot", {{"x", s.pivotX}, {"y", s.pivotY}}}};
        if (s.border) {
            j["border"] = {{"left", s.border->left},
                           {"right", s.border->right},
                           {"top", s.border->top},
                           {"bottom", s.border->bottom}};
        }
        sprites[s.name] = std::move(j);
    }
    // The image entry is a bare file name and must match the one WriteAtlas gives the PNG in the
    // same folder.
    return {{"format", "tidewick-atlas"},
            {"version", 1},
            {"name", atlas.name},
            {"image", atlas.name + ".png"},
            {"width", atlas.image.Width()},
            {"height", atlas.image.Height()},
            {"pixelsPerUnit", atlas.pixelsPerUnit},
            {"sprites", std::move(sprites)}};
}

void WriteAtlas(const Atlas& atlas, const std::string& dir) {
    atlas.image.WritePng(dir + "/" + atlas.name + ".png");
    std::ofstream out(dir + "/" + atlas.name + ".json");
    out << AtlasJson(atlas).dump(1) << "\n";
    // A failed open also ends up here, since it leaves the stream in a failed state.
    if (!out) throw std::runtime_error("cannot write " + dir + "/" + atlas.name + ".json");
}

} // namespace artgen
