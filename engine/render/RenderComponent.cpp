/*
 * Enters each renderer in a process-wide list for as long as it lives and has it tracked in a
 * second set of active ones under its creation number. A renderer remembers its slot in the first
 * list, so registryIndex_ must match its real position whenever the list changes. The property
 * block calls copy the flash fields in and out.
 */
#include "engine/render/RenderComponent.h"

#include "engine/log/Log.h"

#include <string>

namespace engine {

namespace {
std::vector<RenderComponent*>& Registry() {
    // Never destroyed: a component that outlives static destruction at exit can still leave it.
    static auto* all = new std::vector<RenderComponent*>();
    return *all;
}
ActiveSet& ActiveRenderers() {
    static auto* active = new ActiveSet();
    return *active;
}
uint64_t gNextRenderer = 0;
} // namespace

// The size is read before push_back, so it is the slot this renderer is about to fill.
RenderComponent::RenderComponent() : creationIndex_(gNextRenderer++), registryIndex_(Registry().size()) {
    Registry().push_back(this);
    TrackIn(&ActiveRenderers(), creationIndex_);
}

const ActiveSet& RenderComponent::Active() { return ActiveRenderers(); }

RenderComponent::~RenderComponent() {
    // Swap-remove keeps unregistering O(1); drawing order comes from sorting, not from here.
    std::vector<RenderComponent*>& all = Registry();
    // With A, B, C listed, destroying A puts C in slot 0 and sets its index to 0. Destroying C
    // only rewrites its own slot before the pop.
    RenderComponent* last = all.back();
    all[registryIndex_] = last;
    last->registryIndex_ = registryIndex_;
    all.pop_back();
}

const std::vector<RenderComponent*>& RenderComponent::All() { return Registry(); }

void RenderComponent::SetSortingLayerName(std::string_view name) {
    const int id = SortingLayers::IdOf(name);
    if (id < 0) {
        Log::Error("Unknown sorting layer \"" + std::string(name) + "\"");
        return;
    }
    sortingLayer = id;
}

void RenderComponent::SetPropertyBlock(const MaterialPropertyBlock& block) {
    flashAmount = block.GetFloat(MaterialPropertyBlock::kFillPhase, 0);
    flashColor = block.GetColor(MaterialPropertyBlock::kFillColor, Color::white());
}

void RenderComponent::GetPropertyBlock(MaterialPropertyBlock& block) const {
    block.SetFloat(MaterialPropertyBlock::kFillPhase, flashAmount);
    block.SetColor(MaterialPropertyBlock::kFillColor, flashColor);
}

} // namespace engine
