/*
 * Turns a sprite, or a plain fill, into quads and triangles for a rectangle, and tells layout the
 * sprite's natural size. Populate picks the builder for the image's type and first fits the
 * rectangle to the sprite's proportions where that applies. DescribeMesh and DescribeUncounted
 * list the values those builders depend on, so they must be kept in step with them. All of these
 * take the sprite from mainSprite(), so an override picture affects size, key and mesh alike.
 */
#include "engine/ui/Image.h"

#include "engine/math/Mathf.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RectMath.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiMesh.h"

#include <algorithm>
#include <cmath>

namespace engine {

Vector2 Image::NativeSize() const {
    const Sprite* sprite = mainSprite();
    if (!sprite || sprite->pixelsPerUnit <= 0) return {};
    // A sprite 64 pixels wide at 50 pixels per unit gets k = 2 and is 128 canvas units wide.
    float k = kReferencePixelsPerUnit / sprite->pixelsPerUnit;
    return {sprite->rect.width * k, sprite->rect.height * k};
}

void Image::SetNativeSize() {
    Vector2 n = NativeSize();
    // Without a usable size the rectangle is left as it is, not collapsed to nothing.
    if (n.x <= 0 || n.y <= 0) return;
    RectTransform* rt = rectTransform();
    rt->SetSizeWithCurrentAnchors(0, n.x);
    rt->SetSizeWithCurrentAnchors(1, n.y);
}

LayoutSizes Image::LayoutInput() {
    LayoutSizes s;
    Vector2 n = NativeSize();
    s.preferred[0] = n.x;
    s.preferred[1] = n.y;
    const Sprite* sprite = mainSprite();
    if (type == Type::Sliced && sprite) {
        // Canvas units per sprite pixel, reduced by the multiplier: side borders of 10 + 10 pixels
        // at k = 0.5 ask for a minimum width of 10. The test on the native width also keeps an
        // empty sprite rectangle out of the division.
        float k = NativeSize().x > 0 ? n.x / sprite->rect.width / pixelsPerUnitMultiplier : 0;
        s.min[0] = (sprite->border.left + sprite->border.right) * k;
        s.min[1] = (sprite->border.bottom + sprite->border.top) * k;
    }
    return s;
}

// Shrinks one side to match the sprite's proportions. A 200 by 100 sprite in a 100 by 100
// rectangle becomes 100 by 50, raised by 25 when pivot.y is 0.5. An empty size on either side
// returns the rectangle unchanged, which avoids dividing by zero.
Rect Image::AspectFitted(const Rect& r) const {
    Vector2 n = NativeSize();
    if (!preserveAspect || n.x <= 0 || n.y <= 0 || r.width <= 0 || r.height <= 0) return r;
    float spriteRatio = n.x / n.y;
    float rectRatio = r.width / r.height;
    Vector2 pivot = const_cast<Image*>(this)->rectTransform()->pivot;
    Rect out = r;
    // The fitted picture keeps the pivot's place in the rectangle.
    if (spriteRatio > rectRatio) {
        out.height = r.width / spriteRatio;
        out.y = r.y + (r.height - out.height) * pivot.y;
    } else {
        out.width = r.height * spriteRatio;
        out.x = r.x + (r.width - out.width) * pivot.x;
    }
    return out;
}

void Image::DescribeMesh(UiDrawCache::Key& key) const {
    key.Add(static_cast<int>(type.get()));
    key.Add(static_cast<int>(fillMethod.get()));
    key.Add(fillOrigin);
    key.Add(fillClockwise);
    key.Add(preserveAspect);
    key.Add(fillCenter);
    key.Add(pixelsPerUnitMultiplier);
    // AspectFitted places the picture by the pivot, so moving the pivot can change the mesh even
    // when the rectangle's size does not.
    key.Add(const_cast<Image*>(this)->rectTransform()->pivot);
    DescribeUncounted(key);
}

void Image::DescribeUncounted(UiDrawCache::Key& key) const {
    key.Add(fillAmount);
    const Sprite* s = mainSprite();
    // The pointer goes in before the null test, so gaining or losing a sprite changes the key.
    key.Add(static_cast<const void*>(s));
    if (!s) return;
    // Sprites may be edited in place (an atlas reloaded): what is read of one counts too.
    key.Add(s->texture);
    key.Add(s->rect);
    key.Add(s->pixelsPerUnit);
    key.Add(s->border.left);
    key.Add(s->border.bottom);
    key.Add(s->border.right);
    key.Add(s->border.top);
    key.Add(s->placeholderColor);
}

void Image::Populate(UiMesh& mesh, const Rect& r) {
    const Sprite* sprite = mainSprite();
    switch (type) {
    case Type::Simple:
        PopulateSimple(mesh, AspectFitted(r));
        break;
    case Type::Sliced:
        // PopulateSliced reads the sprite without a null test and divides by its width and height,
        // so these checks must come first. Without a border, slicing would give the same picture
        // as one stretched quad.
        if (sprite && !sprite->border.isEmpty() && sprite->rect.width > 0 && sprite->rect.height > 0) {
            PopulateSliced(mesh, r);
        } else {
            PopulateSimple(mesh, r);
        }
        break;
    case Type::Filled:
        PopulateFilled(mesh, AspectFitted(r));
        break;
    }
}

void Image::PopulateSimple(UiMesh& mesh, const Rect& r) const {
    mesh.AddRect(RectMath::Min(r), RectMath::Max(r), {0, 0}, {1, 1});
}

void Image::PopulateSliced(UiMesh& mesh, const Rect& r) const {
    const Sprite* sprite = mainSprite();
    const SpriteBorder& b = sprite->border;
    // The multiplier is held at 1e-4 or more so that zero cannot divide.
    float k = kReferencePixelsPerUnit / sprite->pixelsPerUnit / std::max(pixelsPerUnitMultiplier.get(), 1e-4f);
    float left = b.left * k, right = b.right * k, bottom = b.bottom * k, top = b.top * k;
    // Borders wider than the rectangle shrink together so the corners still meet.
    if (left + right > r.width && left + right > 0) {
        // Borders of 30 and 10 in a width of 20 are halved to 15 and 5, keeping their ratio.
        float s = r.width / (left + right);
        left *= s;
        right *= s;
    }
    if (bottom + top > r.height && bottom + top > 0) {
        float s = r.height / (bottom + top);
        bottom *= s;
        top *= s;
    }
    float xs[4] = {r.x, r.x + left, r.xMax() - right, r.xMax()};
    float ys[4] = {r.y, r.y + bottom, r.yMax() - top, r.yMax()};
    // Texture positions use the unscaled border: 10 pixels of a 100 pixel sprite end at 0.1,
    // however wide the border is drawn. A squeezed corner therefore still shows its whole picture.
    float us[4] = {0, b.left / sprite->rect.width, 1 - b.right / sprite->rect.width, 1};
    float vs[4] = {0, b.bottom / sprite->rect.height, 1 - b.top / sprite->rect.height, 1};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            if (row == 1 && col == 1 && !fillCenter) continue;
            // A side without a border, or a middle squeezed to nothing, leaves an empty cell that
            // needs no quad.
            if (xs[col + 1] - xs[col] <= 0 || ys[row + 1] - ys[row] <= 0) continue;
            mesh.AddRect({xs[col], ys[row]}, {xs[col + 1], ys[row + 1]}, {us[col], vs[row]},
                         {us[col + 1], vs[row + 1]});
        }
    }
}

void Image::PopulateFilled(UiMesh& mesh, const Rect& r) const {
    float f = Mathf::Clamp01(fillAmount);
    if (f <= 0) return;
    switch (fillMethod) {
    case FillMethod::Horizontal:
        // The quad and its texture range are cut by the same fraction, so the picture is
        // uncovered, not squashed. At 0.25 from the right, u runs from 0.75 to 1.
        if (fillOrigin == Right) {
            mesh.AddRect({r.xMax() - r.width * f, r.y}, RectMath::Max(r), {1 - f, 0}, {1, 1});
        } else {
            mesh.AddRect(RectMath::Min(r), {r.x + r.width * f, r.yMax()}, {0, 0}, {f, 1});
        }
        break;
    case FillMethod::Vertical:
        if (fillOrigin == Top) {
            mesh.AddRect({r.x, r.yMax() - r.height * f}, RectMath::Max(r), {0, 1 - f}, {1, 1});
        } else {
            mesh.AddRect(RectMath::Min(r), {r.xMax(), r.y + r.height * f}, {0, 0}, {1, f});
        }
        break;
    case FillMethod::Radial360:
        PopulateRadial(mesh, r, f);
        break;
    }
}

namespace {
// A point of the square [-1, 1]^2's outline in the direction `degrees`.
Vector2 SquareOutline(float degrees) {
    float a = degrees * Mathf::Deg2Rad;
    float c = std::cos(a), s = std::sin(a);
    // Dividing by the larger part pushes the point out to an edge: 30 degrees gives (0.87, 0.5),
    // which becomes (1, 0.58). Sine and cosine are never both zero, so m is not either.
    float m = std::max(std::fabs(c), std::fabs(s));
    return {c / m, s / m};
}
} // namespace

void Image::PopulateRadial(UiMesh& mesh, const Rect& r, float amount) const {
    // The sweep is measured in the rectangle's own proportions (a square stretched over it),
    // so a quarter of the amount is always a quarter turn from one side to the next.
    static constexpr float kStart[4] = {-90, 0, 90, 180};
    // The origin is a plain int, so it is clamped before it indexes the table.
    float start = kStart[std::clamp(fillOrigin.get(), 0, 3)];
    float sweep = 360 * amount;
    float dir = fillClockwise ? -1.0f : 1.0f;
    Vector2 centre = r.center();
    Vector2 half{r.width * 0.5f, r.height * 0.5f};
    auto toLocal = [&](Vector2 sq) { return Vector2{centre.x + sq.x * half.x, centre.y + sq.y * half.y}; };
    auto toUv = [](Vector2 sq) { return Vector2{0.5f + sq.x * 0.5f, 0.5f + sq.y * 0.5f}; };

    Vector2 prev = SquareOutline(start);
    float done = 0;
    // Builds a fan around the centre, one triangle per step. Stopping at corners matters, because
    // a triangle spanning one would cut it off.
    while (done < sweep) {
        // Walk corner to corner: the next corner lies at an odd multiple of 45 degrees.
        float at = start + dir * done;
        float toCorner = 0;
        if (dir > 0) {
            // From 0 degrees this gives 45, and from 45 it gives 135.
            float next = std::floor((at - 45) / 90) * 90 + 135;
            toCorner = next - at;
        } else {
            // The clockwise mirror: from 90 degrees this gives 45, and from 45 it gives -45.
            float next = std::ceil((at - 45) / 90) * 90 - 45;
            toCorner = at - next;
        }
        // Rounding can leave the position just short of a corner already reached; going on to the
        // next one avoids a sliver or a step of no length.
        if (toCorner < 1e-4f) toCorner += 90;
        // The last step ends at the sweep: a quarter clockwise from the top takes two steps of 45
        // degrees.
        float step = std::min(toCorner, sweep - done);
        done += step;
        Vector2 point = SquareOutline(start + dir * done);
        mesh.AddTriangle(centre, toLocal(prev), toLocal(point), {0.5f, 0.5f}, toUv(prev), toUv(point));
        prev = point;
    }
}

} // namespace engine
