#pragma once

#include "engine/core/FrameSystem.h"
#include "engine/render/DrawList.h"
#include "engine/render/RendererIndex.h"

#include <cstdint>
#include <vector>

namespace engine {

class DrawContributor;
class ParticleEmitter;
class RenderComponent;

/// Draws the scene each frame. In the animation step it advances the particle effects on
/// scaled time; in the render step it takes the main camera's view, culls and sorts the
/// active renderers (sorting layer, sorting order, then the order they were made), fills the
/// draw list, lets the overlays (the UI) append their screen-space commands, and hands the
/// list to the installed Renderer. Reuses its buffers: a steady frame allocates nothing.
/// Not owned by the scene: detach it (or destroy it, which detaches) before its scene goes.
class RenderWorld final : public FrameSystem {
public:
    RenderWorld();
    ~RenderWorld() override;
    RenderWorld(const RenderWorld&) = delete;
    RenderWorld& operator=(const RenderWorld&) = delete;

    /// Registers with `scene` for the animation and render steps (leaving a scene attached before).
    void Attach(Scene& scene);
    void Detach();

    /// Adds a screen-space contributor drawn after the world (in the order added). Not owned.
    void AddOverlay(DrawContributor* contributor);
    void RemoveOverlay(DrawContributor* contributor);

    /// Animation step: particles advance by Time::deltaTime. Render step: Collect, then Submit
    /// to Renderer::Current() when one is installed.
    void RunPhase(Scene& scene, FramePhase phase) override;

    /// Advances every active particle emitter of `scene` by `dt` seconds.
    void SimulateParticles(Scene& scene, float dt);
    /// Rebuilds the draw list for `scene` (world, then overlays) without submitting it.
    const DrawList& Collect(Scene& scene);
    /// The list built last.
    const DrawList& drawList() const { return list_; }

    /// Counts of the last Collect.
    struct Stats {
        int renderers = 0; ///< active renderers that may show in the view (sorted and drawn)
        int commands = 0;  ///< world commands written (after culling)
    };
    Stats stats() const { return stats_; }
    /// The renderers walked each frame, with the sprites' kept world boxes.
    const RendererIndex& index() const { return index_; }

private:
    struct Item {
        uint64_t key;
        const RenderComponent* renderer;
    };

    Scene* scene_ = nullptr;
    DrawList list_;
    std::vector<Item> items_;
    RendererIndex index_;
    std::vector<const RenderComponent*> shown_;
    // The active emitters, kept while the active renderers stay the same.
    std::vector<ParticleEmitter*> emitters_;
    uint64_t emittersVersion_ = 0;
    bool emittersKept_ = false;
    std::vector<DrawContributor*> overlays_;
    Stats stats_;
};

} // namespace engine
