#pragma once

#include "engine/math/Vector2.h"
#include "engine/render/RenderView.h"

#include <cstdint>
#include <vector>

namespace engine {

class RenderComponent;
class Scene;
class SpriteRenderer;
class TextRenderer;
class Transform;

/// The active renderers as RenderWorld walks them each frame (in the order they were made),
/// with every sprite's world box kept between frames. A kept box holds while the sprite's
/// transform keeps its worldVersion and no sprite renderer's picture or flips changed
/// (SpriteRenderer::looksChanges), so a sprite that stays where it is costs one look at its
/// transform instead of its renderer, object and transform. Follows the active set as it
/// changes, keeping the boxes of those that stay. A label's answer (TextRenderer::MayShow) is
/// kept likewise while its transform's worldVersion, its text's length, its alpha, its font
/// size and the view all stay.
class RendererIndex {
public:
    /// Appends to `out`, in the order they were made, the active renderers of `scene` that may
    /// show in `view`: exactly those for which DrawsIn and MayShow would both hold.
    void Collect(const Scene& scene, const RenderView& view, std::vector<const RenderComponent*>& out);

    /// Counts of the last Collect, for tests and benchmarks.
    struct Stats {
        int boxesWorkedOut = 0; ///< sprite boxes computed again (moved, new, or looks changed)
        int labelsAsked = 0;    ///< labels whose MayShow was asked again
    };
    Stats stats() const { return stats_; }

private:
    struct Entry {
        uint64_t key; // place in the active set (the renderer's creation)
        const RenderComponent* renderer;
        const SpriteRenderer* sprite; // null: another kind
        const TextRenderer* label;    // null: another kind (neither: asked each frame)
        const Transform* transform;
        Vector2 lo, hi;
        uint32_t version;
        bool boxKept;
        bool hasBox; // false: no picture, so MayShow says yes
        // A label's kept answer and what it was worked out from.
        bool reaches;
        std::size_t textLength;
        float alpha;
        float fontSize;
    };

    void Follow();

    std::vector<Entry> entries_;
    std::vector<Entry> previous_;
    uint64_t setVersion_ = 0;
    uint64_t looksSeen_ = 0;
    RenderView lastView_;
    bool followed_ = false;
    Stats stats_;
};

} // namespace engine
