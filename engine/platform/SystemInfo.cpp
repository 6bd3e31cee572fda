/*
 * Gathers a description of the machine from uname, sysconf, small system files and the installed
 * PlatformInfo. Sources are read afresh on each call, and one that cannot be read leaves its field
 * at a default, empty or "unknown". A backend has to be installed before the call for its graphics
 * to appear.
 */
#include "engine/platform/SystemInfo.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <thread>

namespace engine {
namespace {

std::string FirstLine(const char* path) {
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    return line;
}

// The value of the first "key: value" (or key="value") line starting with `key`.
std::string FileValue(const char* path, const std::string& key, char separator) {
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        // Only the start of the line is compared, so a longer key beginning with the same text
        // matches too.
        if (line.rfind(key, 0) != 0) continue;
        const std::size_t at = line.find(separator);
        if (at == std::string::npos) continue;
        std::string value = line.substr(at + 1);
        // Trims blanks and quotes at both ends: PRETTY_NAME="Some Linux" gives Some Linux. A value
        // made of nothing else comes back empty.
        const std::size_t begin = value.find_first_not_of(" \t\"");
        const std::size_t end = value.find_last_not_of(" \t\"");
        return begin == std::string::npos ? "" : value.substr(begin, end - begin + 1);
    }
    return {};
}

std::string Hash(const std::string& text) {
    // Each byte is mixed in by an exclusive or and a multiplication that wraps at 64 bits.
    // Changing either constant would change every identifier built from it.
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : text) h = (h ^ c) * 1099511628211ull;
    char buffer[20];
    std::snprintf(buffer, sizeof buffer, "%016llx", static_cast<unsigned long long>(h));
    return buffer;
}

} // namespace

SystemInfo SystemInfo::Read() {
    SystemInfo info;
    struct utsname name {};
    if (uname(&name) == 0)
        info.operatingSystem = std::string(name.sysname) + " " + name.release + " " + name.machine;
    const std::string pretty = FileValue("/etc/os-release", "PRETTY_NAME", '=');
    if (!pretty.empty()) info.operatingSystem += " (" + pretty + ")";
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    // sysconf gives -1 on failure. The cast comes first so that the product is 64-bit; megabytes
    // are decimal here, so 4194304 pages of 4096 bytes give 17179.
    if (pages > 0 && pageSize > 0) info.systemMemoryMB = static_cast<int64_t>(pages) * pageSize / 1000000;
    info.processorType = FileValue("/proc/cpuinfo", "model name", ':');
    // The library may return 0 when it cannot tell the count.
    info.processorCount = static_cast<int>(std::thread::hardware_concurrency());
    info.graphics = PlatformInfo::Current().Graphics();
    const std::string vendor = FirstLine("/sys/devices/virtual/dmi/id/sys_vendor");
    const std::string product = FirstLine("/sys/devices/virtual/dmi/id/product_name");
    info.deviceModel = vendor.empty() ? product : product.empty() ? vendor : vendor + " " + product;
    if (info.deviceModel.empty()) info.deviceModel = "unknown";
    // The zeroed last byte is never offered to gethostname, so the name is terminated even if it
    // was cut.
    char host[256] = {};
    if (gethostname(host, sizeof host - 1) == 0) info.deviceName = host;
    info.deviceType = "Desktop";
    const std::string machineId = FirstLine("/etc/machine-id");
    // Without the test for an empty id, all machines lacking one would share the same hash.
    info.deviceUniqueIdentifier = machineId.empty() ? "unknown" : Hash(machineId + "|tidewick");
    return info;
}

} // namespace engine
