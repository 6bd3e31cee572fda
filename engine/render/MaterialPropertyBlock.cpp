/*
 * Stores named floats and colours in one flat list searched from the front. Setters go through
 * Slot, which adds a missing entry, while getters use Find, which leaves the list alone. Name and
 * kind together identify an entry, so a float and a colour can share a name.
 */
#include "engine/render/MaterialPropertyBlock.h"

namespace engine {

MaterialPropertyBlock::Entry& MaterialPropertyBlock::Slot(std::string_view name, bool isColor) {
    for (Entry& e : entries_) {
        if (e.isColor == isColor && e.name == name) return e;
    }
    // The reference points into the vector and may dangle once another entry is added, so the
    // setters write through it at once.
    Entry& e = entries_.emplace_back();
    e.name = std::string(name);
    e.isColor = isColor;
    return e;
}

const MaterialPropertyBlock::Entry* MaterialPropertyBlock::Find(std::string_view name, bool isColor) const {
    for (const Entry& e : entries_) {
        if (e.isColor == isColor && e.name == name) return &e;
    }
    return nullptr;
}

void MaterialPropertyBlock::SetFloat(std::string_view name, float value) { Slot(name, false).value = value; }
void MaterialPropertyBlock::SetColor(std::string_view name, Color value) { Slot(name, true).color = value; }

float MaterialPropertyBlock::GetFloat(std::string_view name, float fallback) const {
    const Entry* e = Find(name, false);
    return e ? e->value : fallback;
}

Color MaterialPropertyBlock::GetColor(std::string_view name, Color fallback) const {
    const Entry* e = Find(name, true);
    return e ? e->color : fallback;
}

bool MaterialPropertyBlock::HasFloat(std::string_view name) const { return Find(name, false) != nullptr; }
bool MaterialPropertyBlock::HasColor(std::string_view name) const { return Find(name, true) != nullptr; }

int MaterialPropertyBlock::UnknownCount() const {
    int unknown = 0;
    for (const Entry& e : entries_) {
        // The kind must match too: "_FillPhase" stored as a colour counts as unknown.
        const bool known = e.isColor ? e.name == kFillColor : e.name == kFillPhase;
        if (!known) ++unknown;
    }
    return unknown;
}

} // namespace engine
