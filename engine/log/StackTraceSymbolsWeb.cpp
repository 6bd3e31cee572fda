#include "engine/log/StackTraceSymbols.h"

// The browser's page keeps no return addresses the game can read: traces stay empty there.
namespace engine::stack_trace {

int CaptureFrames(std::uintptr_t*, int) { return 0; }

std::string Describe(std::uintptr_t) { return {}; }

} // namespace engine::stack_trace
