#pragma once

#include "engine/log/Log.h"

#include <string>
#include <vector>

/// While it lives, the console echo is off and the text of every warning and error logged is
/// added to the list it was given (the log is reset first, so older lines do not count).
class LoggedProblems {
public:
    explicit LoggedProblems(std::vector<std::string>& into) {
        engine::Log::Reset();
        engine::Log::SetEcho(false);
        listener_ = engine::Log::Subscribe([&into](const engine::LogRecord& r) {
            if (r.level >= engine::LogLevel::Warning) into.emplace_back(r.text);
        });
    }
    ~LoggedProblems() {
        engine::Log::Unsubscribe(listener_);
        engine::Log::SetEcho(true);
    }
    LoggedProblems(const LoggedProblems&) = delete;
    LoggedProblems& operator=(const LoggedProblems&) = delete;

private:
    int listener_ = 0;
};
