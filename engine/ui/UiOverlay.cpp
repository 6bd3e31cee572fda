/*
 * Turns a scene's UI canvases into draw commands, in the order the layout pass returns them. A
 * canvas whose record still holds is replayed; otherwise its tree is walked parent first, carrying
 * matrix, alpha and clip down, and the commands are recorded. Within a walk, graphics other than
 * texts keep their finished quads under a key of the inputs, so an unchanged one skips its mesh.
 * AppendDraws runs the layout before it reads any matrix; the key, mesh, screen rectangle and
 * current record are members shared by the whole walk.
 */
#include "engine/ui/UiOverlay.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectMath.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiChanges.h"
#include "engine/ui/UiRaycaster.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {

namespace {
// std::fmin and std::fmax (a number wins over a NaN) without the library call they compile
// to: the corners of every quad of every image go through them each frame.
float Lesser(float a, float b) { return b < a || a != a ? b : a; }
// A NaN in `b` fails the comparison and leaves `a`; a NaN in `a` differs from itself and gives
// `b`.
float Greater(float a, float b) { return b > a || a != a ? b : a; }

// The fraction is 0, 0.5 or 1, so the thresholds sit halfway between: MiddleRight (5) gives 5 % 3
// = 2, then 1.0, then Right.
TextAlignment HorizontalOf(TextAnchor a) {
    float x = AnchorFraction(a).x;
    return x < 0.25f ? TextAlignment::Left : x > 0.75f ? TextAlignment::Right : TextAlignment::Center;
}
} // namespace

void UiOverlay::AppendDraws(Scene& scene, DrawList& list) {
    // The layout enables, disables, sorts and moves no canvas: its order is the drawing order.
    const std::vector<Canvas*>& order = UiRaycaster::LayoutScene(scene);
    // Must come before `canvases_` and `stamp_` are overwritten below, since it compares against
    // last time's values.
    const bool same = replay_ && NothingCountedChanged(scene, order);
    canvases_.assign(order.begin(), order.end());
    if (!same) {
        records_.resize(canvases_.size());
        for (CanvasDrawRecord& r : records_) r.valid = false;
    }
    stamp_ = UiStamp::Of(scene);
    for (std::size_t i = 0; i < canvases_.size(); ++i) {
        Canvas& canvas = *canvases_[i];
        CanvasDrawRecord& record = records_[i];
        // The layout pass just run (or found unchanged) has set the canvas from the screen.
        const UiMatrix m = canvas.RootMatrixAfterLayout();
        const bool holds = same && record.Holds(&canvas, m);
        if (holds) ++replayed_;
        // When auditing, a canvas that holds is still drawn afresh, so that the result can be
        // checked against its record.
        if (holds && !audit_) {
            record.Replay(list);
            continue;
        }
        // Marks where this canvas's commands begin in the shared list.
        const std::size_t first = list.size();
        record.Begin(&canvas, m);
        recording_ = &record;
        DrawCanvasWith(canvas, m, list);
        recording_ = nullptr;
        // Audited: a canvas found unchanged must append what it appended before.
        if (holds && !record.SameAs(list, first)) ++auditFailures_;
        // Comes after the comparison, which still needs the draws kept from last time.
        record.Keep(list, first);
    }
    list.ClearClip();
    // Drawing changes nothing counted; should it ever, nothing kept is used next time.
    recorded_ = UiChanges::count() == stamp_.changes;
}

// The order is compared pointer by pointer, so a canvas added, removed or re-sorted also forces a
// full redraw.
bool UiOverlay::NothingCountedChanged(const Scene& scene, const std::vector<Canvas*>& order) const {
    return recorded_ && UiStamp::Of(scene) == stamp_ && order == canvases_ && records_.size() == order.size();
}

// Needs no layout pass first, as RootMatrix sets the canvas up itself. AppendDraws leaves
// `recording_` null, so nothing drawn here enters a record.
void UiOverlay::DrawCanvas(Canvas& canvas, DrawList& list) { DrawCanvasWith(canvas, canvas.RootMatrix(), list); }

void UiOverlay::DrawCanvasWith(Canvas& canvas, const UiMatrix& m, DrawList& list) {
    screen_ = {0, 0, static_cast<float>(Screen::width), static_cast<float>(Screen::height)};
    RectTransform* rt = canvas.rectTransform();
    // RootMatrix has just set a screen canvas's rectangle from the screen.
    const Rect r = canvas.drivesOwnRect() && !rt->parentRect() ? rt->RectIn(Rect{}) : rt->rect();
    // The root flag keeps the canvas from being taken for one nested in itself.
    DrawNode(rt, m, r, 1, Clip{}, list, true);
    list.ClearClip();
}

// Draws the node, then its children in order, so later siblings land on top. `alpha` and `clip`
// are copies: what a group or mask changes here reaches this subtree but not the siblings.
void UiOverlay::DrawNode(RectTransform* rt, const UiMatrix& m, const Rect& r, float alpha, Clip clip,
                         DrawList& list, bool isRoot) {
    GameObject* go = rt->gameObject();
    if (!go->activeInHierarchy() || go->isDestroying()) return;
    if (!isRoot) {
        if (Canvas* c = rt->ownCanvas(); c && c->isActiveAndEnabled()) {
            // Noted before the return below, so the record also knows of nested canvases this walk
            // leaves out.
            if (recording_) recording_->SawNestedCanvas(*c);
            if (c->overrideSorting) return;
        }
    }
    if (CanvasGroup* g = rt->canvasGroup(); g && g->isActiveAndEnabled()) {
        if (recording_) recording_->SawGroup(*g);
        // With 0.5 from above and 0.8 here, the result is 0.4, or 0.8 when parent groups are
        // ignored.
        alpha = g->ignoreParentGroups ? g->alpha.get() : alpha * g->alpha;
    }
    if (alpha <= 0) return;
    if (Graphic* g = rt->graphic(); g && g->isActiveAndEnabled()) {
        if (recording_) recording_->SawGraphic(*g);
        if (Text* t = g->asText()) {
            Rect box = m.Bounds(r);
            // Texts are tested against the clip as a whole here; other graphics are tested quad by
            // quad in Rebuild.
            if (!clip.active || clip.rect.Overlaps(box)) {
                ApplyClip(clip, list);
                DrawText(*t, m, r, alpha, list);
            }
        } else {
            DrawGraphic(*g, m, r, alpha, clip, list);
        }
    }
    // Handled after the node's own graphic, so a mask clips its children and not itself. Nested
    // masks can only narrow the clip.
    if (RectMask2D* mask = rt->mask(); mask && mask->isActiveAndEnabled()) {
        Rect box = m.Bounds(r);
        clip.rect = clip.active ? RectMath::Intersect(clip.rect, box) : box;
        clip.active = true;
        if (clip.rect.width <= 0 || clip.rect.height <= 0) return;
    }
    const std::vector<RectTransform*>& kids = rt->childRects();
    for (std::size_t i = 0; i < kids.size(); ++i) {
        RectTransform* child = RectTransform::ChildAt(kids[i]);
        if (!child) continue;
        // The child's map runs first, then the parent's: a child shifted by 10 under a scale of 2
        // and a translation of 100 lands at 120.
        DrawNode(child, m * child->LocalMatrixIn(r), child->RectIn(r), alpha, clip, list, false);
    }
}

void UiOverlay::ApplyClip(const Clip& clip, DrawList& list) {
    if (clip.active) {
        list.SetClip(clip.rect);
    } else {
        list.ClearClip();
    }
}

void UiOverlay::DrawGraphic(Graphic& g, const UiMatrix& m, const Rect& r, float alpha, const Clip& clip,
                            DrawList& list) {
    Color color = g.color.get() * g.tint();
    color.a *= alpha;
    // Returns before the cache is touched, so a graphic that fades out and comes back with the
    // same inputs needs no rebuild.
    if (color.a <= 0) return;
    // Everything the quads below are made from; the same key draws what was kept.
    key_.Clear();
    key_.Add(m.m00);
    key_.Add(m.m01);
    key_.Add(m.m10);
    key_.Add(m.m11);
    key_.Add(m.tx);
    key_.Add(m.ty);
    key_.Add(r);
    key_.Add(color);
    key_.Add(clip.active);
    key_.Add(clip.rect);
    key_.Add(screen_);
    // The words above take 23 of the key's 96, which leaves 73 for the graphic's own. Past that
    // the key matches nothing and the mesh is rebuilt on each draw. Whatever Populate or the
    // sprite contributes to the quads must be described here, or stale quads are drawn.
    g.DescribeMesh(key_);
    UiDrawCache& kept = g.drawCache();
    if (!kept.valid || !(kept.key == key_)) Rebuild(g, m, r, color, clip, kept);
    if (!kept.drawn) return;
    ApplyClip(clip, list);
    for (const UiDrawCache::Quad& q : kept.quads) {
        if (kept.textured) {
            list.AddTexturedQuad(kept.texture, q.source, q.corners, kept.color);
        } else {
            list.AddSolidQuad(q.corners, kept.color);
        }
    }
}

void UiOverlay::Rebuild(Graphic& g, const UiMatrix& m, const Rect& r, Color color, const Clip& clip,
                        UiDrawCache& kept) {
    // Stored for an empty mesh too, so a graphic with nothing to show is not populated again until
    // an input changes.
    kept.key = key_;
    kept.valid = true;
    kept.quads.clear();
    mesh_.Clear();
    g.Populate(mesh_, r);
    kept.drawn = !mesh_.quads().empty();
    if (!kept.drawn) return;
    const Sprite* sprite = g.mainSprite();
    bool textured = sprite && sprite->hasTexture();
    // Changes the local copy only; the key keeps the colour from before this product.
    if (sprite && !textured) color = color * sprite->placeholderColor;
    kept.textured = textured;
    kept.texture = textured ? sprite->texture : kNoTexture;
    kept.color = color;
    // Quads outside this area are not kept, which is why the clip and the screen are part of the
    // key.
    Rect visible = clip.active ? RectMath::Intersect(clip.rect, screen_) : screen_;
    for (const UiMesh::Quad& q : mesh_.quads()) {
        // Quads run counter-clockwise from the lower left; commands want top-left, top-right,
        // bottom-right, bottom-left.
        std::array<Vector2, 4> corners{m.Apply(q.position[3]), m.Apply(q.position[2]), m.Apply(q.position[1]),
                                       m.Apply(q.position[0])};
        Vector2 lo = corners[0], hi = corners[0];
        for (const Vector2& p : corners) {
            lo = {Lesser(lo.x, p.x), Lesser(lo.y, p.y)};
            hi = {Greater(hi.x, p.x), Greater(hi.y, p.y)};
        }
        if (!visible.Overlaps(Rect::MinMax(lo, hi))) continue;
        if (!textured) {
            kept.quads.push_back({corners, {}});
            continue;
        }
        Vector2 uvLo = q.uv[0], uvHi = q.uv[0];
        for (const Vector2& uv : q.uv) {
            uvLo = {Lesser(uvLo.x, uv.x), Lesser(uvLo.y, uv.y)};
            uvHi = {Greater(uvHi.x, uv.x), Greater(uvHi.y, uv.y)};
        }
        // For a sprite at y 20 with height 40, fractions 0.5 to 1 give y = 20 + (1 - 1) * 40 = 20
        // and height 20: its upper half.
        const Rect& sr = sprite->rect;
        // Sprite rectangles count from the image's top left; mesh fractions from the sprite's bottom left.
        Rect source{sr.x + uvLo.x * sr.width, sr.y + (1 - uvHi.y) * sr.height, (uvHi.x - uvLo.x) * sr.width,
                    (uvHi.y - uvLo.y) * sr.height};
        kept.quads.push_back({corners, source});
    }
}

void UiOverlay::DrawText(Text& t, const UiMatrix& m, const Rect& r, float alpha, DrawList& list) {
    Color color = t.color.get() * t.tint();
    color.a *= alpha;
    if (color.a <= 0 || t.text.empty()) return;
    // The square root of the area factor gives one size for uneven scales: 2 by 8 gives 4.
    // Rotation leaves it alone, and the absolute value covers mirrored maps.
    float scale = std::sqrt(std::fabs(m.Determinant()));
    // Must precede layoutFontSize(), which reports the size of the last layout.
    const std::vector<Text::Line>& lines = t.LinesIn(r);
    float size = static_cast<float>(t.layoutFontSize());
    float box = Text::LineBoxHeight(t.font, size);
    TextStyle style;
    style.pixelSize = size * scale;
    style.font = t.font;
    style.alignment = HorizontalOf(t.alignment);
    style.verticalAlignment = TextVerticalAlignment::Middle;
    if (t.outline.enabled) {
        style.outlineColor = t.outline.color;
        style.outlineColor.a *= alpha;
        // Only the horizontal distance counts: -2 at scale 3 gives a width of 6.
        style.outlineWidth = std::fabs(t.outline.distance->x) * scale;
    }
    for (const Text::Line& line : lines) {
        if (line.length == 0) continue;
        // Spans the whole rectangle's width, not the line's, so that the style's alignment can
        // place the text within it.
        Rect screenBox = m.Bounds({r.x, line.position.y, r.width, box});
        if (!screen_.Overlaps(screenBox)) continue;
        std::string_view s = t.LineText(line);
        // Added before the text so that it lies underneath, and without an outline of its own.
        if (t.shadow.enabled) {
            TextStyle shadow = style;
            shadow.color = t.shadow.color;
            shadow.color.a *= alpha;
            shadow.outlineColor = Color::clear();
            // An offset must not pick up the translation: (2, -2) under a plain scale of 3 becomes
            // (6, -6) wherever the text sits.
            Vector2 d = m.ApplyVector(t.shadow.distance);
            list.AddText(s, shadow,
                         {screenBox.x + d.x, screenBox.y + d.y, screenBox.width, screenBox.height});
        }
        style.color = color;
        list.AddText(s, style, screenBox);
    }
}

} // namespace engine
