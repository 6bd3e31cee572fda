/*
 * Has the page's script measure texts and paint them into textures, and caches both results.
 * Measure keeps sizes in measured_, while Get keeps finished labels in entries_, most recently
 * used first, with index_ finding them by key. Both build their key in the shared buffer key_,
 * which must stay untouched until the new entry is stored. Face resolves the font for both, with
 * an optional picture that goes along with it.
 */
#include "engine/backend/web/WebLabels.h"

#include "engine/render/LabelStyle.h"
#include "engine/render/PictureFonts.h"
#include "engine/render/Textures.h"
#include "engine/text/Utf8.h"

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

// Appends the raw bytes, always the same number, so what follows in a key starts at a known place.
void AppendInt(std::string& s, int v) { s.append(reinterpret_cast<const char*>(&v), sizeof v); }
} // namespace

// A capacity of 0 would make Get evict from an empty list, so at least one label is kept.
WebLabels::WebLabels(std::size_t capacity) : capacity_(std::max<std::size_t>(capacity, 1)) {
    index_.reserve(capacity_ * 2);
}

WebLabels::~WebLabels() {
    for (Entry& e : entries_) tw_gl_texture_free(e.label.texture);
}

int WebLabels::SetSize(float pixelSize) { return LabelStyle::SetSize(pixelSize); }

// An unregistered font name is passed through as the face itself. `picture` is filled only when
// hasPicture comes back true, and its path points into the texture's info, so it is meant for
// immediate use.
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
    // The text is measured at the size SetSize gives and the result scaled to the one asked for,
    // so nearby sizes share an entry. If 20.5 is set at 20, a measured width of 100 is returned as
    // 102.5.
    const float scale = pixelSize / static_cast<float>(size);
    if (auto it = measured_.find(key_); it != measured_.end()) return it->second * scale;
    // The key was made from the text as given, so a repeat of malformed text is found without
    // repairing it again.
    text = Utf8::Repaired(text, repaired_);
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
    LabelStyle::MakeKey(key_, c, text, font);
}

// The label belongs to the cache, and the pointer holds until a later call evicts it. nullptr
// means empty text or a label that could not be made.
const WebLabels::Label* WebLabels::Get(const DrawCommand& c, std::string_view text, std::string_view font) {
    if (text.empty()) return nullptr;
    MakeKey(c, text, font);
    if (auto it = index_.find(key_); it != index_.end()) {
        // Moves the entry to the front without copying it; the iterator in index_ stays valid.
        entries_.splice(entries_.begin(), entries_, it->second);
        return &entries_.front().label;
    }
    text = Utf8::Repaired(text, repaired_);
    const float scale = LabelStyle::Scale(c.pixelSize);
    const int outline = LabelStyle::OutlinePixels(c, scale);
    WebPicture picture;
    bool hasPicture = false;
    const std::string_view face = Face(font, picture, hasPicture);
    using S = LabelStyle;
    // Opaque here, because the renderers apply the command's alpha when they draw the label; it
    // would otherwise count twice.
    const uint8_t rgba[4] = {S::Byte(c.color.r), S::Byte(c.color.g), S::Byte(c.color.b), 255};
    const uint8_t outlineRgba[4] = {S::Byte(c.outlineColor.r), S::Byte(c.outlineColor.g), S::Byte(c.outlineColor.b),
                                    S::RelativeOutlineAlpha(c)};
    const int align = c.alignment == TextAlignment::Left ? 0 : c.alignment == TextAlignment::Right ? 2 : 1;
    int size[3] = {0, 0, 0};
    const uint32_t texture =
        tw_gl_label(text.data(), static_cast<int>(text.size()), face.data(), static_cast<int>(face.size()),
                    static_cast<float>(SetSize(c.pixelSize)), static_cast<float>(S::WrapWidth(c, scale)),
                    hasPicture ? &picture : nullptr,
                    rgba, outline, outlineRgba, align, size);
    // Checked before evicting, so a failure costs no cached label. Nothing is stored, and the next
    // call tries again.
    if (!texture) return nullptr;
    if (entries_.size() >= capacity_) {
        Entry& oldest = entries_.back();
        // The index entry goes first, while the key it is found by still exists.
        index_.erase(oldest.key);
        tw_gl_texture_free(oldest.label.texture);
        entries_.pop_back();
    }
    entries_.push_front({key_, Label{texture, size[0], size[1], size[2], scale}});
    index_.emplace(entries_.front().key, entries_.begin());
    return &entries_.front().label;
}

} // namespace engine
