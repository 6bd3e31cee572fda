#pragma once

#include "engine/anim/TrackEntry.h"

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

class Skeleton;
class SkeletonData;
struct ClipEvent;
struct SkeletonClip;

/// Plays named animations of one skeleton on numbered tracks, each looped or once.
///
/// Every Apply starts from the setup pose and applies the tracks in rising order, so a higher
/// track overrides a lower one for the properties it keys and a cleared track leaves its
/// properties at the setup pose. A new animation replaces the old one on its track at once
/// (no mixing). Completion notices: once when an animation played once reaches its end, and
/// at the end of every pass of a looping one. Notices are delivered after all tracks have
/// advanced; listeners may set, add and clear animations from inside a notice.
class AnimationState {
public:
    /// Called with the entry that completed (its track index and animation name).
    using CompleteListener = std::function<void(const TrackEntry&)>;
    /// Called when playback passes an event marker of the entry's animation.
    using EventListener = std::function<void(const TrackEntry&, const ClipEvent&)>;

    explicit AnimationState(const SkeletonData& data);
    ~AnimationState();
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;

    /// Speed factor of every track.
    float timeScale = 1;

    /// Plays `name` on `track` now, replacing what it played or had queued. nullptr (logged)
    /// when the skeleton has no such animation.
    TrackEntry* SetAnimation(int track, std::string_view name, bool loop);
    TrackEntry* SetAnimation(int track, const SkeletonClip* animation, bool loop);
    /// Queues `name` on `track` after its last entry: it starts `delay` seconds after that
    /// entry started or, with a delay of 0 or less, when that entry ends (at the end of its
    /// current pass if it loops) plus `delay`. On an empty track it starts after `delay`.
    TrackEntry* AddAnimation(int track, std::string_view name, bool loop, float delay);
    /// Removes the track's animation and its queue at once.
    void ClearTrack(int track);
    void ClearTracks();
    /// The entry playing on `track`, or nullptr.
    TrackEntry* GetCurrent(int track) const;
    /// One more than the highest track ever used.
    int trackCount() const { return static_cast<int>(tracks_.size()); }

    /// Advances every track by `dt` seconds (times timeScale) and delivers the notices.
    void Update(float dt);
    /// Poses `skeleton`: setup pose, every track in rising order, then world transforms.
    void Apply(Skeleton& skeleton) const;

    /// Adds a completion listener; returns its id for RemoveCompleteListener.
    int AddCompleteListener(CompleteListener listener);
    void RemoveCompleteListener(int id);
    int AddEventListener(EventListener listener);
    void RemoveEventListener(int id);
    /// Whether notices are being delivered right now.
    bool delivering() const { return draining_; }

private:
    struct Pending {
        TrackEntry* entry;
        const ClipEvent* event; ///< nullptr for a completion
    };
    template <class F> struct Listener {
        int id;
        F call;
        bool removed = false;
    };

    TrackEntry* Acquire(int track, const SkeletonClip* animation, bool loop);
    void Dispose(TrackEntry* entry);
    void Advance(TrackEntry* entry, float dt);
    void Drain();
    TrackEntry*& Slot(int track);

    const SkeletonData* data_;
    std::vector<TrackEntry*> tracks_;
    std::vector<std::unique_ptr<TrackEntry>> owned_;
    std::vector<TrackEntry*> free_;
    std::vector<TrackEntry*> retiring_;
    std::vector<Pending> pending_;
    // Held by pointer so a listener that adds another is not moved while it runs.
    std::vector<std::unique_ptr<Listener<CompleteListener>>> completeListeners_;
    std::vector<std::unique_ptr<Listener<EventListener>>> eventListeners_;
    int nextListenerId_ = 1;
    bool draining_ = false;
};

} // namespace engine
