#include "game/ui/screens/GuideSwipToCollect.h"

#include "game/core/MainControl.h"
#include "game/fish/BottleItem.h"
#include "game/hook/Hook.h"
#include "game/ui/screens/HintLayout.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace game {

namespace {

constexpr float kPointerInset = 90; // from the screen's edge to a pointer that marks something out of view

/// The screen point of a world position in the space of `space`.
std::optional<engine::Vector2> LocalOf(const engine::RectTransform& space, engine::Vector3 world) {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return std::nullopt;
    const engine::Vector3 screen = camera->WorldToScreenPoint(world);
    engine::Vector2 local;
    if (!space.ScreenPointToLocal({screen.x, screen.y}, local)) return std::nullopt;
    return local;
}

} // namespace

void GuideSwipToCollect::OnClick() {
    GuideUI::OnClick();
    // A frenzy begun while the cast was paused has already started the climb (the hook does
    // that); Fishing now would leave the frenzy without its end.
    MainControl& control = MainControl::Instance();
    if (control.gameState() == GameState::Bottom) control.Fishing();
    engine::Time::timeScale = 1;
}

void GuideSwipToCollect::OnEnable() {
    // The bottle of this cast, when the hint has one to mark (it does not change while paused).
    bottle_ = pointer ? gameObject()->scene().FindObjectOfType<BottleItem>() : nullptr;
    Follow();
}

void GuideSwipToCollect::LateUpdate() { Follow(); }

void GuideSwipToCollect::Follow() {
    const engine::RectTransform* space = engine::RectTransform::Get(gameObject());
    if (!space || !rtf || !Hook::HookTransform) return;
    const std::optional<engine::Vector2> hook = LocalOf(*space, Hook::HookTransform->position());
    if (!hook) return;
    const engine::Rect screen = space->rect();
    const engine::Vector2 targetSize = rtf->sizeDelta;
    rtf->Place({0.5f, 0.5f}, targetSize, *hook);
    const engine::Rect target{hook->x - targetSize.x / 2, hook->y - targetSize.y / 2, targetSize.x,
                              targetSize.y};

    engine::Rect handBox{};
    if (engine::RectTransform* handRect = hand ? engine::RectTransform::Get(hand.get()) : nullptr) {
        const engine::Vector2 size = handRect->sizeDelta;
        const engine::Vector2 at = HintLayout::HandCentre(target, size);
        handBox = {at.x - kSwipe - size.x / 2, at.y - size.y / 2, 2 * kSwipe + size.x, size.y};
        const float t = engine::Time::realtimeSinceStartup();
        const float sweep = std::sin(2 * std::numbers::pi_v<float> * kSwipeRate * t);
        handRect->Place({0.5f, 0.5f}, size, {at.x + kSwipe * sweep, at.y});
    }
    if (engine::RectTransform* words = bubble ? engine::RectTransform::Get(bubble.get()) : nullptr) {
        const engine::Vector2 size = words->sizeDelta;
        words->Place({0.5f, 0.5f}, size, HintLayout::BubbleCentre(target, handBox, size, screen));
    }
    engine::RectTransform* mark = pointer ? engine::RectTransform::Get(pointer.get()) : nullptr;
    if (!mark) return;
    const BottleItem* bottle = bottle_.get();
    const std::optional<engine::Vector2> at = bottle && bottle->gameObject()->activeInHierarchy()
                                                  ? LocalOf(*space, bottle->transform()->position())
                                                  : std::nullopt;
    pointer->SetActive(at.has_value());
    if (!at) return;
    const engine::Vector2 inside{std::clamp(at->x, screen.x + kPointerInset, screen.xMax() - kPointerInset),
                                 std::clamp(at->y, screen.y + kPointerInset, screen.yMax() - kPointerInset)};
    mark->Place({0.5f, 0.5f}, mark->sizeDelta, inside);
    if (pointerArrow) pointerArrow->SetActive(inside.x != at->x || inside.y != at->y);
}

} // namespace game
