#pragma once

#include "engine/math/SameBits.h"
#include "engine/render/Color.h"
#include "engine/render/Rect.h"
#include "engine/ui/LayoutSizes.h"
#include "engine/ui/UiDrawCache.h"
#include "engine/ui/UiBehaviour.h"
#include "engine/ui/UiChanges.h"

namespace engine {

struct Sprite;
class Text;
class UiMesh;

/// Something drawn on a canvas (an image, a text) that can also catch the pointer. Drawing
/// reads it and never changes it.
class Graphic : public UiBehaviour {
public:
    UiLookField<Color> color = Color::white();
    /// Catches the pointer (and hides what lies under it from the pointer).
    bool raycastTarget = true;

    /// The widget transition's colour, multiplied with `color` (white when none).
    Color tint() const { return tint_; }
    void SetTint(Color tint) {
        if (SameBits(tint, tint_)) return;
        tint_ = tint;
        UiChanges::NoteLook();
    }

    /// Appends the graphic's quads in its own space (origin at the pivot), for its rectangle
    /// `rect` (the drawing walk passes it down). The base draws the rectangle in one colour.
    /// A graphic that overrides it names what it reads in DescribeMesh.
    virtual void Populate(UiMesh& mesh, const Rect& rect);
    /// Adds to `key` everything Populate and mainSprite read besides the rectangle: the overlay
    /// draws a graphic again from what it kept while its key stays the same (UiDrawCache).
    virtual void DescribeMesh(UiDrawCache::Key& key) const;
    /// Adds to `key` what DescribeMesh adds that no count of UiChanges tells of (a sprite
    /// edited in place, a value left uncounted on purpose); the base has nothing.
    virtual void DescribeUncounted(UiDrawCache::Key& /*key*/) const {}
    /// The same for the current rectangle.
    void Populate(UiMesh& mesh);
    /// The picture the quads sample, or nullptr for a solid fill.
    virtual const Sprite* mainSprite() const { return nullptr; }
    /// What the graphic asks of a layout group (its natural size).
    virtual LayoutSizes LayoutInput() { return {}; }
    /// This graphic as a text label, or nullptr (drawing asks without a type test).
    virtual Text* asText() { return nullptr; }
    /// What the overlay last drew for this graphic (kept by UiOverlay; not part of the graphic).
    UiDrawCache& drawCache() { return drawCache_; }

private:
    Color tint_ = Color::white();
    UiDrawCache drawCache_;
};

} // namespace engine
