#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "engine/render/CountedField.h"
#include "engine/render/Color.h"
#include "engine/render/RenderView.h"

#include <cstdint>

namespace engine {

/// Counts cameras made and gone and every change of a camera's depth (Camera::main keeps its
/// answer while this stays).
inline uint64_t gCameraChanges = 0;

/// An orthographic camera looking down its forward (+z) axis. Screen points are pixels with
/// the origin at the bottom left and y up (as engine::Input reports the pointer), z the
/// distance in front of the camera; viewport points run 0..1 across the screen.
class Camera : public Component {
public:
    Camera();
    ~Camera() override;

    /// Half the height of the view in world units (12 shows 24 m: 80 px per metre at 1920 px).
    float orthographicSize = 12;
    /// The colour the frame is cleared to.
    Color backgroundColor = Color::black();
    /// Cameras of lower depth come first; Camera::main() prefers the lowest.
    CountedField<float, &gCameraChanges> depth = 0.0f;

    /// Screen width / height, from engine::Screen.
    float aspect() const;
    int pixelWidth() const;
    int pixelHeight() const;
    /// Screen pixels per world unit.
    float pixelsPerUnit() const;
    /// The camera's forward direction in the world (kept with the view).
    Vector3 forward() const;
    /// The projection as it is now. Worked out once and kept while the camera's transform,
    /// its size and the screen stay as they are, so everything that asks in a frame (the
    /// renderers, every background fish testing whether it is in view) shares one.
    const RenderView& View() const;

    Vector3 WorldToScreenPoint(Vector3 world) const;
    /// `screen.z` is the distance in front of the camera of the world point wanted.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;

    /// The active, enabled camera tagged "MainCamera" in the active scene with the lowest
    /// depth (the earliest made among equals), or nullptr. The answer is kept until a camera is
    /// made or gone, a depth or a tag is set, the active scene changes, or any component or
    /// object changes whether it takes part (Component::activityChanges).
    static Camera* main();

private:
    // Tagged "MainCamera"; the answer is kept until a tag is set anywhere.
    bool IsMainTagged() const;

    uint64_t creationIndex_;
    mutable const GameObject* taggedObject_ = nullptr;
    mutable uint64_t taggedVersion_ = 0;
    mutable bool tagged_ = false;
    mutable RenderView view_;
    mutable Vector3 forward_{0, 0, 1};
    mutable bool viewKept_ = false;
    mutable uint32_t viewVersion_ = 0;
    mutable float viewSize_ = 0;
    mutable int viewWidth_ = 0;
    mutable int viewHeight_ = 0;
};

} // namespace engine
