#pragma once

namespace engine {

class DrawList;
class Scene;

/// Something that draws in screen space on top of the world (the UI, developer overlays).
/// RenderWorld calls every contributor added with AddOverlay, in the order they were added,
/// after the scene's renderers. A contributor appends to the list and changes no state.
class DrawContributor {
public:
    virtual ~DrawContributor() = default;
    /// Appends this frame's screen-space commands (pixels, origin bottom left) to `list`.
    virtual void AppendDraws(Scene& scene, DrawList& list) = 0;
};

} // namespace engine
