#pragma once

#include <concepts>
#include <cstdint>
#include <exception>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>

namespace game {

/// How much `Dbg` lets through: a message of level L is written when the level in force is below L.
enum class DEBUGLEVEL : int32_t {
    DEBUG = 0,
    WARNING = 1,
    ASSERTION = 2,
    EXCEPTION = 3,
    ERROR = 4,
    NOLOG = 5
};

/// Timestamped error logging, filtered by a level fixed for the whole run.
class Dbg {
public:
    /// The level in force; DEBUG, so every error and exception is written.
    static constexpr DEBUGLEVEL DebugLevel = DEBUGLEVEL::DEBUG;

    /// "[" + the local time as "yyyy-MM-dd HH:mm:ss fff" + "] ", from the installed clock.
    static std::string GetHead();

    /// Writes GetHead() and the message to the platform's error log.
    static void LogError(std::string_view message);
    /// Writes any printable value the same way.
    template <class T>
    requires(!std::convertible_to<const T&, std::string_view>) && requires(std::ostream& os, const T& v) {
        os << v;
    }
    static void LogError(const T& value) {
        std::ostringstream text;
        text << value;
        LogError(std::string_view(text.str()));
    }

    /// Writes the exception (its type and message, no head) to the platform's exception log.
    static void LogException(const std::exception& exception);
};

} // namespace game
