/*
 * Filters messages by a compile-time level and passes those that get through to the platform's
 * log. Errors carry a timestamp head, while exceptions carry their type name instead.
 */
#include "game/foundation/Dbg.h"

#include "engine/log/Log.h"
#include "engine/platform/DateTime.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

namespace game {
namespace {

// The comparison is strict: with DEBUG (0) in force, ERROR (4) passes, and NOLOG (5) in force
// would stop them all.
constexpr bool Writes(DEBUGLEVEL message) {
    return static_cast<int>(Dbg::DebugLevel) < static_cast<int>(message);
}

std::string TypeNameOf(const std::exception& e) {
    int status = 0;
    // The demangler allocates the buffer, so it must be freed here after copying; on failure the
    // mangled name is used.
    char* raw = abi::__cxa_demangle(typeid(e).name(), nullptr, nullptr, &status);
    std::string name = status == 0 && raw ? raw : typeid(e).name();
    std::free(raw);
    return name;
}

} // namespace

std::string Dbg::GetHead() {
    // Appended piece by piece: GCC 12 at -O3 misreads `"[" + text + "] "` as an overlapping copy.
    std::string head = "[";
    head += engine::Clock::LocalNow().Format("yyyy-MM-dd HH:mm:ss fff");
    head += "] ";
    return head;
}

void Dbg::LogError(std::string_view message) {
    if (!Writes(DEBUGLEVEL::ERROR)) return;
    engine::Log::Error(GetHead() + std::string(message));
}

void Dbg::LogException(const std::exception& exception) {
    if (!Writes(DEBUGLEVEL::EXCEPTION)) return;
    engine::Log::Exception(TypeNameOf(exception) + ": " + exception.what());
}

} // namespace game
