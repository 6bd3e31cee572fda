#pragma once

#include "engine/core/ActiveSet.h"
#include "engine/core/Component.h"
#include "engine/render/Color.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/SortingLayers.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

class DrawList;
struct RenderView;

/// Base of everything the world draws (sprites, lines, particles, labels, skeletons).
/// RenderWorld draws the active, enabled ones each frame sorted by sorting layer, then
/// sorting order, then the order the renderers were made in (earlier ones behind).
/// Subclasses in other modules (skeletal animation) draw by overriding Draw.
class RenderComponent : public Component {
public:
    RenderComponent();
    ~RenderComponent() override;

    /// Drawing layer, back to front; one of SortingLayers (Default unless set).
    int sortingLayer = SortingLayers::Default;
    /// Order within the layer; higher draws in front. Sorted within -32768..32767.
    int sortingOrder = 0;
    /// Hit flash of the material: 0 none, 1 fully `flashColor` (see MaterialPropertyBlock).
    float flashAmount = 0;
    Color flashColor = Color::white();

    /// Sets the layer by name; an unknown name is logged and leaves the layer unchanged.
    void SetSortingLayerName(std::string_view name);
    /// The layer's name, or "" for an id outside the table.
    std::string_view sortingLayerName() const { return SortingLayers::NameOf(sortingLayer); }

    /// Applies the block's known material properties: "_FillPhase" to flashAmount (0 when
    /// absent) and "_FillColor" to flashColor (white when absent). Unknown names have no effect.
    void SetPropertyBlock(const MaterialPropertyBlock& block);
    /// Fills `block` with this renderer's material properties.
    void GetPropertyBlock(MaterialPropertyBlock& block) const;

    /// Appends this renderer's commands for `view` to `out`, leaving out what lies off
    /// screen. Called only while active and enabled; must not change any state.
    virtual void Draw(const RenderView& view, DrawList& out) const = 0;
    /// False when nothing of this renderer can show in `view`, judged cheaply before the frame's
    /// renderers are sorted and drawn; when in doubt, true (Draw still leaves out what is off
    /// screen).
    virtual bool MayShow(const RenderView& /*view*/) const { return true; }

    /// Increases with every renderer made: the last tie-breaker of the drawing order.
    uint64_t creationIndex() const { return creationIndex_; }
    /// Every renderer alive, in no particular order.
    static const std::vector<RenderComponent*>& All();
    /// The renderers active and enabled now, in the order they were made (RenderWorld draws
    /// these).
    static const ActiveSet& Active();
    /// This renderer advances in the animation step (a particle emitter).
    bool simulated() const { return simulated_; }

protected:
    bool simulated_ = false;

private:
    uint64_t creationIndex_;
    std::size_t registryIndex_;
};

} // namespace engine
