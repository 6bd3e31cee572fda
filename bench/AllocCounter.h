#pragma once

#include <cstdint>

namespace bench {

/// Heap allocations made by this process so far (every benchmark binary counts them
/// through a replaced global operator new).
uint64_t AllocationCount();

} // namespace bench
