/*
 * Remembers what one layout pass read and later compares it with the live objects, so that an
 * unchanged layout need not run again. Begin empties the lists and makes this record the current
 * one, the static Saw functions append to the current record while the pass runs, and End stores
 * the stamp and makes the record usable. The Saw functions use the current record without testing
 * it, so callers check recording() first. Objects are held as plain pointers, which Holds may
 * follow only after the stamp has matched.
 */
#include "engine/ui/LayoutInputsSeen.h"

#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "engine/math/SameBits.h"
#include "engine/ui/UiChanges.h"

#include <cstring>

namespace engine {


// Recording and comparing both go through this fixed order, so a new layout setting has to be
// added here and in both arrays of seven.
void LayoutInputsSeen::ElementValues(const LayoutElement& e, float out[7]) {
    out[0] = e.ignoreLayout ? 1.0f : 0.0f;
    out[1] = e.minWidth;
    out[2] = e.minHeight;
    out[3] = e.preferredWidth;
    out[4] = e.preferredHeight;
    out[5] = e.flexibleWidth;
    out[6] = e.flexibleHeight;
}

void LayoutInputsSeen::Begin(const Scene& scene, const std::vector<Canvas*>& canvases) {
    valid_ = false;
    scene_ = &scene;
    canvases_.assign(canvases.begin(), canvases.end());
    groups_.clear();
    fitters_.clear();
    elements_.clear();
    textCount_ = 0;
    graphics_.clear();
    canvasSettings_.clear();
    current_ = this;
}

void LayoutInputsSeen::End() {
    current_ = nullptr;
    // Taken after the pass, so versions raised by the pass's own writes are already in it; a stamp
    // from Begin could differ at once.
    stamp_ = UiStamp::Of(*scene_);
    valid_ = true;
}

bool LayoutInputsSeen::Holds(const Scene& scene, const std::vector<Canvas*>& canvases) const {
    // The versions first: while they hold, nothing recorded below has been destroyed.
    if (!valid_ || UiStamp::Of(scene) != stamp_ || canvases != canvases_) {
        return false;
    }
    for (const GroupSeen& g : groups_) {
        LayoutGroup::Settings now;
        g.group->DescribeSettings(now);
        if (now.count != g.count || !SameBits(now.values, g.values, sizeof(float) * g.count)) return false;
    }
    for (const FitterSeen& f : fitters_) {
        if (static_cast<int>(f.fitter->horizontalFit) != f.horizontal ||
            static_cast<int>(f.fitter->verticalFit) != f.vertical) {
            return false;
        }
    }
    for (const ElementSeen& e : elements_) {
        float now[7];
        ElementValues(*e.element, now);
        if (!SameBits(now, e.values)) return false;
    }
    // Entries past textCount_ are leftovers: after a pass with five texts and then one with three,
    // indexes 3 and 4 hold old pointers and must not be read.
    for (std::size_t i = 0; i < textCount_; ++i) {
        const TextSeen& t = texts_[i];
        const Text& now = *t.text;
        if (now.text != t.value || now.font != t.font || now.fontSize != t.fontSize ||
            static_cast<int>(now.horizontalOverflow.get()) != t.overflow ||
            !SameBits(now.lineSpacing.get(), t.lineSpacing)) {
            return false;
        }
    }
    for (const GraphicSeen& g : graphics_) {
        // Other graphics are asked for their sizes again and the answers compared, while a text is
        // judged by its inputs alone.
        const LayoutSizes now = g.graphic->LayoutInput();
        if (!SameBits(now, g.gave)) return false;
    }
    for (const CanvasSeen& c : canvasSettings_) {
        const Canvas& now = *c.canvas;
        if (static_cast<int>(now.renderMode) != c.renderMode || static_cast<int>(now.scaleMode) != c.scaleMode ||
            !SameBits(now.referenceResolution, c.reference) ||
            !SameBits(now.matchWidthOrHeight, c.match) ||
            !SameBits(now.constantScaleFactor, c.constant)) {
            return false;
        }
    }
    return true;
}

void LayoutInputsSeen::SawGroup(const LayoutGroup& group) {
    GroupSeen& g = current_->groups_.emplace_back();
    g.group = &group;
    LayoutGroup::Settings now;
    group.DescribeSettings(now);
    g.count = now.count;
    // Relies on GroupSeen::values having room for Settings::kMax floats, 16 in both; only the used
    // ones are copied and compared.
    std::memcpy(g.values, now.values, sizeof(float) * now.count);
}

void LayoutInputsSeen::SawFitter(const ContentSizeFitter& fitter) {
    current_->fitters_.push_back(
        {&fitter, static_cast<int>(fitter.horizontalFit), static_cast<int>(fitter.verticalFit)});
}

void LayoutInputsSeen::SawElement(const LayoutElement& element) {
    ElementSeen& e = current_->elements_.emplace_back();
    e.element = &element;
    ElementValues(element, e.values);
}

void LayoutInputsSeen::SawGraphic(Graphic& graphic, const LayoutSizes& gave) {
    LayoutInputsSeen& s = *current_;
    if (const Text* t = graphic.asText()) {
        // Grows only when the kept entries are all in use; otherwise an old entry is overwritten,
        // so each of its fields must be set below.
        if (s.textCount_ == s.texts_.size()) s.texts_.emplace_back();
        TextSeen& seen = s.texts_[s.textCount_++];
        seen.text = t;
        seen.value.assign(t->text);
        seen.font.assign(t->font);
        seen.fontSize = t->fontSize;
        seen.overflow = static_cast<int>(t->horizontalOverflow.get());
        seen.lineSpacing = t->lineSpacing;
        return;
    }
    s.graphics_.push_back({&graphic, gave});
}

void LayoutInputsSeen::SawCanvas(const Canvas& canvas) {
    current_->canvasSettings_.push_back({&canvas, static_cast<int>(canvas.renderMode),
                                         static_cast<int>(canvas.scaleMode), canvas.referenceResolution,
                                         canvas.matchWidthOrHeight, canvas.constantScaleFactor});
}

} // namespace engine
