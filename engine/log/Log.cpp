/*
 * Writes each log message to standard error and to an optional file, then hands it to the
 * subscribed listeners. All functions share one LogState behind a recursive mutex, and the level
 * functions funnel into Write. While Write is calling listeners, `dispatching` is above 0:
 * subscriptions are then only marked as removed, and erased once the dispatch ends. Messages
 * logged by a listener reach the outputs but not the listeners.
 */
#include "engine/log/Log.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <deque>
#include <filesystem>
#include <mutex>
#include <string>

namespace engine {
namespace {

// An `id` of 0 marks a removed entry awaiting erasure; real ids start at 1.
struct Subscription {
    int id = 0;
    Log::Listener listener;
    bool wantsStackTraces = false;
};

struct LogState {
    // Recursive so a listener may log or (un)subscribe from inside its call.
    std::recursive_mutex mutex;
    bool echo = true;
    std::FILE* file = nullptr;
    // A deque keeps every element in place while listeners are added during a dispatch.
    std::deque<Subscription> subscriptions;
    int nextId = 1;
    int dispatching = 0;
    // Count of live subscriptions that want traces, kept so that Write captures a stack only when
    // somebody will use it.
    int traceListeners = 0;
    // Buffer for the file record, reused to save allocations; used only under the lock.
    std::string line;
};

// Created on first use, so logging already works while other static objects are being constructed.
LogState& State() {
    static LogState state;
    return state;
}

const char* LevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Info:
        return "INFO";
    case LogLevel::Warning:
        return "WARNING";
    case LogLevel::Error:
        return "ERROR";
    case LogLevel::Exception:
        return "EXCEPTION";
    case LogLevel::Assertion:
        return "ASSERTION";
    }
    return "INFO";
}

void AppendTimestamp(std::string& out) {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    char buffer[40];
    // The remainder is negative for times before 1970, so -1 ms is shown as 999. The result is 23
    // characters for a four-digit year.
    const int n = std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d.%03d",
                                local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                                local.tm_min, local.tm_sec, static_cast<int>(ms < 0 ? ms + 1000 : ms));
    out.append(buffer, static_cast<size_t>(n));
}

// The file keeps one record per line, so line breaks inside a record are written escaped.
void AppendOneLine(std::string& out, std::string_view text) {
    for (char c : text) {
        if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else {
            out += c;
        }
    }
}

// Call only when `dispatching` is 0: erasing moves the elements and could destroy a listener that
// is still running.
void CompactSubscriptions(LogState& state) {
    std::erase_if(state.subscriptions, [](const Subscription& s) { return s.id == 0; });
}

int CountTraceListeners(const LogState& state) {
    int n = 0;
    for (const Subscription& s : state.subscriptions) n += s.id != 0 && s.wantsStackTraces ? 1 : 0;
    return n;
}

} // namespace

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }
void Log::Exception(std::string_view text) { Write(LogLevel::Exception, text); }
void Log::Assertion(std::string_view text) { Write(LogLevel::Assertion, text); }

// Returns the condition so the caller can branch on it; a failed assertion is logged and execution
// goes on.
bool Log::Assert(bool condition, std::string_view text) {
    if (!condition) Write(LogLevel::Assertion, text);
    return condition;
}

void Log::Write(LogLevel level, std::string_view text) {
    LogState& state = State();
    // Held while the listeners run too, so other threads that log wait until they return.
    std::lock_guard lock(state.mutex);
    // A listener that logs would otherwise feed itself forever; its own lines still reach
    // standard error and the file.
    const bool nested = state.dispatching > 0;

    if (state.echo) {
        // The explicit length is needed because a string_view need not end in a null character.
        std::fprintf(stderr, "%s %.*s\n", LevelName(level), static_cast<int>(text.size()), text.data());
    }
    if (state.file) {
        std::string& line = state.line;
        line.clear();
        AppendTimestamp(line);
        line += ' ';
        line += LevelName(level);
        line += ' ';
        AppendOneLine(line, text);
        line += '\n';
        std::fwrite(line.data(), 1, line.size(), state.file);
        // Flushed per line so the last lines before a crash are on disk.
        std::fflush(state.file);
    }
    if (nested) return;

    // Traces leave out Write and the front end that called it (Info, Error, Assert, ...).
    StackTrace trace;
    if (state.traceListeners > 0) trace = StackTrace::Capture(2);
    // Text and trace are only borrowed for the call; a listener that keeps them must copy them.
    // Once one listener wants traces, every listener gets the pointer.
    const LogRecord record{level, text, state.traceListeners > 0 ? &trace : nullptr};
    ++state.dispatching;
    // Fixed before the loop, so a listener added during this dispatch first hears the next
    // message.
    const size_t count = state.subscriptions.size();
    for (size_t i = 0; i < count && i < state.subscriptions.size(); ++i) {
        Subscription& s = state.subscriptions[i];
        // The id is checked just before each call, so a listener removed by an earlier one in the
        // same dispatch is skipped.
        if (s.id != 0 && s.listener) s.listener(record);
    }
    --state.dispatching;
    if (state.dispatching == 0) CompactSubscriptions(state);
}

int Log::Subscribe(Listener listener, bool wantsStackTraces) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    const int id = state.nextId++;
    state.subscriptions.push_back({id, std::move(listener), wantsStackTraces});
    state.traceListeners = CountTraceListeners(state);
    return id;
}

// An unknown id, or 0, changes nothing.
void Log::Unsubscribe(int id) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    for (Subscription& s : state.subscriptions) {
        // Only marked here: the listener being called may be the one removing itself.
        if (s.id == id && id != 0) s.id = 0;
    }
    state.traceListeners = CountTraceListeners(state);
    if (state.dispatching == 0) CompactSubscriptions(state);
}

// Closes the current file first, so after a failure no file is open. New records are appended to
// what the file already holds.
bool Log::OpenFile(const std::string& path) {
    std::string failure;
    {
        LogState& state = State();
        std::lock_guard lock(state.mutex);
        if (state.file) {
            std::fclose(state.file);
            state.file = nullptr;
        }
        std::error_code ec;
        const std::filesystem::path parent = std::filesystem::path(path).parent_path();
        // With the error code this overload reports failure without throwing; a missing directory
        // then shows up as a failed fopen.
        if (!parent.empty()) std::filesystem::create_directories(parent, ec);
        state.file = std::fopen(path.c_str(), "a");
        if (!state.file) failure = std::strerror(errno);
    }
    if (!failure.empty()) {
        // Reported after the block has released its lock; it reaches standard error and the
        // listeners.
        Error("Log: cannot open log file " + path + ": " + failure);
        return false;
    }
    return true;
}

void Log::CloseFile() {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    if (state.file) {
        std::fclose(state.file);
        state.file = nullptr;
    }
}

void Log::SetEcho(bool echo) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.echo = echo;
}

// Drops all listeners and closes the file, but keeps the echo setting and the id counter, so an id
// from before cannot match a later subscription. Called from a listener, it leaves the erasing to
// the running Write.
void Log::Reset() {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    for (Subscription& s : state.subscriptions) s.id = 0;
    state.traceListeners = 0;
    if (state.dispatching == 0) CompactSubscriptions(state);
    if (state.file) {
        std::fclose(state.file);
        state.file = nullptr;
    }
}

} // namespace engine
