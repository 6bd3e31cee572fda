#pragma once

#include "engine/math/Vector2.h"
#include "engine/render/RenderView.h"

#include <cstdint>
#include <vector>

namespace engine {

class RenderComponent;
class Scene;
struct Sprite;
class SpriteRenderer;
class TextRenderer;
class Transform;

/// The active renderers as RenderWorld walks them each frame, with every sprite's world box
/// kept between frames. A kept box holds while the sprite's transform keeps its worldVersion
/// and its picture and flips stay (looked at when SpriteRenderer::looksChanges rises). A sprite
/// whose box has held for a few frames rests: it leaves the walk for a list ordered by the
/// box's foot, and is looked at only when its box can reach the view, until its transform
/// (watched through BoxWatch, also through its parents) or its looks change, or it leaves
/// the active set. A label's answer (TextRenderer::MayShow) is kept while its
/// transform's worldVersion, its text's length, its alpha, its font size and the view all
/// stay. Follows the active set as it changes, keeping what it knows of those that stay.
class RendererIndex {
public:
    RendererIndex() = default;
    ~RendererIndex();
    RendererIndex(const RendererIndex&) = delete;
    RendererIndex& operator=(const RendererIndex&) = delete;

    /// Appends to `out` the active renderers of `scene` that may show in `view`: exactly those
    /// for which DrawsIn and MayShow would both hold, in no particular order (RenderWorld sorts
    /// them by a key of their own).
    void Collect(const Scene& scene, const RenderView& view, std::vector<const RenderComponent*>& out);

    /// Told by BoxWatch: the transform of the resting entry `entry` may have moved.
    void Wake(uint32_t entry);

    /// Counts of the last Collect, for tests and benchmarks.
    struct Stats {
        int boxesWorkedOut = 0; ///< sprite boxes computed again (moved, new, or looks changed)
        int labelsAsked = 0;    ///< labels whose MayShow was asked again
        int visited = 0;        ///< renderers looked at (walked, or resting where the view reaches)
        int resting = 0;        ///< sprites resting after the Collect
    };
    Stats stats() const { return stats_; }

private:
    static constexpr uint32_t kNoSlot = ~0u;
    struct Entry {
        uint64_t key = 0; // place in the active set (the renderer's creation)
        const RenderComponent* renderer = nullptr;
        const SpriteRenderer* sprite = nullptr; // null: another kind
        const TextRenderer* label = nullptr;    // null: another kind (neither: asked each frame)
        Transform* transform = nullptr;
        Vector2 lo, hi;
        // The picture and flips the box was worked out with.
        const Sprite* picture = nullptr;
        bool flipX = false;
        bool flipY = false;
        uint32_t version = 0;
        uint32_t watchSlot = kNoSlot; // BoxWatch slot held
        uint8_t stillFrames = 0;      // Collects in a row the kept box held
        bool live = false;
        bool boxKept = false;
        bool hasBox = false; // false: no picture, so MayShow says yes
        bool resting = false;
        bool woken = false;
        // A label's kept answer and what it was worked out from.
        bool reaches = false;
        std::size_t textLength = 0;
        float alpha = 0;
        float fontSize = 0;
    };
    struct Placed {
        uint64_t key;
        uint32_t entry;
    };
    struct Rester {
        float foot; // the box's lowest y
        uint32_t entry;
    };

    void Follow();
    void Drop(uint32_t entry);
    bool MayRest(Entry& e, uint32_t entry);
    void Rest(uint32_t entry);
    void Unrest(uint32_t entry);
    void LooksChanged();
    std::vector<Rester>::iterator Find(float foot, uint32_t entry);

    std::vector<Entry> entries_; // slots; `live` ones are in the active set as last followed
    std::vector<uint32_t> free_;
    std::vector<uint32_t> dropped_;
    std::vector<Placed> placed_; // live entries in the active set's order
    std::vector<Placed> placing_;
    std::vector<uint32_t> walk_;   // entries looked at every Collect
    std::vector<Rester> resters_;  // by foot, then entry
    std::vector<uint32_t> woken_;  // resting entries told of a change since the last Collect
    std::vector<uint32_t> toRest_;
    double tallest_ = 0; // the tallest box resting (or rested) since the list was last empty
    uint64_t setVersion_ = 0;
    uint64_t looksSeen_ = 0;
    RenderView lastView_;
    bool followed_ = false;
    Stats stats_;
};

} // namespace engine
