#include "game/fish/TailWag.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

#include <cmath>

namespace game {

namespace {
constexpr float kTwoPi = 6.2831853f;
// Spreads the fish of a school over the beat without drawing from the game's random source.
constexpr float kPhaseStep = 2.3999632f; // the golden angle
int gTails = 0;
} // namespace

void TailWag::Awake() { phase_ = std::fmod(static_cast<float>(gTails++) * kPhaseStep, kTwoPi); }

void TailWag::LateUpdate() {
    const Fish* owner = fish.get();
    engine::SpriteRenderer* fin = tail.get();
    const engine::SpriteRenderer* body = owner ? owner->MeshRenderer.get() : nullptr;
    if (!fin || !body) return;
    const float rate = owner->isCatched ? caughtBeatsPerSecond : beatsPerSecond;
    beat_ = std::fmod(beat_ + rate * engine::Time::deltaTime, 1.0f);
    transform()->SetLocalEulerAngles({0, 0, amplitude * std::sin(kTwoPi * beat_ + phase_)});

    fin->sprite = body->sprite == owner->goldSprite && goldTail ? goldTail : normalTail;
    fin->color = body->color;
    fin->sortingLayer = body->sortingLayer;
    fin->sortingOrder = body->sortingOrder;
    if (fin->enabled() != body->enabled()) fin->SetEnabled(body->enabled());
}

} // namespace game
