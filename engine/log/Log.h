#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

/// Severity of a log line, in increasing order.
enum class LogLevel { Info = 0, Warning = 1, Error = 2, Exception = 3 };

/// One line of the log as listeners see it. The text is valid only during the call.
struct LogRecord {
    LogLevel level;
    std::string_view text;
};

/// The platform's log: every line goes to standard error (unless muted), to the log file
/// when one is open, and to every subscribed listener (the developer console, tests).
/// Safe to call from any thread; listeners are called on the calling thread.
class Log {
public:
    using Listener = std::function<void(const LogRecord&)>;

    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Exception(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    /// Adds a listener; returns the id to pass to Unsubscribe.
    static int Subscribe(Listener listener);
    static void Unsubscribe(int id);

    /// Appends every later line to `path` (created if missing). Returns false, and logs
    /// why, when the file cannot be opened.
    static bool OpenFile(const std::string& path);
    static void CloseFile();

    /// Turns the copy to standard error on or off (tests keep their output quiet).
    static void SetEcho(bool echo);
    /// Drops every listener and closes the file (used between test runs).
    static void Reset();
};

} // namespace engine
