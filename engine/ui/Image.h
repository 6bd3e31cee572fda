#pragma once

#include "engine/render/Rect.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// A sprite on a canvas: stretched over the rectangle (Simple), nine-sliced from the
/// sprite's border (Sliced), or cut to a fraction (Filled: a progress bar, a radial timer).
/// Without a sprite it draws a solid rectangle in its colour.
class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    /// `fillOrigin` values per method.
    enum OriginHorizontal { Left = 0, Right = 1 };
    enum OriginVertical { Bottom = 0, Top = 1 };
    enum Origin360 { RadialBottom = 0, RadialRight = 1, RadialTop = 2, RadialLeft = 3 };

    /// Canvas units per sprite pixel at a sprite's pixelsPerUnit of 100.
    static constexpr float kReferencePixelsPerUnit = 100;

    /// Not owned: sprites live with their atlas.
    UiLookField<const Sprite*> sprite = nullptr;
    /// Shown instead of `sprite` while set (a button's pressed or disabled picture).
    UiLookField<const Sprite*> overrideSprite = nullptr;
    UiLookField<Type> type = Type::Simple;
    /// 0..1: the part shown by a Filled image. Not counted (a progress bar moves every frame,
    /// which would stop every canvas's record from being trusted): compared with the sprite.
    float fillAmount = 1;
    UiLookField<FillMethod> fillMethod = FillMethod::Horizontal;
    /// Where the fill starts (see the origin enums); for Radial360, the side its sweep starts from.
    UiLookField<int> fillOrigin = 0;
    /// Radial sweep direction.
    UiLookField<bool> fillClockwise = true;
    /// Simple and Filled: keep the sprite's proportions, fitted inside the rectangle.
    UiLookField<bool> preserveAspect = false;
    /// Sliced: draw the middle part too.
    UiLookField<bool> fillCenter = true;
    /// Sliced: divides the border size (2 draws the border half as wide).
    UiLookField<float> pixelsPerUnitMultiplier = 1;

    /// Sets the rectangle's size to the sprite's natural size.
    void SetNativeSize();
    /// The sprite's size in canvas units (0 without a sprite).
    Vector2 NativeSize() const;

    using Graphic::Populate;
    void Populate(UiMesh& mesh, const Rect& rect) override;
    const Sprite* mainSprite() const override { return overrideSprite ? overrideSprite : sprite; }
    void DescribeMesh(UiDrawCache::Key& key) const override;
    void DescribeUncounted(UiDrawCache::Key& key) const override;
    LayoutSizes LayoutInput() override;

private:
    void PopulateSimple(UiMesh& mesh, const Rect& r) const;
    void PopulateSliced(UiMesh& mesh, const Rect& r) const;
    void PopulateFilled(UiMesh& mesh, const Rect& r) const;
    void PopulateRadial(UiMesh& mesh, const Rect& r, float amount) const;
    Rect AspectFitted(const Rect& r) const;
};

} // namespace engine
