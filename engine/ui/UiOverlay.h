#pragma once

#include "engine/render/DrawContributor.h"
#include "engine/render/Rect.h"
#include "engine/render/Color.h"
#include "engine/ui/UiDrawCache.h"
#include "engine/ui/UiMatrix.h"
#include "engine/ui/UiMesh.h"

#include <vector>

namespace engine {

class Canvas;
class DrawList;
class Graphic;
class RectTransform;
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
/// as last frame is drawn from the quads it kept (Graphic::drawCache).
class UiOverlay final : public DrawContributor {
public:
    void AppendDraws(Scene& scene, DrawList& list) override;
    /// Draws `canvas` alone (its layout assumed done).
    void DrawCanvas(Canvas& canvas, DrawList& list);

private:
    struct Clip {
        bool active = false;
        Rect rect;
    };
    void DrawNode(RectTransform* rt, const UiMatrix& m, const Rect& r, float alpha, Clip clip, DrawList& list,
                  bool isRoot);
    void DrawGraphic(Graphic& g, const UiMatrix& m, const Rect& r, float alpha, const Clip& clip,
                     DrawList& list);
    void Rebuild(Graphic& g, const UiMatrix& m, const Rect& r, Color color, const Clip& clip, UiDrawCache& kept);
    void DrawText(Text& t, const UiMatrix& m, const Rect& r, float alpha, DrawList& list);
    static void ApplyClip(const Clip& clip, DrawList& list);

    std::vector<Canvas*> canvases_;
    UiMesh mesh_;
    UiDrawCache::Key key_;
    Rect screen_;
};

} // namespace engine
