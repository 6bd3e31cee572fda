#pragma once

#include "engine/core/Routine.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

namespace engine {

class Component;

/// Identifies a delayed call by the member function it calls, so it can be cancelled.
struct InvokeKey {
    std::array<unsigned char, 16> bytes{};
    bool operator==(const InvokeKey&) const = default;

    template <class T>
    static InvokeKey Of(void (T::*method)()) {
        static_assert(sizeof(method) <= 16);
        InvokeKey key;
        std::memcpy(key.bytes.data(), &method, sizeof(method));
        return key;
    }
};

/// Runs the scene's routines and delayed calls at their fixed points of the frame.
/// Routines and calls started while it iterates wait for their own next turn; a routine
/// stopped during its own step finishes that step and is then dropped.
class Scheduler {
public:
    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    ~Scheduler();

    /// Runs the routine's first step now; returns its handle (0 when it finished at once).
    RoutineHandle Start(Component* owner, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAll(const Component* owner);
    /// Routines of `owner` that have not finished.
    int CountRunning(const Component* owner) const;
    bool IsRunning(RoutineHandle handle) const;

    void Invoke(Component* owner, InvokeKey key, std::function<void()> call, float delay, float repeatRate);
    void CancelInvoke(const Component* owner, const InvokeKey* key);
    bool IsInvoking(const Component* owner, const InvokeKey* key) const;

    /// Frame step 5: routines waiting for the next frame, seconds or a condition, then delayed calls.
    void RunUpdatePhase();
    /// Frame step 9: routines waiting for the end of the frame.
    void RunEndOfFramePhase();
    /// Stops everything (scene teardown).
    void Clear();

private:
    struct Entry {
        Component* owner = nullptr;
        uint32_t id = 0;
        // Innermost routine last; all owned by the entry.
        std::vector<Routine::Handle> stack;
        int suspendFrame = 0;
        uint64_t suspendTick = 0;
        bool stopped = false;
        bool running = false;
    };
    struct Call {
        Component* owner = nullptr;
        InvokeKey key;
        std::function<void()> call;
        float remaining = 0;
        float repeatRate = -1;
        int scheduledFrame = 0;
        bool cancelled = false;
    };

    void Step(std::size_t index);
    bool Ready(Entry& entry, bool endOfFramePhase);
    static void DestroyFrames(Entry& entry);
    void Compact();
    Entry* FindEntry(uint32_t id);

    std::vector<Entry> entries_;
    std::vector<Call> calls_;
    uint32_t nextId_ = 1;
    uint64_t tick_ = 0;
    int depth_ = 0;
};

} // namespace engine
