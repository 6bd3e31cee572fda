#include "engine/render/RenderWorld.h"

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawContributor.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/RenderComponent.h"
#include "engine/render/Renderer.h"

#include <algorithm>

namespace engine {

namespace {
bool DrawsIn(const RenderComponent* r, const Scene& scene) {
    return r->isActiveAndEnabled() && &r->gameObject()->scene() == &scene;
}
} // namespace

RenderWorld::RenderWorld() {
    list_.Reserve(1024, 4096);
    items_.reserve(1024);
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
    // An emitter made while others advance waits for the next frame.
    const std::vector<ParticleEmitter*>& all = ParticleEmitter::All();
    const std::size_t count = all.size();
    for (std::size_t i = 0; i < count && i < all.size(); ++i) {
        if (DrawsIn(all[i], scene)) all[i]->Simulate(dt);
    }
}

const DrawList& RenderWorld::Collect(Scene& scene) {
    list_.Clear();
    items_.clear();
    stats_ = {};
    Camera* camera = Camera::main();
    if (camera && &camera->gameObject()->scene() == &scene) {
        list_.clearColor = camera->backgroundColor;
        for (const RenderComponent* r : RenderComponent::All()) {
            if (!DrawsIn(r, scene)) continue;
            const int64_t key = static_cast<int64_t>(r->sortingLayer) * (int64_t{1} << 32) + r->sortingOrder;
            items_.push_back({key, r->creationIndex(), r});
        }
        std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
            return a.layerOrder != b.layerOrder ? a.layerOrder < b.layerOrder : a.creation < b.creation;
        });
        const RenderView view = camera->View();
        for (const Item& item : items_) item.renderer->Draw(view, list_);
        stats_.renderers = static_cast<int>(items_.size());
    }
    list_.worldCommandCount = list_.size();
    stats_.commands = static_cast<int>(list_.size());
    for (DrawContributor* overlay : overlays_) overlay->AppendDraws(scene, list_);
    return list_;
}

} // namespace engine
