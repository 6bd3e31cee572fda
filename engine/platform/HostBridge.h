#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

/// One argument of a call to the host, with the type the host expects (a list of 64-bit
/// integers for array arguments such as a vibration pattern).
using HostArg = std::variant<bool, int, float, std::string, std::vector<std::int64_t>>;

/// A callback from the host: the receiver object's name, the method and one text.
struct HostMessage {
    std::string receiver;
    std::string method;
    std::string text;
};

/// The game's only line to its native host (ads, attribution, analytics, vibration).
/// Calls go out synchronously; the host's callbacks are queued (from any thread) and
/// delivered on the frame loop, at the start of the next frame.
class HostBridge {
public:
    virtual ~HostBridge() = default;

    /// Calls `method` on the host. Returns the host's answer, or nothing for a call
    /// without a result (or a host that does not know the method).
    virtual std::optional<std::string> Call(std::string_view method, const std::vector<HostArg>& args) = 0;

    /// Lets the host look at time passing (timers of a simulated host); called once per
    /// frame before delivery with the real seconds since the previous frame.
    virtual void Tick(float /*realSeconds*/) {}

    /// Queues a callback for the next frame. Thread-safe.
    void Post(std::string receiver, std::string method, std::string text);
    /// Moves every queued callback, in order, into `out` (cleared first).
    void TakeQueued(std::vector<HostMessage>& out);

    /// The installed bridge (not owned), or nullptr when none is installed.
    static HostBridge* Current();
    static void Install(HostBridge* bridge);

private:
    std::mutex mutex_;
    std::vector<HostMessage> queue_;
};

/// A host for tests: records every call, answers from a table, and sends callbacks when
/// the test says so.
class ScriptedHost final : public HostBridge {
public:
    struct CallRecord {
        std::string method;
        std::vector<HostArg> args;
    };
    using Handler = std::function<std::optional<std::string>(const std::vector<HostArg>&)>;

    /// Records the call, then answers it with the method's handler, or nothing without one.
    std::optional<std::string> Call(std::string_view method, const std::vector<HostArg>& args) override;

    /// Every later call of `method` returns `answer` (replacing its earlier answer or handler).
    void Answer(std::string method, std::string answer);
    /// Every later call of `method` runs `handler` (which may Post callbacks), replacing the
    /// method's earlier answer or handler.
    void OnCall(std::string method, Handler handler);
    /// Sends a callback to the game; it arrives at the start of the next frame.
    void Send(std::string receiver, std::string method, std::string text) {
        Post(std::move(receiver), std::move(method), std::move(text));
    }

    /// The most calls kept: a long run keeps the latest only, so its memory stays flat.
    static constexpr std::size_t kKeptCalls = 10000;
    /// The recorded calls, oldest first (the latest kKeptCalls of them).
    const std::deque<CallRecord>& calls() const { return calls_; }
    /// Number of recorded calls of `method`.
    int CountCalls(std::string_view method) const;
    /// The most recent call of `method`, or nullptr.
    const CallRecord* LastCall(std::string_view method) const;
    /// Forgets the recorded calls (answers and handlers stay).
    void ClearCalls() { calls_.clear(); }

private:
    std::deque<CallRecord> calls_;
    std::vector<std::pair<std::string, Handler>> handlers_;
};

} // namespace engine
