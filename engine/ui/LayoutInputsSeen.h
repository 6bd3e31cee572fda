#pragma once

#include "engine/ui/LayoutSizes.h"
#include "engine/ui/UiStamp.h"
#include "engine/math/Vector2.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Canvas;
class ContentSizeFitter;
class Graphic;
class LayoutElement;
class LayoutGroup;
class Scene;
class Text;

/// What the last full layout of a scene read besides the counted values (UiChanges): the
/// settings of the groups, fitters, layout elements and canvases it used and the inputs of
/// the graphics whose sizes it asked, kept as they were, together with the versions that tell
/// of structure and activity. While all of it holds, laying the scene out again would write
/// the very same values, so the pass is skipped (UiRaycaster::LayoutScene). Keeps its buffers:
/// a steady UI records without allocating.
class LayoutInputsSeen {
public:
    /// Starts a record of the pass about to run over `canvases` of `scene`.
    void Begin(const Scene& scene, const std::vector<Canvas*>& canvases);
    /// Ends it: the counters as the pass left them.
    void End();
    /// Nothing the recorded pass read has changed since it ended.
    bool Holds(const Scene& scene, const std::vector<Canvas*>& canvases) const;
    /// Forgets the record: the next pass runs in full.
    void Forget() { valid_ = false; }

    /// Called by the layout's readers while a pass is being recorded.
    static bool recording() { return current_ != nullptr; }
    static void SawGroup(const LayoutGroup& group);
    static void SawFitter(const ContentSizeFitter& fitter);
    static void SawElement(const LayoutElement& element);
    static void SawGraphic(Graphic& graphic, const LayoutSizes& gave);
    static void SawCanvas(const Canvas& canvas);

private:
    struct GroupSeen {
        const LayoutGroup* group = nullptr;
        float values[16] = {};
        int count = 0;
    };
    struct FitterSeen {
        const ContentSizeFitter* fitter = nullptr;
        int horizontal = 0;
        int vertical = 0;
    };
    struct ElementSeen {
        const LayoutElement* element = nullptr;
        float values[7] = {};
    };
    struct TextSeen {
        const Text* text = nullptr;
        std::string value;
        std::string font;
        int fontSize = 0;
        int overflow = 0;
        float lineSpacing = 0;
    };
    struct GraphicSeen {
        Graphic* graphic = nullptr;
        LayoutSizes gave;
    };
    struct CanvasSeen {
        const Canvas* canvas = nullptr;
        int renderMode = 0;
        int scaleMode = 0;
        Vector2 reference{};
        float match = 0;
        float constant = 0;
    };

    static void ElementValues(const LayoutElement& e, float out[7]);

    bool valid_ = false;
    const Scene* scene_ = nullptr;
    std::vector<Canvas*> canvases_;
    UiStamp stamp_;
    std::vector<GroupSeen> groups_;
    std::vector<FitterSeen> fitters_;
    std::vector<ElementSeen> elements_;
    // Texts keep their strings' room between passes; `textCount_` of them are in use.
    std::vector<TextSeen> texts_;
    std::size_t textCount_ = 0;
    std::vector<GraphicSeen> graphics_;
    std::vector<CanvasSeen> canvasSettings_;
    static inline LayoutInputsSeen* current_ = nullptr;
};

} // namespace engine
