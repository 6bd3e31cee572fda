#pragma once

#include <cstdint>
#include <string>

// What a platform offers for stack traces (engine/log only): raw return addresses and names for them.
namespace engine::stack_trace {

/// Fills `frames` with up to `capacity` return addresses, innermost (this function's caller's
/// caller) first; returns how many.
int CaptureFrames(std::uintptr_t* frames, int capacity);
/// A readable name for one address: "function (file:line)" where known.
std::string Describe(std::uintptr_t pc);

} // namespace engine::stack_trace
