/*
 * Records what one canvas drew and what that drawing read, so the same commands can be appended
 * again while nothing read has changed. A recording runs from Begin through the Saw calls, made as
 * the drawing visits its objects, to Keep, which copies the commands and marks the record valid.
 * Later Holds compares the record with the present state, and Replay appends the copy when it
 * still matches. SameAs checks a fresh drawing against the copy instead. The record keeps raw
 * pointers to the graphics, groups and canvases it saw, so they must still exist when Holds reads
 * through them.
 */
#include "engine/ui/CanvasDrawRecord.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiChanges.h"

#include "engine/math/SameBits.h"

namespace engine {

namespace {

void Put(float (&out)[4], const Color& c) {
    out[0] = c.r;
    out[1] = c.g;
    out[2] = c.b;
    out[3] = c.a;
}
} // namespace

CanvasDrawRecord::Look CanvasDrawRecord::LookOf(const Graphic& g) {
    Look l{};
    Put(l.color, g.color);
    Put(l.tint, g.tint());
    return l;
}

// Enums and flags are widened to int so that the whole struct can be compared bit by bit. A
// setting that affects how a text is drawn has to be copied here, or a counted change to it would
// go unnoticed by the full comparison in Holds.
CanvasDrawRecord::TextLook CanvasDrawRecord::TextLookOf(const Text& t) {
    TextLook l{};
    l.fontSize = t.fontSize;
    l.alignment = static_cast<int>(t.alignment.get());
    l.horizontal = static_cast<int>(t.horizontalOverflow.get());
    l.vertical = static_cast<int>(t.verticalOverflow.get());
    l.bestFit = t.resizeTextForBestFit ? 1 : 0;
    l.minSize = t.resizeTextMinSize;
    l.maxSize = t.resizeTextMaxSize;
    l.lineSpacing = t.lineSpacing;
    l.outline = t.outline.enabled ? 1 : 0;
    Put(l.outlineColor, t.outline.color);
    l.outlineDistance[0] = t.outline.distance->x;
    l.outlineDistance[1] = t.outline.distance->y;
    l.shadow = t.shadow.enabled ? 1 : 0;
    Put(l.shadowColor, t.shadow.color);
    l.shadowDistance[0] = t.shadow.distance->x;
    l.shadowDistance[1] = t.shadow.distance->y;
    return l;
}

// The record stays invalid until Keep, so a drawing that never finishes is not replayed. Only the
// counts of texts and meshes are reset: the old entries stay in their vectors, and their buffers
// are refilled.
void CanvasDrawRecord::Begin(Canvas* c, const UiMatrix& map) {
    canvas = c;
    root = map;
    valid = false;
    looks_ = UiChanges::looks();
    graphics_.clear();
    textCount_ = 0;
    meshCount_ = 0;
    groups_.clear();
    nested_.clear();
}

void CanvasDrawRecord::SawGraphic(Graphic& graphic) {
    GraphicSeen& seen = graphics_.emplace_back();
    seen.graphic = &graphic;
    seen.look = LookOf(graphic);
    if (const Text* t = graphic.asText()) {
        seen.text = t;
        if (textCount_ == texts_.size()) texts_.emplace_back();
        TextSeen& text = texts_[textCount_];
        // Texts and meshes are numbered separately: a text, an image and another text get the
        // indices 0, 0 and 1.
        seen.index = textCount_++;
        text.value.assign(t->text);
        text.font.assign(t->font);
        text.look = TextLookOf(*t);
        return;
    }
    // Both vectors grow together, so one index serves the full key and its uncounted part.
    if (meshCount_ == meshes_.size()) {
        meshes_.emplace_back();
        uncounted_.emplace_back();
    }
    UiDrawCache::Key& key = meshes_[meshCount_];
    UiDrawCache::Key& uncounted = uncounted_[meshCount_];
    seen.index = meshCount_++;
    key.Clear();
    graphic.DescribeMesh(key);
    uncounted.Clear();
    graphic.DescribeUncounted(uncounted);
}

void CanvasDrawRecord::SawGroup(const CanvasGroup& group) {
    groups_.push_back({&group, group.alpha, group.ignoreParentGroups});
}

void CanvasDrawRecord::SawNestedCanvas(const Canvas& nested) { nested_.push_back({&nested, nested.overrideSorting}); }

void CanvasDrawRecord::Keep(const DrawList& list, std::size_t first) {
    commands_.clear();
    strings_.clear();
    const std::vector<DrawCommand>& all = list.commands();
    for (std::size_t i = first; i < all.size(); ++i) {
        DrawCommand& c = commands_.emplace_back(all[i]);
        if (c.kind != DrawKind::Text) continue;
        // Offsets are rebased from the list's strings to strings_. With text "Play" and font "ui"
        // first, the text is at 0, the font at 4, and the next text command starts at 6.
        c.textOffset = static_cast<uint32_t>(strings_.size());
        strings_.append(list.Text(all[i]));
        c.fontOffset = static_cast<uint32_t>(strings_.size());
        strings_.append(list.Font(all[i]));
    }
    valid = true;
    // A counted change during the drawing may have come after a value was recorded, so the count
    // no longer vouches for the record and the next check compares in full.
    if (UiChanges::looks() != looks_) looks_ = 0;
}

bool CanvasDrawRecord::Holds(const Canvas* c, const UiMatrix& map) const {
    if (!valid || c != canvas || !SameBits(map, root)) return false;
    UiDrawCache::Key& now = scratch_;
    if (UiChanges::looks() == looks_) {
        for (const GraphicSeen& seen : graphics_) {
            // Text settings are all counted, so an unchanged count already covers them.
            if (seen.text) continue;
            now.Clear();
            seen.graphic->DescribeUncounted(now);
            if (!(now == uncounted_[seen.index])) return false;
        }
        return true;
    }
    for (const GraphicSeen& seen : graphics_) {
        const Graphic& g = *seen.graphic;
        const Look look = LookOf(g);
        if (!SameBits(look, seen.look)) return false;
        if (const Text* t = seen.text) {
            const TextSeen& text = texts_[seen.index];
            const TextLook tl = TextLookOf(*t);
            if (!SameBits(tl, text.look) || t->text != text.value || t->font != text.font) return false;
            continue;
        }
        now.Clear();
        g.DescribeMesh(now);
        if (!(now == meshes_[seen.index])) return false;
    }
    for (const GroupSeen& g : groups_) {
        if (!SameBits(g.group->alpha.get(), g.alpha) || g.group->ignoreParentGroups != g.ignoreParents) return false;
    }
    for (const NestedSeen& n : nested_) {
        if (n.canvas->overrideSorting != n.overrideSorting) return false;
    }
    // Everything read is as it was: the record is as good as one taken now.
    looks_ = UiChanges::looks();
    return true;
}

void CanvasDrawRecord::Replay(DrawList& list) const {
    // The kept commands are copies of what the Add calls left, so they go in as they are.
    list.AppendRun(commands_, strings_);
    list.ClearClip();
}

bool CanvasDrawRecord::SameCommand(const DrawCommand& a, std::string_view aText, std::string_view aFont,
                                   const DrawCommand& b, std::string_view bText, std::string_view bFont) {
    // Lengths are compared but offsets are not: equal strings can lie at different places in the
    // two string buffers.
    return a.kind == b.kind && a.texture == b.texture && SameBits(a.source, b.source) && SameBits(a.corners, b.corners) &&
           SameBits(a.color, b.color) && SameBits(a.flashColor, b.flashColor) && SameBits(a.flash, b.flash) &&
           SameBits(a.startWidth, b.startWidth) && SameBits(a.endWidth, b.endWidth) && a.textLength == b.textLength &&
           a.fontLength == b.fontLength && SameBits(a.pixelSize, b.pixelSize) && SameBits(a.outlineColor, b.outlineColor) &&
           SameBits(a.outlineWidth, b.outlineWidth) && a.alignment == b.alignment &&
           a.verticalAlignment == b.verticalAlignment && a.wrap == b.wrap && SameBits(a.box, b.box) &&
           a.clipped == b.clipped && SameBits(a.clip, b.clip) && aText == bText && aFont == bFont;
}

bool CanvasDrawRecord::SameAs(const DrawList& list, std::size_t first) const {
    const std::vector<DrawCommand>& all = list.commands();
    // The subtraction is unsigned, so `first` must not exceed the list's size.
    if (all.size() - first != commands_.size()) return false;
    const std::string_view strings(strings_);
    for (std::size_t i = 0; i < commands_.size(); ++i) {
        const DrawCommand& kept = commands_[i];
        // Keep rebases the offsets of text commands only. Those of other kinds still refer to the
        // source list and must not index strings_, so empty views are passed for them.
        const bool text = kept.kind == DrawKind::Text;
        if (!SameCommand(all[first + i], list.Text(all[first + i]), list.Font(all[first + i]), kept,
                         text ? strings.substr(kept.textOffset, kept.textLength) : std::string_view{},
                         text ? strings.substr(kept.fontOffset, kept.fontLength) : std::string_view{})) {
            return false;
        }
    }
    return true;
}

} // namespace engine
