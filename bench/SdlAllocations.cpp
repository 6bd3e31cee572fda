#include "bench/SdlAllocations.h"

#include <atomic>
#include <cstdlib>

#if TIDEWICK_HAS_SDL
#include <SDL.h>
#endif

namespace bench {

namespace {
std::atomic<uint64_t> gBytes{0};

#if TIDEWICK_HAS_SDL
void* CountedMalloc(size_t size) {
    gBytes.fetch_add(size, std::memory_order_relaxed);
    return std::malloc(size);
}
void* CountedCalloc(size_t count, size_t size) {
    gBytes.fetch_add(count * size, std::memory_order_relaxed);
    return std::calloc(count, size);
}
void* CountedRealloc(void* p, size_t size) {
    gBytes.fetch_add(size, std::memory_order_relaxed);
    return std::realloc(p, size);
}
void CountedFree(void* p) { std::free(p); }
#endif
} // namespace

void CountSdlAllocations() {
#if TIDEWICK_HAS_SDL
    // The counters use the C allocator SDL uses by default, so memory SDL took before still
    // frees correctly.
    SDL_SetMemoryFunctions(CountedMalloc, CountedCalloc, CountedRealloc, CountedFree);
#endif
}

uint64_t SdlAllocatedBytes() { return gBytes.load(std::memory_order_relaxed); }

} // namespace bench
