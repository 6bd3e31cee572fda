#pragma once

#include "engine/math/Vector2.h"
#include "engine/ui/UiBehaviour.h"
#include "engine/ui/UiChanges.h"
#include "engine/ui/UiMatrix.h"

#include <vector>

namespace engine {

class Scene;

/// The root of a UI tree. A screen-space overlay canvas covers the screen and is drawn over
/// the world; its size in canvas units follows the scaler. A world-space canvas is placed in
/// the world by its Transform (canvas units times its scale make metres) and is drawn
/// through the camera's world-to-screen map.
///
/// An overlay canvas belongs at the root of the scene: its Transform is set from the screen
/// (centre position, scale factor), so the world position of anything on it is in screen
/// pixels. Canvases are drawn in ascending `sortingOrder`, then in hierarchy order; a canvas
/// below another canvas is part of it unless it overrides the sorting.
class Canvas : public UiBehaviour {
public:
    enum class RenderMode { ScreenSpaceOverlay, WorldSpace };
    enum class ScaleMode {
        ConstantPixelSize,   ///< one canvas unit is `constantScaleFactor` pixels
        ScaleWithScreenSize, ///< scaled from `referenceResolution`, matching width, height or between
    };

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;
    /// A nested canvas with this set sorts on its own instead of drawing with its parent canvas.
    UiLookField<bool> overrideSorting = false;

private:
    // Next to the sorting settings, which RootCanvasesInOrder reads with them for every
    // enabled canvas (twice a frame): what isNested remembers, and the scene of the canvas's
    // object, kept at enabling (an object never changes scenes, a component never changes
    // objects), so the order's scene test reads no object.
    mutable bool nested_ = false;
    const Scene* scene_ = nullptr;
    mutable uint64_t nestedStructure_ = 0;
    mutable uint64_t nestedActivity_ = 0;

public:
    ScaleMode scaleMode = ScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution{1080, 1920};
    /// 0 matches the width of the reference, 1 its height, between mixes the two (logarithmically).
    float matchWidthOrHeight = 0;
    float constantScaleFactor = 1;

    /// Screen pixels per canvas unit (overlay; 1 for a world-space canvas).
    float scaleFactor() const;
    /// The canvas's size in canvas units: the screen divided by the scale factor (overlay), or
    /// its RectTransform's size (world space).
    Vector2 canvasSize() const;
    /// Below another canvas. Remembered while the UI's structure and every component's activity
    /// are unchanged (what it reads changes only with them).
    bool isNested() const;
    /// Not below another canvas, or sorting on its own.
    bool isRootCanvas() const { return overrideSorting || !isNested(); }
    /// An overlay canvas at the top of its tree: its rectangle and Transform follow the screen.
    bool drivesOwnRect() const { return renderMode == RenderMode::ScreenSpaceOverlay && !isNested(); }
    /// Sets the overlay canvas's rectangle and Transform from the screen size.
    void RefreshSize();
    /// From the canvas's own space (origin at its pivot) to screen pixels.
    UiMatrix RootMatrix() const;
    /// The same right after a layout pass of the canvas, which has just set an overlay
    /// canvas's rectangle from the screen (so it is not set again).
    UiMatrix RootMatrixAfterLayout() const;

    /// The world-to-screen map used for world-space canvases; the render side sets it from
    /// the main camera every frame (an orthographic camera makes it affine).
    static void SetWorldToScreen(const UiMatrix& worldToScreen) { worldToScreen_ = worldToScreen; }
    static const UiMatrix& worldToScreen() { return worldToScreen_; }
    /// Takes the world-to-screen map from the main camera, when there is one.
    static void TakeWorldToScreenFromMainCamera();

    /// Enabled root canvases of `scene` in drawing order (ascending sorting order, then
    /// hierarchy order), written into `out`, which is cleared first.
    static void RootCanvasesInOrder(const Scene& scene, std::vector<Canvas*>& out);

    void OnEnable() override;
    void OnDisable() override;

private:
    struct ScaleInputs {
        int width = -1;
        int height = -1;
        Vector2 reference{};
        float match = 0;
        bool operator==(const ScaleInputs&) const = default;
    };
    mutable ScaleInputs scaleInputs_;
    mutable float scale_ = 1;

    static inline std::vector<Canvas*> enabled_;
    static inline UiMatrix worldToScreen_{};
};

} // namespace engine
