/*
 * Builds an atlas with one sprite, the default portrait, by scaling its 100-unit drawing to the
 * 128-pixel picture: w / 100 is 1.28.
 */
#include "tools/artgen/HeadAtlas.h"

#include "tools/artgen/PortraitPainter.h"
#include "tools/artgen/Render.h"

namespace artgen {

AtlasContent BuildHeadAtlas(const ArtInputs& in) {
    (void)in;
    AtlasContent atlas{"Heads", 100, {}};
    atlas.sprites.push_back(RenderPixels(
        "head_default", 128, 128,
        [](Pen& pen, double w, double) {
            Saved s(pen.cr);
            cairo_scale(pen.cr, w / 100, w / 100);
            PaintDefaultPortrait(pen);
        },
        4.0));
    return atlas;
}

} // namespace artgen
