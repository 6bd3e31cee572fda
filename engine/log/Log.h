#pragma once

#include "engine/log/StackTrace.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine {

/// Severity of a log line: Info, Warning, Error and Exception in increasing order; Assertion
/// (a condition the program relies on did not hold) is the gravest.
enum class LogLevel { Info = 0, Warning = 1, Error = 2, Exception = 3, Assertion = 4 };

/// One line of the log as listeners see it. The text and the trace are valid only during the call.
struct LogRecord {
    LogLevel level;
    std::string_view text;
    /// The calls that wrote the line, when a listener asked for traces; nullptr otherwise.
    const StackTrace* stackTrace = nullptr;
};

/// The platform's log: every line goes to standard error (unless muted), to the log file
/// when one is open, and to every subscribed listener (the developer console, tests).
/// Safe to call from any thread; listeners are called on the calling thread, one line at a
/// time. A line written from inside a listener goes to standard error and the file only.
class Log {
public:
    using Listener = std::function<void(const LogRecord&)>;

    /// Writes `text` at level Info.
    static void Info(std::string_view text);
    /// Writes `text` at level Warning.
    static void Warning(std::string_view text);
    /// Writes `text` at level Error.
    static void Error(std::string_view text);
    /// Writes `text` at level Exception.
    static void Exception(std::string_view text);
    /// Writes `text` at level Assertion.
    static void Assertion(std::string_view text);
    /// Writes `text` at level Assertion when `condition` is false; returns `condition`.
    static bool Assert(bool condition, std::string_view text);
    /// Writes one line. The file gets "yyyy-MM-dd HH:mm:ss.fff LEVEL text" (line breaks in
    /// the text escaped as \n); standard error gets "LEVEL text".
    static void Write(LogLevel level, std::string_view text);

    /// Adds a listener; returns the id to pass to Unsubscribe. With `wantsStackTraces`, every
    /// line carries the calls that wrote it while this listener is subscribed (a few
    /// microseconds a line; nothing when no listener asks).
    static int Subscribe(Listener listener, bool wantsStackTraces = false);
    /// Removes a listener; safe from inside a listener, even the one being removed.
    static void Unsubscribe(int id);

    /// Appends every later line to `path` (created, with its folder, if missing), closing any
    /// file opened before. Returns false, and logs why, when the file cannot be opened.
    static bool OpenFile(const std::string& path);
    /// Stops writing to the log file.
    static void CloseFile();

    /// Turns the copy to standard error on or off (tests keep their output quiet).
    static void SetEcho(bool echo);
    /// Drops every listener and closes the file (used between test runs); the echo setting stays.
    static void Reset();
};

} // namespace engine
