#pragma once

#include "engine/render/DrawContributor.h"
#include "engine/render/Rect.h"
#include "engine/render/Color.h"
#include "engine/ui/CanvasDrawRecord.h"
#include "engine/ui/UiDrawCache.h"
#include "engine/ui/UiMatrix.h"
#include "engine/ui/UiMesh.h"
#include "engine/ui/UiStamp.h"

#include <cstdint>
#include <vector>

namespace engine {

class Canvas;
class DrawList;
class Graphic;
class RectTransform;
class Scene;
class Text;

/// Draws the canvases of a scene over the world: canvases in sorting order, each in
/// hierarchy order (a parent under its children). Images become quads (nine for a sliced
/// image, a fan of triangles for a radial fill), texts one text command per line, masks
/// clip rectangles; fully transparent or clipped-away graphics are skipped. Lays the UI out
/// first. Add it to the RenderWorld once:
///
///     UiOverlay ui;                 // lives as long as the render world uses it
///     renderWorld.AddOverlay(&ui);
///
/// Its buffers are kept between frames: a steady UI draws without allocating. An image whose
/// inputs (place on the screen, rectangle, colours, clip, sprite and settings) are the very same
/// as last frame is drawn from the quads it kept (Graphic::drawCache). A root canvas whose
/// drawing reads nothing changed since its last drawing (nothing counted in UiChanges, the
/// same structure, activity, screen and canvases, and what CanvasDrawRecord kept) appends the
/// commands it appended then, without walking its objects.
class UiOverlay final : public DrawContributor {
public:
    void AppendDraws(Scene& scene, DrawList& list) override;
    /// Draws `canvas` alone (its layout assumed done).
    void DrawCanvas(Canvas& canvas, DrawList& list);

    /// Off: every canvas is walked and drawn (the benchmarks' reference). On by default.
    static void SetReplay(bool on) { replay_ = on; }
    /// On: a canvas that would be replayed is drawn anyway, and one whose commands then differ
    /// from the kept ones is counted in replayAuditFailures (the check of the replay).
    static void SetReplayAudit(bool on) { audit_ = on; }
    static uint64_t replayAuditFailures() { return auditFailures_; }
    /// Canvases replayed (or, audited, found unchanged) so far.
    static uint64_t replayedCanvases() { return replayed_; }

private:
    struct Clip {
        bool active = false;
        Rect rect;
    };
    void DrawCanvasWith(Canvas& canvas, const UiMatrix& m, DrawList& list);
    bool NothingCountedChanged(const Scene& scene, const std::vector<Canvas*>& order) const;
    void DrawNode(RectTransform* rt, const UiMatrix& m, const Rect& r, float alpha, Clip clip, DrawList& list,
                  bool isRoot);
    void DrawGraphic(Graphic& g, const UiMatrix& m, const Rect& r, float alpha, const Clip& clip,
                     DrawList& list);
    void Rebuild(Graphic& g, const UiMatrix& m, const Rect& r, Color color, const Clip& clip, UiDrawCache& kept);
    void DrawText(Text& t, const UiMatrix& m, const Rect& r, float alpha, DrawList& list);
    static void ApplyClip(const Clip& clip, DrawList& list);

    std::vector<Canvas*> canvases_;
    // What each root canvas (in drawing order) appended last, while `recorded_`; the versions
    // and screen as its drawing began.
    std::vector<CanvasDrawRecord> records_;
    CanvasDrawRecord* recording_ = nullptr;
    bool recorded_ = false;
    UiStamp stamp_;
    static inline bool replay_ = true;
    static inline bool audit_ = false;
    static inline uint64_t auditFailures_ = 0;
    static inline uint64_t replayed_ = 0;
    UiMesh mesh_;
    UiDrawCache::Key key_;
    Rect screen_;
};

} // namespace engine
