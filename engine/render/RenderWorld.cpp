#include "engine/render/RenderWorld.h"

#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawContributor.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/RenderComponent.h"
#include "engine/render/Renderer.h"

#include <algorithm>

namespace engine {

namespace {
// Layer, order and creation packed into one number, so sorting compares a single integer.
// Orders are kept to the 16-bit range sorting orders have on the platforms the game was made for.
uint64_t SortKey(const RenderComponent& r) {
    auto biased16 = [](int v) { return static_cast<uint64_t>(std::clamp(v, -32768, 32767) + 32768); };
    return biased16(r.sortingLayer) << 48 | biased16(r.sortingOrder) << 32 |
           (r.creationIndex() & 0xFFFFFFFFu);
}

bool DrawsIn(const RenderComponent* r, const Scene& scene) {
    return r->isActiveAndEnabled() && &r->gameObject()->scene() == &scene;
}
} // namespace

RenderWorld::RenderWorld() {
    list_.Reserve(1024, 4096);
    items_.reserve(1024);
    shown_.reserve(1024);
    emitters_.reserve(256);
}

RenderWorld::~RenderWorld() { Detach(); }

void RenderWorld::Attach(Scene& scene) {
    Detach();
    scene_ = &scene;
    scene.AddSystem(FramePhase::Animation, this);
    scene.AddSystem(FramePhase::Render, this);
}

void RenderWorld::Detach() {
    if (scene_) scene_->RemoveSystem(this);
    scene_ = nullptr;
}

void RenderWorld::AddOverlay(DrawContributor* contributor) {
    if (contributor && std::find(overlays_.begin(), overlays_.end(), contributor) == overlays_.end()) {
        overlays_.push_back(contributor);
    }
}

void RenderWorld::RemoveOverlay(DrawContributor* contributor) { std::erase(overlays_, contributor); }

void RenderWorld::RunPhase(Scene& scene, FramePhase phase) {
    if (phase == FramePhase::Animation) {
        SimulateParticles(scene, Time::deltaTime);
    } else if (phase == FramePhase::Render) {
        const DrawList& list = Collect(scene);
        if (Renderer* renderer = Renderer::Current()) renderer->Submit(list);
    }
}

void RenderWorld::SimulateParticles(Scene& scene, float dt) {
    // The active emitters as the step begins, in the order they were made: one made (or
    // switched on) while others advance waits for the next frame. Picked out of the active
    // renderers again only when those have changed (being an emitter is fixed at making).
    const ActiveSet& active = RenderComponent::Active();
    if (!emittersKept_ || emittersVersion_ != active.version()) {
        emitters_.clear();
        for (Component* c : active.items()) {
            auto* r = static_cast<RenderComponent*>(c);
            if (r->simulated()) emitters_.push_back(static_cast<ParticleEmitter*>(r));
        }
        emittersVersion_ = active.version();
        emittersKept_ = true;
    }
    for (ParticleEmitter* e : emitters_) {
        if (DrawsIn(e, scene)) e->Simulate(dt);
    }
}

const DrawList& RenderWorld::Collect(Scene& scene) {
    list_.Clear();
    items_.clear();
    stats_ = {};
    Camera* camera = Camera::main();
    if (camera && &camera->gameObject()->scene() == &scene) {
        list_.clearColor = camera->backgroundColor;
        const RenderView& view = camera->View();
        shown_.clear();
        index_.Collect(scene, view, shown_);
        for (const RenderComponent* r : shown_) items_.push_back({SortKey(*r), r});
        std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) { return a.key < b.key; });
        for (const Item& item : items_) item.renderer->Draw(view, list_);
        stats_.renderers = static_cast<int>(items_.size());
    }
    list_.worldCommandCount = list_.size();
    stats_.commands = static_cast<int>(list_.size());
    for (DrawContributor* overlay : overlays_) overlay->AppendDraws(scene, list_);
    // Nothing reaches a backend larger than the screen: a tall stretched picture costs what
    // shows of it, not its length.
    list_.ClipTo({0, 0, static_cast<float>(Screen::width), static_cast<float>(Screen::height)});
    stats_.commands = static_cast<int>(list_.worldCommandCount);
    return list_;
}

} // namespace engine
