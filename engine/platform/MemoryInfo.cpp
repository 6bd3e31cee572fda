/*
 * Combines the allocator's own counters with the resident sizes the kernel reports in
 * /proc/self/status. Trimming is measured by taking the resident size before and after.
 */
#include "engine/platform/MemoryInfo.h"

#include <malloc.h>

#include <fstream>
#include <string>

namespace engine {
namespace {

// A "VmXxx:  1234 kB" line of /proc/self/status, in bytes.
int64_t StatusValue(const std::string& status, const char* key) {
    // A missing key, or a file that could not be read, gives 0. Parsing skips the blanks and stops
    // at the unit: 1234 kB becomes 1263616.
    const std::size_t at = status.find(key);
    if (at == std::string::npos) return 0;
    return std::stoll(status.substr(at + std::char_traits<char>::length(key))) * 1024;
}

} // namespace

MemoryInfo MemoryInfo::Read() {
    MemoryInfo info;
    const struct mallinfo2 m = mallinfo2();
    // Separately mapped blocks lie outside the arenas, so they are added both here and to the
    // allocated bytes.
    info.totalReserved = static_cast<int64_t>(m.arena + m.hblkhd);
    info.allocated = static_cast<int64_t>(m.uordblks + m.hblkhd);
    info.unusedReserved = static_cast<int64_t>(m.fordblks);
    std::ifstream in("/proc/self/status");
    const std::string status((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    try {
        info.resident = StatusValue(status, "VmRSS:");
        info.peakResident = StatusValue(status, "VmHWM:");
    } catch (const std::exception&) {
        // A system without these lines reports nothing for them.
    }
    return info;
}

int64_t MemoryInfo::ReleaseFreeMemory() {
    const int64_t before = Read().resident;
    malloc_trim(0);
    const int64_t after = Read().resident;
    return before > after ? before - after : 0;
}

} // namespace engine
