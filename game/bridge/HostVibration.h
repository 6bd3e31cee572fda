#pragma once

#include <functional>

namespace game {

/// The vibrations a host with no motor shows on the screen instead (the desktop host): the
/// host plays them, and what shows them (the camera's shake) listens while it is in use.
class HostVibration {
public:
    using Listener = std::function<void()>;

    /// Adds `listener`; returns its id for Forget (never 0).
    static int Listen(Listener listener);
    /// Removes the listener `id`; 0 or an unknown id is ignored.
    static void Forget(int id);
    /// Calls every listener, the oldest first; nothing happens without one. A listener does
    /// not listen or forget while it is called.
    static void Play();
};

} // namespace game
