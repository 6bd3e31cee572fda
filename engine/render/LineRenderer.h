#pragma once

#include "engine/math/Vector3.h"
#include "engine/render/RenderComponent.h"
#include "engine/render/Sprite.h"

#include <array>

namespace engine {

/// A straight two-point line (the fishing line). Points are world positions unless
/// `useWorldSpace` is off, in which case they are local to the object's transform.
class LineRenderer : public RenderComponent {
public:
    /// Width at point 0 and at point 1, in world units.
    float startWidth = 0.05f;
    float endWidth = 0.05f;
    Color color = Color::white();
    /// Optional picture stretched along the line, its width across it (a soft strip); the
    /// line is solid `color` without one.
    const Sprite* sprite = nullptr;
    bool useWorldSpace = true;

    /// Always 2: the line has exactly two points.
    static constexpr int positionCount = 2;
    /// Sets point `index` (0 or 1); other indices are logged and ignored.
    void SetPosition(int index, Vector3 position);
    /// Point `index` (0 or 1) as set; the origin for other indices.
    Vector3 GetPosition(int index) const;
    /// Point `index` in world space.
    Vector3 WorldPosition(int index) const;

    /// Appends this renderer's command unless it lies off screen or is fully transparent.
    void Draw(const RenderView& view, DrawList& out) const override;

private:
    std::array<Vector3, 2> positions_{};
};

} // namespace engine
