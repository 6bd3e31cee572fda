#pragma once

#include <cstdint>

namespace engine {

/// Heap allocations made by this process so far. Linking this in replaces the global
/// operator new and delete of the binary with counting ones (benchmarks and the tests that
/// check a steady state allocates nothing use it).
uint64_t AllocationCount();

} // namespace engine
