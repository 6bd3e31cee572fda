/*
 * Stores a frame's renderer calls in order and either plays them back or measures them.
 * AddGeometry gathers the vertices and indices of all batches in two shared arrays, and each
 * Geometry call holds offsets into them, so the three vectors must be cleared together. Replay
 * turns the offsets back into pointers for SDL. PixelsDrawn runs through the same list without a
 * renderer, following the viewport and clip rectangle as they change and adding up covered areas
 * by plain geometry.
 */
#include "engine/backend/sdl/SdlCallLog.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {

namespace {
struct Box {
    double x0, y0, x1, y1;
};

// Boxes that do not meet give an inverted result: 0..10 and 20..30 across become x0 = 20, x1 = 10.
// Area counts that as 0, and clipping a triangle to it leaves no points.
Box Intersect(const Box& a, const Box& b) {
    return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

double Area(const Box& b) { return b.x1 > b.x0 && b.y1 > b.y0 ? (b.x1 - b.x0) * (b.y1 - b.y0) : 0; }

struct P {
    double x, y;
};

// The area of the triangle a, b, c inside `box` (the polygon clipped edge by edge).
double ClippedTriangleArea(P a, P b, P c, const Box& box) {
    std::vector<P> poly{a, b, c};
    std::vector<P> next;
    // Cuts the polygon along one line. Each edge p to q keeps p if it is inside, and adds the
    // crossing point if its ends lie on different sides, so the corners stay in order around the
    // outline.
    auto clip = [&](auto inside, auto cross) {
        next.clear();
        for (std::size_t i = 0; i < poly.size(); ++i) {
            const P& p = poly[i];
            const P& q = poly[(i + 1) % poly.size()];
            const bool pin = inside(p);
            const bool qin = inside(q);
            if (pin) next.push_back(p);
            if (pin != qin) next.push_back(cross(p, q));
        }
        poly.swap(next);
    };
    // The crossing is computed just for edges whose ends lie on different sides of the line, so
    // the divisor q.x - p.x is not zero. The same holds for y in atY.
    auto atX = [](P p, P q, double x) { return P{x, p.y + (q.y - p.y) * (x - p.x) / (q.x - p.x)}; };
    auto atY = [](P p, P q, double y) { return P{p.x + (q.x - p.x) * (y - p.y) / (q.y - p.y), y}; };
    clip([&](P p) { return p.x >= box.x0; }, [&](P p, P q) { return atX(p, q, box.x0); });
    clip([&](P p) { return p.x <= box.x1; }, [&](P p, P q) { return atX(p, q, box.x1); });
    clip([&](P p) { return p.y >= box.y0; }, [&](P p, P q) { return atY(p, q, box.y0); });
    clip([&](P p) { return p.y <= box.y1; }, [&](P p, P q) { return atY(p, q, box.y1); });
    // The cross products of neighbouring corners sum to twice the area, with a sign that depends
    // on the winding, hence fabs. Triangle (0,0), (10,0), (0,10) in a box of 0..5 each way leaves
    // a 5 by 5 square: twice is 50 and the area 25. A polygon clipped away entirely skips the loop
    // and gives 0.
    double twice = 0;
    for (std::size_t i = 0; i < poly.size(); ++i) {
        const P& p = poly[i];
        const P& q = poly[(i + 1) % poly.size()];
        twice += p.x * q.y - q.x * p.y;
    }
    return std::fabs(twice) / 2;
}
} // namespace

void SdlCallLog::Clear() {
    calls_.clear();
    vertices_.clear();
    indices_.clear();
}

void SdlCallLog::AddGeometry(SDL_Texture* texture, const std::vector<SDL_Vertex>& vertices,
                             const std::vector<int>& indices) {
    Call c;
    c.op = Call::Op::Geometry;
    c.texture = texture;
    // Offsets are taken before the arrays grow. After a batch of 4 vertices and 6 indices, the
    // next one starts at vertex 4 and index 6, while its own indices still count from 0.
    c.firstVertex = static_cast<int>(vertices_.size());
    c.vertexCount = static_cast<int>(vertices.size());
    c.firstIndex = static_cast<int>(indices_.size());
    c.indexCount = static_cast<int>(indices.size());
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    indices_.insert(indices_.end(), indices.begin(), indices.end());
    calls_.push_back(c);
}

void SdlCallLog::Replay(SDL_Renderer* renderer) const {
    for (const Call& c : calls_) {
        switch (c.op) {
        case Call::Op::SetViewport:
            SDL_RenderSetViewport(renderer, c.hasRect ? &c.rect : nullptr);
            break;
        case Call::Op::SetClip:
            SDL_RenderSetClipRect(renderer, c.hasRect ? &c.rect : nullptr);
            break;
        case Call::Op::SetDrawColor:
            SDL_SetRenderDrawColor(renderer, c.color.r, c.color.g, c.color.b, c.color.a);
            break;
        case Call::Op::SetDrawBlend:
            SDL_SetRenderDrawBlendMode(renderer, c.blend);
            break;
        case Call::Op::Clear:
            SDL_RenderClear(renderer);
            break;
        case Call::Op::FillRect:
            SDL_RenderFillRectF(renderer, &c.dst);
            break;
        case Call::Op::TextureMods:
            SDL_SetTextureColorMod(c.texture, c.color.r, c.color.g, c.color.b);
            SDL_SetTextureAlphaMod(c.texture, c.color.a);
            break;
        case Call::Op::TextureBlend:
            SDL_SetTextureBlendMode(c.texture, c.blend);
            break;
        case Call::Op::Copy:
            SDL_RenderCopyF(renderer, c.texture, c.hasRect ? &c.rect : nullptr, &c.dst);
            break;
        case Call::Op::CopyEx:
            // The null centre makes SDL turn the rectangle about the middle of dst, which is what
            // PixelsDrawn assumes.
            SDL_RenderCopyExF(renderer, c.texture, c.hasRect ? &c.rect : nullptr, &c.dst, c.angle, nullptr,
                              c.flip);
            break;
        case Call::Op::Geometry:
            // Pointers are formed only now, since adding batches may have moved the arrays.
            // Shifting the vertex pointer makes the batch's own indices fit.
            SDL_RenderGeometry(renderer, c.texture, vertices_.data() + c.firstVertex, c.vertexCount,
                               indices_.data() + c.firstIndex, c.indexCount);
            break;
        }
    }
}

int SdlCallLog::DrawCalls() const {
    return static_cast<int>(std::count_if(calls_.begin(), calls_.end(), [](const Call& c) {
        // Calls that merely set state are left out, while Clear counts as drawing.
        return c.op == Call::Op::FillRect || c.op == Call::Op::Copy || c.op == Call::Op::CopyEx ||
               c.op == Call::Op::Geometry || c.op == Call::Op::Clear;
    }));
}

double SdlCallLog::PixelsDrawn(int outputWidth, int outputHeight) const {
    const Box output{0, 0, static_cast<double>(outputWidth), static_cast<double>(outputHeight)};
    // Until the log says otherwise, drawing reaches the whole output and no clip rectangle
    // applies.
    Box viewport = output;
    bool clipped = false;
    Box clip = output;
    double pixels = 0;
    for (const Call& c : calls_) {
        // Clip rectangles are relative to the viewport, as are all drawing coordinates.
        const Box limit = clipped ? Intersect(viewport, {viewport.x0 + clip.x0, viewport.y0 + clip.y0,
                                                         viewport.x0 + clip.x1, viewport.y0 + clip.y1})
                                  : viewport;
        auto placed = [&](const SDL_FRect& r) {
            return Box{viewport.x0 + r.x, viewport.y0 + r.y, viewport.x0 + r.x + r.w,
                       viewport.y0 + r.y + r.h};
        };
        switch (c.op) {
        case Call::Op::SetViewport:
            viewport = c.hasRect
                           ? Intersect(output, {static_cast<double>(c.rect.x), static_cast<double>(c.rect.y),
                                                static_cast<double>(c.rect.x + c.rect.w),
                                                static_cast<double>(c.rect.y + c.rect.h)})
                           : output;
            break;
        case Call::Op::SetClip:
            clipped = c.hasRect;
            // Kept relative to the viewport and placed anew for each call, so a later viewport
            // change moves it too. With the viewport at (100, 50), a clip of 50 by 50 at (10, 10)
            // covers x 110..160 and y 60..110.
            clip = {static_cast<double>(c.rect.x), static_cast<double>(c.rect.y),
                    static_cast<double>(c.rect.x + c.rect.w), static_cast<double>(c.rect.y + c.rect.h)};
            break;
        case Call::Op::Clear:
            pixels += Area(limit);
            break;
        case Call::Op::FillRect:
        case Call::Op::Copy:
            pixels += Area(Intersect(placed(c.dst), limit));
            break;
        case Call::Op::CopyEx: {
            // The turned rectangle: its corners about the centre.
            const double cx = c.dst.x + c.dst.w / 2.0;
            const double cy = c.dst.y + c.dst.h / 2.0;
            const double a = c.angle * 3.14159265358979 / 180.0;
            const double ca = std::cos(a);
            const double sa = std::sin(a);
            std::array<P, 4> q{};
            // The corners go round the rectangle in order, so the diagonal from 0 to 2 splits it
            // into two triangles that do not overlap. A 40 by 20 picture centred on (50, 50) and
            // turned by 90 degrees has corner 0 at (60, 30). Flipping is ignored, as it does not
            // change the area covered.
            const std::array<std::array<double, 2>, 4> local{{{-c.dst.w / 2.0, -c.dst.h / 2.0},
                                                              {c.dst.w / 2.0, -c.dst.h / 2.0},
                                                              {c.dst.w / 2.0, c.dst.h / 2.0},
                                                              {-c.dst.w / 2.0, c.dst.h / 2.0}}};
            for (std::size_t i = 0; i < 4; ++i) {
                q[i] = {viewport.x0 + cx + local[i][0] * ca - local[i][1] * sa,
                        viewport.y0 + cy + local[i][0] * sa + local[i][1] * ca};
            }
            pixels +=
                ClippedTriangleArea(q[0], q[1], q[2], limit) + ClippedTriangleArea(q[0], q[2], q[3], limit);
            break;
        }
        case Call::Op::Geometry:
            // Takes whole triangles only: 7 indices give two, and the last index is ignored.
            for (int i = 0; i + 2 < c.indexCount; i += 3) {
                auto at = [&](int k) {
                    const SDL_Vertex& v = vertices_[static_cast<std::size_t>(
                        c.firstVertex + indices_[static_cast<std::size_t>(c.firstIndex + i + k)])];
                    return P{viewport.x0 + v.position.x, viewport.y0 + v.position.y};
                };
                pixels += ClippedTriangleArea(at(0), at(1), at(2), limit);
            }
            break;
        default:
            break;
        }
    }
    return pixels;
}

} // namespace engine
