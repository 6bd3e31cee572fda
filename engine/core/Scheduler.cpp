/*
 * Advances routines in two phases of the frame and delayed calls in the first of them. An entry
 * holds a stack of coroutine frames, innermost last; Ready decides whether its wait is over and
 * Step resumes it until it waits again. Code run from here may start or stop other work, so depth_
 * counts the runs in progress, stopping and cancelling set flags, and Compact removes entries once
 * no run is active. Indexes therefore hold during a run, while pointers may not.
 */
#include "engine/core/Scheduler.h"

#include "engine/core/Time.h"
#include "engine/log/Log.h"

#include <algorithm>
#include <string>

namespace engine {

namespace {
// Waits end when what is left drops to this; float steps of 1/60 s rarely add up exactly.
constexpr float kTimeEpsilon = 1e-5f;
} // namespace

Scheduler::~Scheduler() { Clear(); }

RoutineHandle Scheduler::Start(Component* owner, Routine routine) {
    if (!routine.valid() || routine.done()) return {};
    Entry e;
    e.owner = owner;
    e.id = nextId_++;
    // Id 0 stands for "no routine", so the counter skips it when it wraps.
    if (nextId_ == 0) nextId_ = 1;
    e.stack.reserve(2);
    e.stack.push_back(routine.Release());
    entries_.push_back(std::move(e));
    // Copied because Step can grow entries_; afterwards the entry is found again by id.
    uint32_t id = entries_.back().id;
    ++depth_;
    Step(entries_.size() - 1);
    --depth_;
    Entry* started = FindEntry(id);
    if (!started || started->stack.empty()) {
        if (depth_ == 0) Compact();
        return {};
    }
    return {id};
}

void Scheduler::Step(std::size_t index) {
    Entry* e = &entries_[index];
    if (e->stopped || e->stack.empty()) return;
    const uint32_t id = e->id;
    e->running = true;
    for (;;) {
        Routine::Handle top = e->stack.back();
        // A routine that suspends without setting a wait keeps None, which Ready treats like
        // NextFrame.
        top.promise().wait = WaitKind::None;
        top.resume();
        // The step may have started routines (and moved the entries).
        e = &entries_[index];
        // An exception ends the whole stack; a child's error is not handed to its parent routine.
        if (auto error = top.promise().error) {
            top.promise().error = nullptr;
            e->running = false;
            e->stopped = true;
#ifdef NDEBUG
            try {
                std::rethrow_exception(error);
            } catch (const std::exception& ex) {
                Log::Exception(std::string("Routine stopped by an exception: ") + ex.what());
            } catch (...) {
                Log::Exception("Routine stopped by an unknown exception");
            }
            return;
#else
            std::rethrow_exception(error);
#endif
        }
        if (top.done()) {
            top.destroy();
            e->stack.pop_back();
            if (e->stack.empty() || e->stopped) break;
            continue; // the parent goes on at once
        }
        if (top.promise().wait == WaitKind::Child) {
            // Ownership moves from the promise to the stack, so the child is destroyed once. If
            // the routine was stopped during this step, the child is dropped without being
            // resumed.
            Routine::Handle child = std::exchange(top.promise().child, {});
            if (child && !e->stopped) {
                e->stack.push_back(child);
                continue; // the child's first step runs now
            }
            if (child) child.destroy();
        }
        break;
    }
    (void)id;
    e->running = false;
    e->suspendFrame = Time::frameCount;
    e->suspendTick = tick_;
}

// Not a plain query: it takes this frame's time off a timed wait, so ask once per routine in an
// update phase.
bool Scheduler::Ready(Entry& e, bool endOfFramePhase) {
    if (e.stopped || e.running || e.stack.empty()) return false;
    auto& p = e.stack.back().promise();
    // If the update phase is tick 7, the end-of-frame phase is 8. A routine resumed there that
    // waits for the end of the frame again stores 8 and is held until tick 10.
    if (endOfFramePhase) return p.wait == WaitKind::EndOfFrame && e.suspendTick < tick_;
    if (e.suspendFrame >= Time::frameCount) return false;
    switch (p.wait) {
    case WaitKind::NextFrame:
    case WaitKind::None:
        return true;
    case WaitKind::Seconds:
        // A wait of 0.05 with frames of 0.02 leaves 0.03, 0.01 and -0.01, so it ends on the third
        // frame.
        p.remaining -= Time::deltaTime;
        return p.remaining <= kTimeEpsilon;
    case WaitKind::RealSeconds:
        p.remaining -= Time::unscaledDeltaTime;
        return p.remaining <= kTimeEpsilon;
    case WaitKind::Until:
        return !p.condition || p.condition();
    case WaitKind::While:
        return !p.condition || !p.condition();
    case WaitKind::EndOfFrame:
    case WaitKind::Child:
        return false;
    }
    return false;
}

void Scheduler::RunUpdatePhase() {
    ++tick_;
    ++depth_;
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count && i < entries_.size(); ++i) {
        if (Ready(entries_[i], false)) {
            auto& p = entries_[i].stack.back().promise();
            p.condition = nullptr;
            Step(i);
        }
    }
    const std::size_t callCount = calls_.size();
    for (std::size_t i = 0; i < callCount && i < calls_.size(); ++i) {
        Call& c = calls_[i];
        if (c.cancelled || c.scheduledFrame >= Time::frameCount) continue;
        c.remaining -= Time::deltaTime;
        if (c.remaining > kTimeEpsilon) continue;
        if (c.repeatRate >= 0) {
            // Added to what is left, so lateness carries over: at -0.01 with a rate of 0.1, the
            // next call is due in 0.09.
            c.remaining += std::max(c.repeatRate, 1e-4f);
            std::function<void()> call = c.call; // the call may add calls and move the table
            call();
        } else {
            // Marked before the call, so IsInvoking no longer counts it from inside; Compact
            // removes it later.
            c.cancelled = true;
            std::function<void()> call = std::move(c.call);
            call();
        }
    }
    --depth_;
    if (depth_ == 0) Compact();
}

void Scheduler::RunEndOfFramePhase() {
    ++tick_;
    ++depth_;
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count && i < entries_.size(); ++i) {
        if (Ready(entries_[i], true)) Step(i);
    }
    --depth_;
    if (depth_ == 0) Compact();
}

void Scheduler::Stop(RoutineHandle handle) {
    // Only a mark, as the routine may be stopping itself and its frames must survive until the
    // step returns.
    if (Entry* e = FindEntry(handle.id)) e->stopped = true;
    if (depth_ == 0) Compact();
}

void Scheduler::StopAll(const Component* owner) {
    for (Entry& e : entries_) {
        if (e.owner == owner) e.stopped = true;
    }
    if (depth_ == 0) Compact();
}

int Scheduler::CountRunning(const Component* owner) const {
    int n = 0;
    for (const Entry& e : entries_) {
        if (e.owner == owner && !e.stopped && !e.stack.empty()) ++n;
    }
    return n;
}

bool Scheduler::IsRunning(RoutineHandle handle) const {
    for (const Entry& e : entries_) {
        if (e.id == handle.id) return !e.stopped && !e.stack.empty();
    }
    return false;
}

void Scheduler::Invoke(Component* owner, InvokeKey key, std::function<void()> call, float delay, float repeatRate) {
    Call c;
    c.owner = owner;
    c.key = key;
    c.call = std::move(call);
    c.remaining = delay;
    c.repeatRate = repeatRate;
    // Holds the call until a later frame, even with a delay of 0.
    c.scheduledFrame = Time::frameCount;
    calls_.push_back(std::move(c));
}

void Scheduler::CancelInvoke(const Component* owner, const InvokeKey* key) {
    for (Call& c : calls_) {
        if (c.owner == owner && (!key || c.key == *key)) c.cancelled = true;
    }
}

bool Scheduler::IsInvoking(const Component* owner, const InvokeKey* key) const {
    for (const Call& c : calls_) {
        if (!c.cancelled && c.owner == owner && (!key || c.key == *key)) return true;
    }
    return false;
}

void Scheduler::DestroyFrames(Entry& e) {
    // Innermost first, so a child's locals go before those of the parent that they may refer to.
    while (!e.stack.empty()) {
        e.stack.back().destroy();
        e.stack.pop_back();
    }
}

void Scheduler::Compact() {
    // Finished or stopped routines lose their frames here, outside any step.
    for (Entry& e : entries_) {
        // A coroutine must be suspended to be destroyed, so a running entry is kept for a later
        // Compact.
        if (e.stopped && !e.running) DestroyFrames(e);
    }
    std::erase_if(entries_, [](const Entry& e) { return e.stack.empty() && !e.running; });
    std::erase_if(calls_, [](const Call& c) { return c.cancelled; });
}

void Scheduler::Clear() {
    for (Entry& e : entries_) DestroyFrames(e);
    entries_.clear();
    calls_.clear();
}

// The pointer lasts only until entries_ grows or is compacted.
Scheduler::Entry* Scheduler::FindEntry(uint32_t id) {
    for (Entry& e : entries_) {
        if (e.id == id) return &e;
    }
    return nullptr;
}

} // namespace engine
