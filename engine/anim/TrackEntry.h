#pragma once

#include <string>

namespace engine {

struct SkeletonClip;

/// One animation playing (or queued) on a track of an AnimationState. Owned by the state;
/// a pointer to it is valid until the entry ends (it is replaced, cleared or finishes its
/// queue turn), after which the state reuses it.
struct TrackEntry {
    /// The track it plays on.
    int trackIndex = 0;
    const SkeletonClip* animation = nullptr;
    bool loop = false;
    /// Seconds this entry has played (scaled time × the state's time scale).
    float trackTime = 0;
    /// Seconds before it starts (after AddAnimation on an empty track).
    float delay = 0;
    /// Speed factor of this entry on top of the state's.
    float timeScale = 1;

    /// The animation's name.
    const std::string& name() const;
    /// The animation's duration in seconds.
    float duration() const;
    /// Where in the animation it is: trackTime wrapped for a loop, held at the end otherwise.
    float AnimationTime() const;
    /// Whether it has played its whole duration at least once.
    bool IsComplete() const;

    // State plumbing.
    TrackEntry* next = nullptr; ///< queued after this one on the same track
    float startAfter = 0;       ///< `next` starts when this entry's trackTime reaches it
    bool completedOnce = false;
};

} // namespace engine
