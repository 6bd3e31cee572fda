#pragma once

#include <cstdint>

namespace bench {

/// Routes SDL's own allocations (surfaces, temporary copies) through a counter. Call before
/// SDL allocates anything (first thing in main); does nothing without SDL.
void CountSdlAllocations();
/// Bytes SDL has asked for since CountSdlAllocations (a growing buffer counts each time).
uint64_t SdlAllocatedBytes();

} // namespace bench
