#pragma once

#include <concepts>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>

namespace engine {
class Object;
}

namespace game {

/// Developer traces: forwarded to the platform's log only while EnableLog is on.
class Debuger {
public:
    /// Off at start; the developer tools switch it on.
    static inline bool EnableLog = false;

    /// A test build's version text: "99" at a position after its first character ("1.99.0";
    /// not "99.1", not "1.0.9"). It switches the developer tools and these traces on.
    static bool VersionEnablesDebugging(std::string_view version) {
        return version.size() > 1 && version.find("99", 1) != std::string_view::npos;
    }

    /// A message for the platform's message log; `context` (optional) names the scene object
    /// it is about.
    static void Log(std::string_view message, const engine::Object* context = nullptr);
    /// The same, to the platform's error log.
    static void LogError(std::string_view message, const engine::Object* context = nullptr);
    /// The same, to the platform's warning log.
    static void LogWarning(std::string_view message, const engine::Object* context = nullptr);

    /// Any printable value, to the message log.
    template <class T>
    requires(!std::convertible_to<const T&, std::string_view>) && requires(std::ostream& os, const T& v) {
        os << v;
    }
    static void Log(const T& value, const engine::Object* context = nullptr) {
        if (EnableLog) Log(std::string_view(Text(value)), context);
    }
    /// Any printable value, to the error log.
    template <class T>
    requires(!std::convertible_to<const T&, std::string_view>) && requires(std::ostream& os, const T& v) {
        os << v;
    }
    static void LogError(const T& value, const engine::Object* context = nullptr) {
        if (EnableLog) LogError(std::string_view(Text(value)), context);
    }
    /// Any printable value, to the warning log.
    template <class T>
    requires(!std::convertible_to<const T&, std::string_view>) && requires(std::ostream& os, const T& v) {
        os << v;
    }
    static void LogWarning(const T& value, const engine::Object* context = nullptr) {
        if (EnableLog) LogWarning(std::string_view(Text(value)), context);
    }

private:
    template <class T> static std::string Text(const T& value) {
        std::ostringstream text;
        text << value;
        return text.str();
    }
};

} // namespace game
