#pragma once

#include <cstdint>

namespace engine {

/// This process's memory, as the system and the C library's allocator report it. Bytes.
struct MemoryInfo {
    /// Reserved by the allocator from the system (its heap and its separately mapped blocks).
    int64_t totalReserved = 0;
    /// Of that, handed out and not yet freed.
    int64_t allocated = 0;
    /// Of that, freed and kept for reuse.
    int64_t unusedReserved = 0;
    /// Resident in physical memory now, and the most it has been.
    int64_t resident = 0;
    int64_t peakResident = 0;

    /// The figures now.
    static MemoryInfo Read();
    /// Gives the allocator's free memory back to the system where it can; returns the bytes
    /// the resident size shrank by (0 when it did not).
    static int64_t ReleaseFreeMemory();
};

} // namespace engine
