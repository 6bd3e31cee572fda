#pragma once

namespace engine {

class Scene;

/// A component told when the game goes to the background (another tab, a locked phone, an
/// app switch) and when it comes back. No frames run in between, so whatever counts time by
/// the clock (refills, earnings) catches up on the way back.
class IApplicationPause {
public:
    virtual ~IApplicationPause() = default;
    /// `paused`: true on the way out, false on the way back.
    virtual void OnApplicationPause(bool paused) = 0;
};

/// Sends the news to the platform's game.
class ApplicationPause {
public:
    /// Calls OnApplicationPause on every active, enabled component of `scene` that implements
    /// IApplicationPause, in creation order (between frames, never during one).
    static void Send(Scene& scene, bool paused);
};

} // namespace engine
