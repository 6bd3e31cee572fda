/*
 * Turns a JSON atlas description into an Atlas whose sprites have been checked one by one. Parse
 * reads the atlas fields first, because a sprite falls back on the atlas's pixelsPerUnit and is
 * measured against its width and height. The helpers throw FormatError at the first fault, and
 * Parse turns that into the error string and a null result, so a half-filled atlas never reaches
 * the caller. Lookups afterwards only read the finished map.
 */
#include "engine/render/Atlas.h"

#include "engine/log/Log.h"

#include <nlohmann/json.hpp>

#include <optional>

namespace engine {

namespace {

using Json = nlohmann::json;

// Thrown inside Parse only, caught there and turned into the error line.
struct FormatError {
    std::string text;
};

// Without a fallback the field is required. The fallback replaces an absent field only: one that
// is present with another type, null included, still throws.
float Number(const Json& object, const char* field, const std::string& where,
             std::optional<float> fallback = {}) {
    auto it = object.find(field);
    if (it == object.end()) {
        if (fallback) return *fallback;
        throw FormatError{where + ": missing \"" + field + "\""};
    }
    if (!it->is_number()) throw FormatError{where + ": \"" + field + "\" is not a number"};
    return it->get<float>();
}

// A "pivot" object wins over the flat fields, which are then not looked at. A missing coordinate
// becomes 0.5, so {"pivot": {"x": 0}} gives (0, 0.5).
Vector2 ReadPivot(const Json& s, const std::string& where) {
    // The art generator writes "pivot": {"x", "y"}; flat "pivotX"/"pivotY" are read as well.
    if (auto it = s.find("pivot"); it != s.end()) {
        if (!it->is_object()) throw FormatError{where + ": \"pivot\" is not an object"};
        return {Number(*it, "x", where + " pivot", 0.5f), Number(*it, "y", where + " pivot", 0.5f)};
    }
    return {Number(s, "pivotX", where, 0.5f), Number(s, "pivotY", where, 0.5f)};
}

// An absent or null border means no border. The array form must hold exactly four numbers, while
// the object form may leave sides out: {"left": 8} gives 8, 0, 0, 0.
SpriteBorder ReadBorder(const Json& s, const std::string& where) {
    auto it = s.find("border");
    if (it == s.end() || it->is_null()) return {};
    SpriteBorder b;
    if (it->is_array()) {
        if (it->size() != 4)
            throw FormatError{where + ": \"border\" needs four numbers [left, bottom, right, top]"};
        // Tested before the conversion so that the error names the sprite, which the JSON
        // library's own exception could not do.
        for (const Json& v : *it) {
            if (!v.is_number()) throw FormatError{where + ": \"border\" holds a value that is not a number"};
        }
        b = {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>(), (*it)[3].get<float>()};
    } else if (it->is_object()) {
        const std::string w = where + " border";
        b = {Number(*it, "left", w, 0.0f), Number(*it, "bottom", w, 0.0f), Number(*it, "right", w, 0.0f),
             Number(*it, "top", w, 0.0f)};
    } else {
        throw FormatError{where + ": \"border\" is neither an array nor an object"};
    }
    if (b.left < 0 || b.bottom < 0 || b.right < 0 || b.top < 0)
        throw FormatError{where + ": negative border"};
    return b;
}

Sprite ReadSprite(const std::string& name, const Json& s, const std::string& source, int width, int height,
                  float pixelsPerUnit) {
    const std::string where = source + ": sprite \"" + name + "\"";
    if (!s.is_object()) throw FormatError{where + " is not an object"};
    Sprite sprite;
    sprite.name = name;
    sprite.rect = {Number(s, "x", where), Number(s, "y", where), Number(s, "w", where),
                   Number(s, "h", where)};
    const Rect& r = sprite.rect;
    if (r.width <= 0 || r.height <= 0) throw FormatError{where + ": \"w\" and \"h\" must be positive"};
    // An image width or height of 0 means the size is not known, so the far edge on that axis goes
    // untested. With a width of 128, a sprite at x 100 with w 64 would end at 164 and is refused.
    if (r.x < 0 || r.y < 0 || (width > 0 && r.xMax() > width) || (height > 0 && r.yMax() > height)) {
        throw FormatError{where + ": rectangle lies outside the " + std::to_string(width) + "x" +
                          std::to_string(height) + " image"};
    }
    sprite.pivot = ReadPivot(s, where);
    sprite.pixelsPerUnit = Number(s, "pixelsPerUnit", where, pixelsPerUnit);
    if (sprite.pixelsPerUnit <= 0) throw FormatError{where + ": \"pixelsPerUnit\" must be positive"};
    sprite.border = ReadBorder(s, where);
    return sprite;
}

} // namespace

std::string Atlas::ImageName(std::string_view json) {
    // The false turns the parser's exceptions off: malformed text comes back as a discarded value,
    // which is not an object and so gives an empty name.
    Json doc = Json::parse(json, nullptr, false);
    if (!doc.is_object()) return {};
    auto it = doc.find("image");
    return it != doc.end() && it->is_string() ? it->get<std::string>() : std::string();
}

std::unique_ptr<Atlas> Atlas::Parse(std::string_view json, std::string_view source, TextureId texture,
                                    std::string& error) {
    const std::string src(source);
    Json doc = Json::parse(json, nullptr, false);
    if (doc.is_discarded()) {
        error = src + ": not valid JSON";
        return nullptr;
    }
    try {
        if (!doc.is_object()) throw FormatError{src + ": the atlas is not a JSON object"};
        auto atlas = std::make_unique<Atlas>();
        atlas->texture_ = texture;
        auto image = doc.find("image");
        if (image == doc.end() || !image->is_string() || image->get<std::string>().empty()) {
            throw FormatError{src + ": missing \"image\""};
        }
        atlas->imageName_ = image->get<std::string>();
        auto name = doc.find("name");
        // The name is optional; an absent one, or one that is not a string, is replaced by the
        // source name.
        atlas->name_ = name != doc.end() && name->is_string() ? name->get<std::string>() : src;
        atlas->width_ = static_cast<int>(Number(doc, "width", src, 0.0f));
        atlas->height_ = static_cast<int>(Number(doc, "height", src, 0.0f));
        atlas->pixelsPerUnit_ = Number(doc, "pixelsPerUnit", src, 100.0f);
        if (atlas->pixelsPerUnit_ <= 0) throw FormatError{src + ": \"pixelsPerUnit\" must be positive"};
        auto sprites = doc.find("sprites");
        if (sprites == doc.end() || !sprites->is_object())
            throw FormatError{src + ": missing \"sprites\" object"};
        for (auto it = sprites->begin(); it != sprites->end(); ++it) {
            Sprite s =
                ReadSprite(it.key(), it.value(), src, atlas->width_, atlas->height_, atlas->pixelsPerUnit_);
            // ReadSprite does not know the texture, so it is set here, before the sprite moves
            // into the map.
            s.texture = texture;
            atlas->sprites_.emplace(it.key(), std::move(s));
        }
        return atlas;
    } catch (const FormatError& e) {
        error = e.text;
    } catch (const Json::exception& e) {
        // Exceptions of the JSON library itself end here too, so callers see one kind of failure.
        error = src + ": " + e.what();
    }
    return nullptr;
}

// The map's transparent comparison takes the string_view without building a string. The returned
// pointer stays valid while the atlas lives and its map is left alone, since map nodes do not
// move.
const Sprite* Atlas::FindSprite(std::string_view spriteName) const {
    auto it = sprites_.find(spriteName);
    return it == sprites_.end() ? nullptr : &it->second;
}

const Sprite* Atlas::GetSprite(std::string_view spriteName) const {
    const Sprite* s = FindSprite(spriteName);
    if (!s) Log::Error("Atlas " + name_ + " has no sprite \"" + std::string(spriteName) + "\"");
    return s;
}

} // namespace engine
