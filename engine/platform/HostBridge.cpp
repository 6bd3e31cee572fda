/*
 * Passes host callbacks to the game through a locked queue, holds the process-wide pointer to the
 * current bridge, and implements a scripted host. Post appends from any thread and TakeQueued
 * removes everything in one swap, preserving order. The scripted host logs each call before
 * looking up its handler; its log and handler table are not covered by the queue's lock.
 */
#include "engine/platform/HostBridge.h"

#include <algorithm>
#include <atomic>

namespace engine {
namespace {

std::atomic<HostBridge*> installedBridge{nullptr};

} // namespace

void HostBridge::Post(std::string receiver, std::string method, std::string text) {
    std::lock_guard lock(mutex_);
    queue_.push_back({std::move(receiver), std::move(method), std::move(text)});
}

void HostBridge::TakeQueued(std::vector<HostMessage>& out) {
    // Cleared before locking, so old messages are destroyed without making Post wait, and the
    // queue receives an empty buffer.
    out.clear();
    std::lock_guard lock(mutex_);
    // Swapping hands the caller's emptied buffer back to the queue, so a steady flow of
    // callbacks reuses the same two allocations.
    out.swap(queue_);
}

HostBridge* HostBridge::Current() { return installedBridge.load(std::memory_order_acquire); }

void HostBridge::Install(HostBridge* bridge) { installedBridge.store(bridge, std::memory_order_release); }

std::optional<std::string> ScriptedHost::Call(std::string_view method, const std::vector<HostArg>& args) {
    // At the limit the oldest record makes room, so call 10001 drops the first one.
    if (calls_.size() == kKeptCalls) calls_.pop_front();
    calls_.push_back({std::string(method), args});
    const auto it = std::find_if(handlers_.begin(), handlers_.end(),
                                 [&](const auto& entry) { return entry.first == method; });
    if (it == handlers_.end()) return std::nullopt;
    // A copy, so a handler that installs another handler for its own method stays alive.
    const Handler handler = it->second;
    return handler(args);
}

void ScriptedHost::Answer(std::string method, std::string answer) {
    // Wrapped as a handler, so fixed answers and handlers share one table and replace each other.
    OnCall(std::move(method), [answer = std::move(answer)](const std::vector<HostArg>&) {
        return std::optional<std::string>(answer);
    });
}

void ScriptedHost::OnCall(std::string method, Handler handler) {
    // Replacing in place keeps at most one entry per method.
    for (auto& entry : handlers_) {
        if (entry.first == method) {
            entry.second = std::move(handler);
            return;
        }
    }
    handlers_.emplace_back(std::move(method), std::move(handler));
}

int ScriptedHost::CountCalls(std::string_view method) const {
    return static_cast<int>(
        std::count_if(calls_.begin(), calls_.end(), [&](const CallRecord& c) { return c.method == method; }));
}

const ScriptedHost::CallRecord* ScriptedHost::LastCall(std::string_view method) const {
    for (auto it = calls_.rbegin(); it != calls_.rend(); ++it) {
        // The pointer refers into the log and is valid until that record is dropped or the log is
        // cleared; appending to a deque does not move its elements.
        if (it->method == method) return &*it;
    }
    return nullptr;
}

} // namespace engine
