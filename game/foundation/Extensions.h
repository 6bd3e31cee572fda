#pragma once

namespace engine {
class Animator;
class Transform;
} // namespace engine

namespace game {

/// Moves `transform` to world x = `x`, keeping its world y and z. Nothing for nullptr.
void SetX(engine::Transform* transform, float x);
void SetX(engine::Transform& transform, float x);
/// Moves `transform` to world y = `y`, keeping its world x and z. Nothing for nullptr.
void SetY(engine::Transform* transform, float y);
void SetY(engine::Transform& transform, float y);

/// Puts `child` under `parent` (nullptr: the scene's root) without keeping its world
/// placement, then resets it to the parent's origin: local position zero, scale one, no
/// rotation. Nothing when `child` is nullptr.
void ResetParent(engine::Transform* child, engine::Transform* parent);

/// Length in seconds of the state `animator` plays on layer 0 (0 without an animator).
float CurAnimationClipLength(const engine::Animator* animator);

} // namespace game
