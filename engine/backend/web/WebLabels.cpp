#include "engine/backend/web/WebLabels.h"

#include "engine/render/PictureFonts.h"
#include "engine/render/Textures.h"

#include <algorithm>
#include <cmath>

extern "C" {
void tw_gl_text_measure(const char* text, int length, const char* face, int faceLength, float px, float wrap,
                        const engine::WebPicture* picture, float* out);
uint32_t tw_gl_label(const char* text, int length, const char* face, int faceLength, float px, float wrap,
                     const engine::WebPicture* picture, const uint8_t* rgba, int outline, const uint8_t* outlineRgba,
                     int align, int* out);
void tw_gl_texture_free(uint32_t name);
}

namespace engine {

namespace {
constexpr std::size_t kMeasuredCap = 4096;

uint8_t Byte(float v) { return static_cast<uint8_t>(std::clamp(v * 255.0f + 0.5f, 0.0f, 255.0f)); }

void AppendInt(std::string& s, int v) { s.append(reinterpret_cast<const char*>(&v), sizeof v); }

float ScaleOf(float pixelSize) {
    const int size = WebLabels::SetSize(pixelSize);
    return std::fabs(pixelSize - static_cast<float>(size)) > 0.5f ? pixelSize / static_cast<float>(size) : 1.0f;
}

int OutlinePixels(const DrawCommand& c, float scale) {
    if (c.outlineColor.a <= 0 || c.outlineWidth <= 0) return 0;
    return std::max(1, static_cast<int>(std::lround(c.outlineWidth / scale)));
}

// The outline's alpha relative to the text's, so a label that fades as a whole keeps one texture.
uint8_t RelativeOutlineAlpha(const DrawCommand& c) {
    return c.color.a <= 0 ? 255 : Byte(std::min(1.0f, c.outlineColor.a / c.color.a));
}

float WrapWidth(const DrawCommand& c, float scale) { return c.wrap ? std::max(1.0f, c.box.width / scale) : 0.0f; }
} // namespace

WebLabels::WebLabels(std::size_t capacity) : capacity_(std::max<std::size_t>(capacity, 1)) {
    index_.reserve(capacity_ * 2);
}

WebLabels::~WebLabels() {
    for (Entry& e : entries_) tw_gl_texture_free(e.label.texture);
}

int WebLabels::SetSize(float pixelSize) {
    const int step = pixelSize <= 24 ? 1 : pixelSize <= 48 ? 2 : pixelSize <= 96 ? 4 : 8;
    const int size = static_cast<int>(std::lround(pixelSize / static_cast<float>(step))) * step;
    return std::clamp(size, 4, 512);
}

std::string_view WebLabels::Face(std::string_view font, WebPicture& picture, bool& hasPicture) const {
    hasPicture = false;
    const PictureFonts::Entry* entry = PictureFonts::Find(font);
    if (!entry) return font;
    if (entry->picture) {
        const TextureInfo* info = Textures::Get(entry->picture->texture);
        const Rect& r = entry->picture->rect;
        if (info && r.width > 0 && r.height > 0) {
            picture.path = info->path.c_str();
            picture.x = static_cast<int32_t>(r.x);
            picture.y = static_cast<int32_t>(r.y);
            picture.w = static_cast<int32_t>(r.width);
            picture.h = static_cast<int32_t>(r.height);
            picture.advance = PictureFonts::Advance(*entry, 1);
            picture.height = PictureFonts::Height(1);
            picture.blank = PictureFonts::BlankAdvance(1);
            picture.glyph = entry->glyph;
            hasPicture = true;
        }
    }
    return entry->face;
}

Vector2 WebLabels::Measure(std::string_view text, float pixelSize, std::string_view font) {
    if (text.empty()) return {0, 0};
    const int size = SetSize(pixelSize);
    key_.assign(font);
    key_.push_back('\0');
    AppendInt(key_, size);
    key_.append(text);
    const float scale = pixelSize / static_cast<float>(size);
    if (auto it = measured_.find(key_); it != measured_.end()) return it->second * scale;
    WebPicture picture;
    bool hasPicture = false;
    const std::string_view face = Face(font, picture, hasPicture);
    float out[2] = {0, 0};
    tw_gl_text_measure(text.data(), static_cast<int>(text.size()), face.data(), static_cast<int>(face.size()),
                       static_cast<float>(size), 0, hasPicture ? &picture : nullptr, out);
    // Layouts measure the same few texts again and again; the cache forgets all at its cap.
    if (measured_.size() >= kMeasuredCap) measured_.clear();
    const Vector2 measured{out[0], out[1]};
    measured_.emplace(key_, measured);
    return measured * scale;
}

void WebLabels::MakeKey(const DrawCommand& c, std::string_view text, std::string_view font) {
    const float scale = ScaleOf(c.pixelSize);
    key_.clear();
    key_.append(font);
    key_.push_back('\0');
    AppendInt(key_, SetSize(c.pixelSize));
    const int outline = OutlinePixels(c, scale);
    AppendInt(key_, outline);
    AppendInt(key_, static_cast<int>(WrapWidth(c, scale)));
    const char bytes[] = {static_cast<char>(Byte(c.color.r)),
                          static_cast<char>(Byte(c.color.g)),
                          static_cast<char>(Byte(c.color.b)),
                          static_cast<char>(outline ? Byte(c.outlineColor.r) : 0),
                          static_cast<char>(outline ? Byte(c.outlineColor.g) : 0),
                          static_cast<char>(outline ? Byte(c.outlineColor.b) : 0),
                          static_cast<char>(outline ? RelativeOutlineAlpha(c) : 0),
                          static_cast<char>(c.alignment)};
    key_.append(bytes, sizeof bytes);
    key_.append(text);
}

const WebLabels::Label* WebLabels::Get(const DrawCommand& c, std::string_view text, std::string_view font) {
    if (text.empty()) return nullptr;
    MakeKey(c, text, font);
    if (auto it = index_.find(key_); it != index_.end()) {
        entries_.splice(entries_.begin(), entries_, it->second);
        return &entries_.front().label;
    }
    const float scale = ScaleOf(c.pixelSize);
    const int outline = OutlinePixels(c, scale);
    WebPicture picture;
    bool hasPicture = false;
    const std::string_view face = Face(font, picture, hasPicture);
    const uint8_t rgba[4] = {Byte(c.color.r), Byte(c.color.g), Byte(c.color.b), 255};
    const uint8_t outlineRgba[4] = {Byte(c.outlineColor.r), Byte(c.outlineColor.g), Byte(c.outlineColor.b),
                                    RelativeOutlineAlpha(c)};
    const int align = c.alignment == TextAlignment::Left ? 0 : c.alignment == TextAlignment::Right ? 2 : 1;
    int size[3] = {0, 0, 0};
    const uint32_t texture =
        tw_gl_label(text.data(), static_cast<int>(text.size()), face.data(), static_cast<int>(face.size()),
                    static_cast<float>(SetSize(c.pixelSize)), WrapWidth(c, scale), hasPicture ? &picture : nullptr,
                    rgba, outline, outlineRgba, align, size);
    if (!texture) return nullptr;
    if (entries_.size() >= capacity_) {
        Entry& oldest = entries_.back();
        index_.erase(oldest.key);
        tw_gl_texture_free(oldest.label.texture);
        entries_.pop_back();
    }
    entries_.push_front({key_, Label{texture, size[0], size[1], size[2], scale}});
    index_.emplace(entries_.front().key, entries_.begin());
    return &entries_.front().label;
}

} // namespace engine
