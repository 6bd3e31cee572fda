/*
 * Runs a queue of animations on each track and keeps moving time apart from telling listeners
 * about it. Update moves the entries through Advance, which only records events and completions in
 * pending_; Drain then calls the listeners. Apply reads the resulting times and poses a skeleton.
 * Entries are pooled: one given up while notices wait goes to retiring_ and can be reused only
 * once Drain has finished.
 */
#include "engine/anim/AnimationState.h"

#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonData.h"
#include "engine/log/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// A frame longer than this many passes of a loop reports only this many completions.
constexpr int kMaxPassesPerUpdate = 64;

} // namespace

AnimationState::AnimationState(const SkeletonData& data) : data_(&data) {}

AnimationState::~AnimationState() = default;

// The reference holds only until tracks_ grows again. Callers must turn away a negative track
// first, as the cast would make it a huge index.
TrackEntry*& AnimationState::Slot(int track) {
    if (static_cast<std::size_t>(track) >= tracks_.size())
        tracks_.resize(static_cast<std::size_t>(track) + 1, nullptr);
    return tracks_[static_cast<std::size_t>(track)];
}

// Reuses a released entry if there is one. owned_ keeps each entry until this object dies, so an
// old pointer stays readable but may by then describe another animation.
TrackEntry* AnimationState::Acquire(int track, const SkeletonClip* animation, bool loop) {
    TrackEntry* e;
    if (!free_.empty()) {
        e = free_.back();
        free_.pop_back();
    } else {
        owned_.push_back(std::make_unique<TrackEntry>());
        e = owned_.back().get();
    }
    *e = TrackEntry{};
    e->trackIndex = track;
    e->animation = animation;
    e->loop = loop;
    return e;
}

// Gives up the entry and everything queued behind it. Notices already recorded for it are still
// delivered, even though its track was cleared or replaced.
void AnimationState::Dispose(TrackEntry* entry) {
    while (entry) {
        TrackEntry* next = entry->next;
        entry->next = nullptr;
        // Notices still waiting may name it: keep it until they are delivered.
        (draining_ || !pending_.empty() ? retiring_ : free_).push_back(entry);
        entry = next;
    }
}

TrackEntry* AnimationState::SetAnimation(int track, std::string_view name, bool loop) {
    const SkeletonClip* animation = data_->FindAnimation(name);
    if (!animation) {
        Log::Error("Animation not found: " + std::string(name) + " (skeleton " + data_->name() + ")");
        return nullptr;
    }
    return SetAnimation(track, animation, loop);
}

TrackEntry* AnimationState::SetAnimation(int track, const SkeletonClip* animation, bool loop) {
    if (!animation || track < 0) return nullptr;
    TrackEntry*& slot = Slot(track);
    Dispose(slot);
    slot = Acquire(track, animation, loop);
    return slot;
}

TrackEntry* AnimationState::AddAnimation(int track, std::string_view name, bool loop, float delay) {
    const SkeletonClip* animation = data_->FindAnimation(name);
    if (!animation) {
        Log::Error("Animation not found: " + std::string(name) + " (skeleton " + data_->name() + ")");
        return nullptr;
    }
    if (track < 0) return nullptr;
    TrackEntry*& slot = Slot(track);
    TrackEntry* entry = Acquire(track, animation, loop);
    if (!slot) {
        slot = entry;
        entry->delay = std::max(0.0f, delay);
        return entry;
    }
    TrackEntry* last = slot;
    while (last->next) last = last->next;
    // Turns the end of the last entry into a time on its track. A looping entry of 2 s now at 3 s
    // gives 2 * (1 + 1) = 4, and a delay of -0.5 makes that 3.5. A one-shot of 2 s already at 5 s
    // gives 5, so it hands over in the next Update.
    if (delay <= 0) {
        const float d = last->duration();
        if (d > 0) {
            delay += last->loop ? d * (1 + std::floor(last->trackTime / d)) : std::max(d, last->trackTime);
        } else {
            delay += last->trackTime;
        }
    }
    last->next = entry;
    last->startAfter = delay;
    return entry;
}

void AnimationState::ClearTrack(int track) {
    if (track < 0 || static_cast<std::size_t>(track) >= tracks_.size()) return;
    Dispose(tracks_[static_cast<std::size_t>(track)]);
    tracks_[static_cast<std::size_t>(track)] = nullptr;
}

void AnimationState::ClearTracks() {
    for (std::size_t i = 0; i < tracks_.size(); ++i) ClearTrack(static_cast<int>(i));
}

TrackEntry* AnimationState::GetCurrent(int track) const {
    if (track < 0 || static_cast<std::size_t>(track) >= tracks_.size()) return nullptr;
    return tracks_[static_cast<std::size_t>(track)];
}

// The window runs from prev up to but not including now, so an event on a frame boundary inside
// the clip counts for the later frame.
void AnimationState::Advance(TrackEntry* e, float dt) {
    const float prev = e->trackTime;
    const float now = prev + dt;
    e->trackTime = now;
    const SkeletonClip& clip = *e->animation;
    const float d = clip.duration;
    if (!e->loop || d <= 0) {
        for (const ClipEvent& ev : clip.events) {
            if (prev <= ev.time && (ev.time < now || (ev.time >= d && now >= d && prev < d))) {
                pending_.push_back({e, &ev});
            }
        }
        // A one-shot completes once, on reaching its end. A looping clip without length has no
        // passes to count, so it completes in each call that moves it forward.
        if (e->loop ? dt > 0 : (!e->completedOnce && now >= d)) {
            e->completedOnce = true;
            pending_.push_back({e, nullptr});
        }
        return;
    }
    // With d = 2, going from 1.5 to 6.5 covers passes 0 to 3: three completions, and pass 3 adds
    // just its events before 6.5. Passes beyond the cap are not reported, though trackTime has
    // moved the whole way.
    const auto firstPass = static_cast<long long>(std::floor(prev / d));
    const auto lastPass =
        std::min<long long>(static_cast<long long>(std::floor(now / d)), firstPass + kMaxPassesPerUpdate);
    for (long long pass = firstPass; pass <= lastPass; ++pass) {
        const float base = static_cast<float>(pass) * d;
        for (const ClipEvent& ev : clip.events) {
            const float t = base + ev.time;
            if (prev <= t && t < now) pending_.push_back({e, &ev});
        }
        if (pass < lastPass) {
            e->completedOnce = true;
            pending_.push_back({e, nullptr});
        }
    }
}

void AnimationState::Update(float dt) {
    dt *= timeScale;
    for (std::size_t i = 0; i < tracks_.size(); ++i) {
        TrackEntry* e = tracks_[i];
        if (!e) continue;
        float step = dt * e->timeScale;
        // Time left over when the delay runs out goes into the animation: a delay of 0.3 with a
        // step of 0.5 advances it by 0.2.
        if (e->delay > 0) {
            e->delay -= step;
            if (e->delay > 0) continue;
            step = -e->delay;
            e->delay = 0;
        }
        Advance(e, step);
        // Hand over to queued entries whose start has come, carrying the time past it.
        while (e->next && e->trackTime >= e->startAfter) {
            TrackEntry* next = e->next;
            const float over = e->trackTime - e->startAfter;
            // Unlinked first, because Dispose follows next and would release the rest of the queue
            // too.
            e->next = nullptr;
            tracks_[i] = next;
            Dispose(e);
            e = next;
            Advance(e, over);
        }
    }
    Drain();
}

// A nested call, from a listener that calls Update, returns at once; the outer loop rereads the
// size and so delivers what was recorded meanwhile.
void AnimationState::Drain() {
    if (draining_) return;
    draining_ = true;
    for (std::size_t i = 0; i < pending_.size(); ++i) {
        // A copy, as pending_ may reallocate while the listeners run.
        const Pending p = pending_[i];
        if (p.event) {
            for (std::size_t k = 0; k < eventListeners_.size(); ++k) {
                if (!eventListeners_[k]->removed) eventListeners_[k]->call(*p.entry, *p.event);
            }
        } else {
            for (std::size_t k = 0; k < completeListeners_.size(); ++k) {
                if (!completeListeners_[k]->removed) completeListeners_[k]->call(*p.entry);
            }
        }
    }
    // Removal and reuse wait until here, when no loop index or notice refers to a listener or an
    // entry any more.
    pending_.clear();
    std::erase_if(completeListeners_, [](const auto& l) { return l->removed; });
    std::erase_if(eventListeners_, [](const auto& l) { return l->removed; });
    free_.insert(free_.end(), retiring_.begin(), retiring_.end());
    retiring_.clear();
    draining_ = false;
}

void AnimationState::Apply(Skeleton& skeleton) const {
    skeleton.SetToSetupPose();
    for (const TrackEntry* e : tracks_) {
        if (!e || e->delay > 0) continue;
        e->animation->Apply(skeleton, e->AnimationTime());
    }
    skeleton.UpdateWorldTransform();
}

// Both kinds of listener take ids from one counter, so an id given to the wrong remove method
// matches nothing. A listener added by another of its kind during a notice still gets that notice.
int AnimationState::AddCompleteListener(CompleteListener listener) {
    const int id = nextListenerId_++;
    completeListeners_.push_back(std::make_unique<Listener<CompleteListener>>(
        Listener<CompleteListener>{id, std::move(listener), false}));
    return id;
}

void AnimationState::RemoveCompleteListener(int id) {
    for (auto& l : completeListeners_) {
        // Marked rather than erased: the list may be walking, even inside this very listener.
        if (l->id == id) l->removed = true;
    }
    if (!draining_) std::erase_if(completeListeners_, [](const auto& l) { return l->removed; });
}

int AnimationState::AddEventListener(EventListener listener) {
    const int id = nextListenerId_++;
    eventListeners_.push_back(
        std::make_unique<Listener<EventListener>>(Listener<EventListener>{id, std::move(listener), false}));
    return id;
}

void AnimationState::RemoveEventListener(int id) {
    for (auto& l : eventListeners_) {
        if (l->id == id) l->removed = true;
    }
    if (!draining_) std::erase_if(eventListeners_, [](const auto& l) { return l->removed; });
}

} // namespace engine
