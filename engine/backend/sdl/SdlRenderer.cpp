#include "engine/backend/sdl/SdlRenderer.h"

#include "engine/render/LabelStyle.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr float kPi = 3.14159265358979f;
// Output pixels below which a copy is drawn whole: splitting a small one saves less than the
// extra calls cost.
constexpr float kSplitArea = 256 * 256;

uint8_t Byte(float v) { return static_cast<uint8_t>(std::clamp(v * 255.0f + 0.5f, 0.0f, 255.0f)); }

SDL_Color ToSdl(const Color& c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }

float Dot(SDL_FPoint a, SDL_FPoint b) { return a.x * b.x + a.y * b.y; }
float Cross(SDL_FPoint a, SDL_FPoint b) { return a.x * b.y - a.y * b.x; }
SDL_FPoint Sub(SDL_FPoint a, SDL_FPoint b) { return {a.x - b.x, a.y - b.y}; }

SDL_Rect ToSourceRect(const Rect& r) {
    const int x = static_cast<int>(std::lround(r.x));
    const int y = static_cast<int>(std::lround(r.y));
    return {x, y, static_cast<int>(std::lround(r.x + r.width)) - x,
            static_cast<int>(std::lround(r.y + r.height)) - y};
}

// The tint of the first pass of a flashed sprite: what remains of its own colour.
Color FirstPass(const DrawCommand& c) {
    const float keep = 1 - std::clamp(c.flash, 0.0f, 1.0f);
    return {c.color.r * keep, c.color.g * keep, c.color.b * keep, c.color.a};
}

// The flash pass: the silhouette added in the flash colour at the flash's share of the alpha.
Color FlashPass(const DrawCommand& c) {
    return {c.flashColor.r, c.flashColor.g, c.flashColor.b, c.color.a * std::clamp(c.flash, 0.0f, 1.0f)};
}
} // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer)
    : renderer_(renderer), textures_(renderer), labels_(renderer, fonts_) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer_, &info) == 0) software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    area_ = {0, 0, w, h};
    // Picture fonts cut their pictures out of the textures already loaded.
    fonts_.SetPictureSource(
        [this](TextureId id, const SDL_Rect& rect) { return textures_.CopyPixels(id, rect); });
    vertices_.reserve(4096);
    indices_.reserve(6144);
    pieces_.reserve(256);
}

SdlRenderer::~SdlRenderer() {
    if (Renderer::Current() == this) Renderer::Install(nullptr);
}

bool SdlRenderer::CopiesRectangles() const {
    return path_ == QuadPath::Copy || (path_ == QuadPath::Auto && software_);
}

Vector2 SdlRenderer::MeasureText(std::string_view text, float pixelSize, std::string_view font) {
    return fonts_.Measure(text, pixelSize, font);
}

float SdlRenderer::MeasureLineHeight(float pixelSize, std::string_view font) {
    return fonts_.LineHeight(pixelSize, font);
}

void SdlRenderer::Submit(const DrawList& list) {
    stats_ = {};
    if (log_) log_->Clear();
    lastTexture_ = nullptr;
    clipped_ = false;
    SetViewport(nullptr);
    SetClipRect(nullptr);
    int outputW = 0;
    int outputH = 0;
    SDL_GetRendererOutputSize(renderer_, &outputW, &outputH);
    // The bars beside a letter-boxed game area are black; without bars there is nothing to clear.
    if (area_.x != 0 || area_.y != 0 || area_.w != outputW || area_.h != outputH) {
        SetDrawColor({0, 0, 0, 255});
        SDL_RenderClear(renderer_);
        if (log_) log_->Add({.op = SdlCallLog::Call::Op::Clear});
    }
    SetViewport(&area_);
    if (!list.empty() && HidesTheArea(list[0])) {
        // An opaque picture over the whole game area comes first: the clear colour would not show.
        SetDrawBlend(SDL_BLENDMODE_BLEND);
    } else {
        const SDL_Color clear = ToSdl(list.clearColor);
        SetDrawBlend(SDL_BLENDMODE_NONE);
        SetDrawColor({clear.r, clear.g, clear.b, 255});
        FillRect({0, 0, static_cast<float>(area_.w), static_cast<float>(area_.h)});
        SetDrawBlend(SDL_BLENDMODE_BLEND);
    }
    for (const DrawCommand& c : list.commands()) Draw(list, c);
    Flush();
    SetClipRect(nullptr);
}

bool SdlRenderer::Untinted(const DrawCommand& c) {
    const SDL_Color color = ToSdl(c.color);
    return color.r == 255 && color.g == 255 && color.b == 255 && color.a == 255 && c.flash <= 0;
}

bool SdlRenderer::HidesTheArea(const DrawCommand& c) {
    if (c.kind != DrawKind::TexturedQuad || c.clipped || !Untinted(c)) return false;
    const auto w = static_cast<float>(area_.w);
    const auto h = static_cast<float>(area_.h);
    float x0 = c.corners[0].x, x1 = x0, y0 = c.corners[0].y, y1 = y0;
    for (const Vector2& p : c.corners) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    const bool axisAligned = c.corners[0].y == c.corners[1].y && c.corners[1].x == c.corners[2].x &&
                             c.corners[2].y == c.corners[3].y && c.corners[3].x == c.corners[0].x;
    if (!axisAligned || x0 > 0 || y0 > 0 || x1 < w || y1 < h) return false;
    const PictureCoverage* coverage = textures_.Coverage(c.texture);
    return coverage && textures_.Get(c.texture) && coverage->Opaque(c.source);
}

void SdlRenderer::SetViewport(const SDL_Rect* rect) {
    SDL_RenderSetViewport(renderer_, rect);
    if (log_)
        log_->Add({.op = SdlCallLog::Call::Op::SetViewport,
                   .hasRect = rect != nullptr,
                   .rect = rect ? *rect : SDL_Rect{}});
}

void SdlRenderer::SetClipRect(const SDL_Rect* rect) {
    SDL_RenderSetClipRect(renderer_, rect);
    if (log_)
        log_->Add({.op = SdlCallLog::Call::Op::SetClip,
                   .hasRect = rect != nullptr,
                   .rect = rect ? *rect : SDL_Rect{}});
}

void SdlRenderer::SetDrawColor(SDL_Color color) {
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    if (log_) log_->Add({.op = SdlCallLog::Call::Op::SetDrawColor, .color = color});
}

void SdlRenderer::SetDrawBlend(SDL_BlendMode blend) {
    SDL_SetRenderDrawBlendMode(renderer_, blend);
    if (log_) log_->Add({.op = SdlCallLog::Call::Op::SetDrawBlend, .blend = blend});
}

void SdlRenderer::FillRect(const SDL_FRect& rect) {
    SDL_RenderFillRectF(renderer_, &rect);
    if (log_) log_->Add({.op = SdlCallLog::Call::Op::FillRect, .dst = rect});
}

void SdlRenderer::TextureMods(SDL_Texture* texture, SDL_Color color) {
    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture, color.a);
    if (log_) log_->Add({.op = SdlCallLog::Call::Op::TextureMods, .color = color, .texture = texture});
}

void SdlRenderer::Copy(SDL_Texture* texture, const SDL_Rect* source, const SDL_FRect& dst) {
    SDL_RenderCopyF(renderer_, texture, source, &dst);
    ++stats_.copies;
    if (log_)
        log_->Add({.op = SdlCallLog::Call::Op::Copy,
                   .hasRect = source != nullptr,
                   .rect = source ? *source : SDL_Rect{},
                   .dst = dst,
                   .texture = texture});
}

void SdlRenderer::CopyEx(SDL_Texture* texture, const SDL_Rect* source, const SDL_FRect& dst, double angle,
                         SDL_RendererFlip flip) {
    SDL_RenderCopyExF(renderer_, texture, source, &dst, angle, nullptr, flip);
    ++stats_.copies;
    if (log_)
        log_->Add({.op = SdlCallLog::Call::Op::CopyEx,
                   .hasRect = source != nullptr,
                   .rect = source ? *source : SDL_Rect{},
                   .dst = dst,
                   .texture = texture,
                   .angle = angle,
                   .flip = flip});
}

void SdlRenderer::Draw(const DrawList& list, const DrawCommand& c) {
    // The flash keeps the sprite's own alpha, so a transparent tint hides a flashed sprite too.
    if (c.color.a <= 0) return;
    ApplyClip(c);
    switch (c.kind) {
    case DrawKind::TexturedQuad:
        DrawTextured(c);
        break;
    case DrawKind::SolidQuad:
        DrawSolid(c);
        break;
    case DrawKind::Line:
        DrawLine(c);
        break;
    case DrawKind::Text:
        DrawText(list, c);
        break;
    }
}

std::array<SDL_FPoint, 4> SdlRenderer::ToOutput(const std::array<Vector2, 4>& corners) const {
    const auto h = static_cast<float>(area_.h);
    return {SDL_FPoint{corners[0].x, h - corners[0].y}, SDL_FPoint{corners[1].x, h - corners[1].y},
            SDL_FPoint{corners[2].x, h - corners[2].y}, SDL_FPoint{corners[3].x, h - corners[3].y}};
}

void SdlRenderer::ApplyClip(const DrawCommand& c) {
    if (c.clipped == clipped_ && (!c.clipped || c.clip == clip_)) return;
    Flush();
    clipped_ = c.clipped;
    clip_ = c.clip;
    if (!clipped_) {
        SetClipRect(nullptr);
        return;
    }
    const auto h = static_cast<float>(area_.h);
    const int x0 = static_cast<int>(std::lround(c.clip.xMin()));
    const int x1 = static_cast<int>(std::lround(c.clip.xMax()));
    const int y0 = static_cast<int>(std::lround(h - c.clip.yMax()));
    const int y1 = static_cast<int>(std::lround(h - c.clip.yMin()));
    // An empty clip rectangle would switch clipping off in SDL; one outside the area hides all.
    const SDL_Rect r = x1 > x0 && y1 > y0 ? SDL_Rect{x0, y0, x1 - x0, y1 - y0} : SDL_Rect{-2, -2, 1, 1};
    SetClipRect(&r);
}

void SdlRenderer::UseTexture(SDL_Texture* texture) {
    if (texture != lastTexture_) {
        ++stats_.textureChanges;
        lastTexture_ = texture;
    }
}

bool SdlRenderer::CopyRectangle(SDL_Texture* texture, const Rect& source, const std::array<SDL_FPoint, 4>& p,
                                SDL_Color color, const PictureCoverage* coverage, bool opaqueUnblended) {
    const SDL_FPoint top = Sub(p[1], p[0]);
    const SDL_FPoint left = Sub(p[3], p[0]);
    const SDL_FPoint far = Sub(p[2], p[0]);
    const float w = std::sqrt(Dot(top, top));
    const float h = std::sqrt(Dot(left, left));
    if (w < 1e-3f || h < 1e-3f) return false;
    // A rectangle: square corners, and the fourth corner where the other three put it.
    if (std::fabs(Dot(top, left)) > 1e-3f * w * h) return false;
    if (std::fabs(far.x - top.x - left.x) > 0.05f || std::fabs(far.y - top.y - left.y) > 0.05f) return false;
    const bool mirrored = Cross(top, left) < 0;
    // Mirrored, the picture's top edge runs right to left in the copy's own frame.
    double angle = mirrored ? std::atan2(-top.y, -top.x) : std::atan2(top.y, top.x);
    angle *= 180.0 / kPi;
    if (std::fabs(angle) < 1e-3) angle = 0;
    const SDL_FRect dst{(p[0].x + p[2].x) * 0.5f - w * 0.5f, (p[0].y + p[2].y) * 0.5f - h * 0.5f, w, h};
    Flush();
    UseTexture(texture);
    TextureMods(texture, color);
    if (angle == 0 && !mirrored) {
        CopyCovered(texture, source, dst, coverage, opaqueUnblended);
    } else {
        const SDL_Rect whole = ToSourceRect(source);
        CopyEx(texture, &whole, dst, angle, mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
    }
    return true;
}

namespace {
// One run of a copy along an axis: the whole source pixels it takes and the output pixels
// they cover.
struct Span {
    int source = 0;
    int sourceLength = 0;
    int output = 0;
    int outputLength = 0;
};

// Splits the source run [from, to) (fractional where a quad was cut) drawn over the output
// run [at, at + length) into at most three runs of whole source pixels: the part pixel at
// each end, drawn over what its share covers, and the whole pixels between. Returns the count.
int SplitRun(double from, double to, double at, double length, std::array<Span, 3>& out) {
    constexpr double kSnap = 1e-3;
    auto snap = [&](double v) {
        const double r = std::round(v);
        return std::fabs(v - r) < kSnap ? r : v;
    };
    from = snap(from);
    to = snap(to);
    if (to <= from || length <= 0) return 0;
    const double scale = length / (to - from);
    auto place = [&](double s) { return static_cast<int>(std::lround(at + (s - from) * scale)); };
    struct Piece {
        double start, end;
        int source, sourceLength;
    };
    std::array<Piece, 3> pieces{};
    int n = 0;
    const double firstWhole = std::ceil(from);
    const double lastWhole = std::floor(to);
    if (firstWhole > lastWhole) {
        pieces[n++] = {from, to, static_cast<int>(std::floor(from)), 1};
    } else {
        if (firstWhole > from) pieces[n++] = {from, firstWhole, static_cast<int>(std::floor(from)), 1};
        if (lastWhole > firstWhole)
            pieces[n++] = {firstWhole, lastWhole, static_cast<int>(firstWhole),
                           static_cast<int>(lastWhole - firstWhole)};
        if (to > lastWhole) pieces[n++] = {lastWhole, to, static_cast<int>(lastWhole), 1};
    }
    int count = 0;
    for (int i = 0; i < n; ++i) {
        const Piece& p = pieces[static_cast<std::size_t>(i)];
        const int a = place(p.start);
        const int b = place(p.end);
        if (b > a) out[static_cast<std::size_t>(count++)] = {p.source, p.sourceLength, a, b - a};
    }
    return count;
}
} // namespace

void SdlRenderer::CopyCovered(SDL_Texture* texture, const Rect& source, const SDL_FRect& dst,
                              const PictureCoverage* coverage, bool opaqueUnblended) {
    // The software renderer blends every pixel of a copy, transparent ones too: a large copy
    // is split into the pieces of its picture that hold anything, and an opaque piece is
    // copied without blending. Small copies are not worth the extra calls.
    if (!coverage || dst.w * dst.h < kSplitArea || source.width <= 0 || source.height <= 0) {
        CopyExact(texture, source, dst);
        return;
    }
    pieces_.clear();
    coverage->Pieces(source, pieces_);
    const float sx = dst.w / source.width;
    const float sy = dst.h / source.height;
    for (const PictureCoverage::Piece& piece : pieces_) {
        const Rect& s = piece.source;
        const SDL_FRect to{dst.x + (s.x - source.x) * sx, dst.y + (s.y - source.y) * sy, s.width * sx,
                           s.height * sy};
        const bool unblended = piece.opaque && opaqueUnblended;
        if (unblended) TextureBlend(texture, SDL_BLENDMODE_NONE);
        CopyExact(texture, s, to);
        if (unblended) TextureBlend(texture, SDL_BLENDMODE_BLEND);
    }
}

void SdlRenderer::TextureBlend(SDL_Texture* texture, SDL_BlendMode blend) {
    SDL_SetTextureBlendMode(texture, blend);
    if (log_) log_->Add({.op = SdlCallLog::Call::Op::TextureBlend, .blend = blend, .texture = texture});
}

void SdlRenderer::CopyExact(SDL_Texture* texture, const Rect& source, const SDL_FRect& dst) {
    // SDL copies whole source pixels to whole output pixels; a source cut between pixels is
    // drawn piece by piece so the picture stays where it was, and no piece reaches past the
    // output (the software renderer scales such a copy through a temporary picture of its
    // whole size).
    std::array<Span, 3> xs{};
    std::array<Span, 3> ys{};
    const int nx = SplitRun(source.xMin(), source.xMax(), dst.x, dst.w, xs);
    const int ny = SplitRun(source.yMin(), source.yMax(), dst.y, dst.h, ys);
    for (int j = 0; j < ny; ++j) {
        for (int i = 0; i < nx; ++i) {
            const Span& x = xs[static_cast<std::size_t>(i)];
            const Span& y = ys[static_cast<std::size_t>(j)];
            const SDL_Rect from{x.source, y.source, x.sourceLength, y.sourceLength};
            Copy(texture, &from,
                 {static_cast<float>(x.output), static_cast<float>(y.output),
                  static_cast<float>(x.outputLength), static_cast<float>(y.outputLength)});
        }
    }
}

void SdlRenderer::AddQuad(SDL_Texture* texture, const std::array<SDL_FPoint, 4>& p,
                          const std::array<SDL_FPoint, 4>& uv, SDL_Color color) {
    if (texture != batchTexture_) {
        Flush();
        batchTexture_ = texture;
        UseTexture(texture);
    }
    const int base = static_cast<int>(vertices_.size());
    for (int i = 0; i < 4; ++i) vertices_.push_back({p[i], color, uv[i]});
    for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + i);
    ++stats_.geometryQuads;
}

void SdlRenderer::Flush() {
    if (indices_.empty()) return;
    if (batchTexture_) {
        // Vertex colours carry the tint; a colour left on the texture by a copy must not add to it.
        TextureMods(batchTexture_, {255, 255, 255, 255});
    }
    SDL_RenderGeometry(renderer_, batchTexture_, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices_.data(), static_cast<int>(indices_.size()));
    if (log_) log_->AddGeometry(batchTexture_, vertices_, indices_);
    ++stats_.geometryCalls;
    vertices_.clear();
    indices_.clear();
}

void SdlRenderer::DrawTextured(const DrawCommand& c) {
    SDL_Texture* texture = textures_.Get(c.texture);
    const std::array<SDL_FPoint, 4> p = ToOutput(c.corners);
    const bool flashed = c.flash > 0;
    const SDL_Color base = ToSdl(flashed ? FirstPass(c) : c.color);
    if (!texture) {
        // A picture that cannot be read still shows where it is.
        AddQuad(nullptr, p, {}, base);
        return;
    }
    SDL_Texture* silhouette = flashed ? textures_.Silhouette(c.texture) : nullptr;
    if (CopiesRectangles()) {
        const PictureCoverage* coverage = textures_.Coverage(c.texture);
        if (CopyRectangle(texture, c.source, p, base, coverage, Untinted(c))) {
            if (silhouette) CopyRectangle(silhouette, c.source, p, ToSdl(FlashPass(c)), coverage, false);
            return;
        }
    }
    // Texture coordinates come from the image as loaded, whatever size its atlas states.
    int tw = 1;
    int th = 1;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    auto triangles = [&](const Rect& from, const std::array<SDL_FPoint, 4>& to) {
        const float u0 = from.xMin() / static_cast<float>(tw);
        const float u1 = from.xMax() / static_cast<float>(tw);
        const float v0 = from.yMin() / static_cast<float>(th);
        const float v1 = from.yMax() / static_cast<float>(th);
        const std::array<SDL_FPoint, 4> uv{SDL_FPoint{u0, v0}, SDL_FPoint{u1, v0}, SDL_FPoint{u1, v1},
                                           SDL_FPoint{u0, v1}};
        AddQuad(texture, to, uv, base);
        if (silhouette) AddQuad(silhouette, to, uv, ToSdl(FlashPass(c)));
    };
    // A large quad, here too, only where its picture holds anything.
    const SDL_FPoint across = Sub(p[1], p[0]);
    const SDL_FPoint down = Sub(p[3], p[0]);
    const PictureCoverage* coverage = textures_.Coverage(c.texture);
    if (!coverage || std::fabs(Cross(across, down)) < kSplitArea || c.source.width <= 0 ||
        c.source.height <= 0) {
        triangles(c.source, p);
        return;
    }
    pieces_.clear();
    coverage->Pieces(c.source, pieces_);
    for (const PictureCoverage::Piece& piece : pieces_) {
        const Rect& s = piece.source;
        const float a0 = (s.xMin() - c.source.x) / c.source.width;
        const float a1 = (s.xMax() - c.source.x) / c.source.width;
        const float b0 = (s.yMin() - c.source.y) / c.source.height;
        const float b1 = (s.yMax() - c.source.y) / c.source.height;
        auto at = [&](float u, float v) {
            return SDL_FPoint{p[0].x + across.x * u + down.x * v, p[0].y + across.y * u + down.y * v};
        };
        triangles(s, {at(a0, b0), at(a1, b0), at(a1, b1), at(a0, b1)});
    }
}

void SdlRenderer::DrawSolid(const DrawCommand& c) {
    const std::array<SDL_FPoint, 4> p = ToOutput(c.corners);
    const SDL_Color color = ToSdl(c.color);
    const bool axisAligned = p[0].y == p[1].y && p[1].x == p[2].x && p[2].y == p[3].y && p[3].x == p[0].x;
    if (axisAligned && CopiesRectangles()) {
        Flush();
        const float x0 = std::min(p[0].x, p[2].x);
        const float y0 = std::min(p[0].y, p[2].y);
        const SDL_FRect r{x0, y0, std::fabs(p[2].x - p[0].x), std::fabs(p[2].y - p[0].y)};
        SetDrawColor(color);
        FillRect(r);
        ++stats_.fills;
        return;
    }
    AddQuad(nullptr, p, {}, color);
}

void SdlRenderer::DrawLine(const DrawCommand& c) {
    if (c.corners[0] == c.corners[1]) return;
    DrawCommand wide = c;
    // Thinner than a pixel would flicker in and out between frames.
    wide.startWidth = std::max(c.startWidth, 1.0f);
    wide.endWidth = std::max(c.endWidth, 1.0f);
    AddQuad(nullptr, ToOutput(wide.LineCorners()), {}, ToSdl(c.color));
}

void SdlRenderer::DrawText(const DrawList& list, const DrawCommand& c) {
    const TextCache::Label* label = labels_.Get(c, list.Text(c), list.Font(c));
    if (!label) return;
    Flush();
    const LabelStyle::Quad q = LabelStyle::Place(c, label->width, label->height, label->outline, label->scale);
    // Whole pixels keep the glyphs sharp.
    const SDL_FRect dst{std::round(q.left), std::round(static_cast<float>(area_.h) - q.top), q.right - q.left,
                        q.top - q.bottom};
    UseTexture(label->texture);
    TextureMods(label->texture, {255, 255, 255, Byte(c.color.a)});
    Copy(label->texture, nullptr, dst);
}

void SdlRenderer::ReleaseCaches() {
    Flush();
    batchTexture_ = nullptr;
    lastTexture_ = nullptr;
    textures_.Clear();
    labels_.Clear();
}

} // namespace engine
