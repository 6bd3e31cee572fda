/*
 * Turns a text command into the numbers needed to make, cache and place its picture. The set size
 * and scale come from the pixel size; dividing by the scale takes screen lengths to picture pixels
 * for the key, and Place multiplies by it to return to the screen. Nothing is stored between
 * calls, so callers must pass the scale that belongs to the command's own size.
 */
#include "engine/render/LabelStyle.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
void AppendInt(std::string& s, int v) { s.append(reinterpret_cast<const char*>(&v), sizeof v); }
} // namespace

int LabelStyle::SetSize(float pixelSize) {
    // A size of 50 takes the step of 4: 50 / 4 rounds to 13, giving 52, which Scale then draws at
    // 50 / 52, about 0.96.
    const int step = pixelSize <= 24 ? 1 : pixelSize <= 48 ? 2 : pixelSize <= 96 ? 4 : 8;
    const int size = static_cast<int>(std::lround(pixelSize / static_cast<float>(step))) * step;
    return std::clamp(size, 4, 512);
}

float LabelStyle::Scale(float pixelSize) {
    const int size = SetSize(pixelSize);
    return std::fabs(pixelSize - static_cast<float>(size)) > 0.5f ? pixelSize / static_cast<float>(size) : 1.0f;
}

int LabelStyle::OutlinePixels(const DrawCommand& c, float scale) {
    if (c.outlineColor.a <= 0 || c.outlineWidth <= 0) return 0;
    // The floor of 1 keeps a thin outline, say 0.3, from rounding away.
    return std::max(1, static_cast<int>(std::lround(c.outlineWidth / scale)));
}

uint8_t LabelStyle::RelativeOutlineAlpha(const DrawCommand& c) {
    return c.color.a <= 0 ? 255 : Byte(std::min(1.0f, c.outlineColor.a / c.color.a));
}

int LabelStyle::WrapWidth(const DrawCommand& c, float scale) {
    // At least 1 even for a box without width, since 0 means no wrapping.
    return c.wrap ? std::max(1, static_cast<int>(c.box.width / scale)) : 0;
}

uint8_t LabelStyle::Byte(float v) { return static_cast<uint8_t>(std::clamp(v * 255.0f + 0.5f, 0.0f, 255.0f)); }

void LabelStyle::MakeKey(std::string& key, const DrawCommand& c, std::string_view text, std::string_view font) {
    const float scale = Scale(c.pixelSize);
    key.clear();
    key.append(font);
    // The zero byte ends the variable-length font name; the fields after it have a fixed size, so
    // the text can come last without a separator.
    key.push_back('\0');
    AppendInt(key, SetSize(c.pixelSize));
    const int outline = OutlinePixels(c, scale);
    AppendInt(key, outline);
    AppendInt(key, WrapWidth(c, scale));
    // Outline colour bytes are zero without an outline, so labels differing only in an unused
    // outline colour share a key.
    const char bytes[] = {static_cast<char>(Byte(c.color.r)),
                          static_cast<char>(Byte(c.color.g)),
                          static_cast<char>(Byte(c.color.b)),
                          static_cast<char>(outline ? Byte(c.outlineColor.r) : 0),
                          static_cast<char>(outline ? Byte(c.outlineColor.g) : 0),
                          static_cast<char>(outline ? Byte(c.outlineColor.b) : 0),
                          static_cast<char>(outline ? RelativeOutlineAlpha(c) : 0),
                          static_cast<char>(c.alignment)};
    key.append(bytes, sizeof bytes);
    key.append(text);
}

LabelStyle::Quad LabelStyle::Place(const DrawCommand& c, int width, int height, int outline, float scale) {
    // Alignment places the text without its outline, which then hangs outside: a picture 54 wide
    // with outline 2 at scale 1, left-aligned at 100, spans 98 to 152.
    const float w = static_cast<float>(width - 2 * outline) * scale;
    const float h = static_cast<float>(height - 2 * outline) * scale;
    const Rect& box = c.box;
    const float x = c.alignment == TextAlignment::Left    ? box.xMin()
                    : c.alignment == TextAlignment::Right ? box.xMax() - w
                                                          : box.center().x - w * 0.5f;
    const float top = c.verticalAlignment == TextVerticalAlignment::Top      ? box.yMax()
                      : c.verticalAlignment == TextVerticalAlignment::Bottom ? box.yMin() + h
                                                                             : box.center().y + h * 0.5f;
    const float o = static_cast<float>(outline) * scale;
    Quad q;
    q.left = x - o;
    q.top = top + o;
    q.right = q.left + static_cast<float>(width) * scale;
    q.bottom = q.top - static_cast<float>(height) * scale;
    return q;
}

std::array<Vector2, 4> LabelStyle::WholePixelCorners(const Quad& q) {
    const float left = std::round(q.left);
    const float upper = std::round(q.top);
    // Derived from the size rather than rounded: 10.6 to 60.9 becomes 11 to 61.3, still 50.3 wide.
    const float right = left + (q.right - q.left);
    const float lower = upper - (q.top - q.bottom);
    return {Vector2{left, upper}, Vector2{right, upper}, Vector2{right, lower}, Vector2{left, lower}};
}

} // namespace engine
