#pragma once

#include "engine/render/Color.h"
#include "engine/render/DrawList.h"
#include "engine/ui/UiDrawCache.h"
#include "engine/ui/UiMatrix.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Canvas;
class CanvasGroup;
class Graphic;
class Text;

/// What one root canvas appended to the draw list the last time it was drawn, and what its
/// drawing read besides the layout's counted values (UiChanges::count): the colours, tints
/// and mesh settings of the graphics it visited, their texts and text settings, the canvas
/// groups' alpha, the nested canvases' own sorting, and the canvas's own map to the screen.
/// While all of it holds (and nothing counted has changed), drawing the canvas again would
/// append the very same commands, so UiOverlay appends these instead. All of these settings
/// are counted too (UiChanges::looks): while that count is as it was at the drawing, only what
/// no count tells of (the sprites' own contents) is compared again; after a counted change the
/// whole record is compared, so a change elsewhere leaves this canvas replaying. Keeps its
/// buffers: a steady UI records without allocating.
class CanvasDrawRecord {
public:
    Canvas* canvas = nullptr;
    UiMatrix root{};
    bool valid = false;

    /// Starts watching the drawing of `c` about to run, placed by `map`.
    void Begin(Canvas* c, const UiMatrix& map);
    void SawGraphic(Graphic& graphic);
    void SawGroup(const CanvasGroup& group);
    void SawNestedCanvas(const Canvas& nested);
    /// Keeps the commands the drawing appended: those of `list` from `first` on.
    void Keep(const DrawList& list, std::size_t first);

    /// The canvas is `c`, placed by `map`, and nothing watched has changed.
    bool Holds(const Canvas* c, const UiMatrix& map) const;
    /// Appends the kept commands again, each with its clip.
    void Replay(DrawList& list) const;
    /// The commands of `list` from `first` on are the kept ones (the audit's check).
    bool SameAs(const DrawList& list, std::size_t first) const;

private:
    struct Look {
        // Flattened to 4-byte fields, so no padding takes part in the comparison.
        float color[4];
        float tint[4];
    };
    struct TextLook {
        int fontSize, alignment, horizontal, vertical, bestFit, minSize, maxSize;
        float lineSpacing;
        int outline;
        float outlineColor[4], outlineDistance[2];
        int shadow;
        float shadowColor[4], shadowDistance[2];
    };
    struct GraphicSeen {
        Graphic* graphic = nullptr;
        // The graphic as a text, or nullptr: what a graphic is never changes, so the check
        // does not ask again.
        const Text* text = nullptr;
        Look look{};
        // Texts: an index into texts_; images: into meshes_ and uncounted_.
        std::size_t index = 0;
    };
    struct TextSeen {
        std::string value;
        std::string font;
        TextLook look{};
    };
    struct GroupSeen {
        const CanvasGroup* group;
        float alpha;
        bool ignoreParents;
    };
    struct NestedSeen {
        const Canvas* canvas;
        bool overrideSorting;
    };

    static Look LookOf(const Graphic& g);
    static TextLook TextLookOf(const Text& t);
    static bool SameCommand(const DrawCommand& a, std::string_view aText, std::string_view aFont,
                            const DrawCommand& b, std::string_view bText, std::string_view bFont);

    std::vector<GraphicSeen> graphics_;
    // Texts and meshes keep their room between drawings; the counts say how many are in use.
    std::vector<TextSeen> texts_;
    std::size_t textCount_ = 0;
    std::vector<UiDrawCache::Key> meshes_;
    // What of each mesh key no count tells of (DescribeUncounted), in step with meshes_.
    std::vector<UiDrawCache::Key> uncounted_;
    std::size_t meshCount_ = 0;
    // UiChanges::looks() when the drawing began; 0 when something counted changed during it.
    // A full comparison that holds brings it up to date.
    mutable uint64_t looks_ = 0;
    std::vector<GroupSeen> groups_;
    std::vector<NestedSeen> nested_;
    std::vector<DrawCommand> commands_;
    // The strings of the kept text commands (their offsets point in here).
    std::string strings_;
    // Room for a graphic's mesh settings now, kept rather than cleared anew at every check.
    mutable UiDrawCache::Key scratch_;
};

} // namespace engine
