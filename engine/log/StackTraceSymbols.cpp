#include "engine/log/StackTraceSymbols.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <mutex>

#if TIDEWICK_HAS_LIBBACKTRACE
#include <backtrace.h>
#endif

namespace engine {
namespace {

std::string Demangle(const char* name) {
    if (!name || !*name) return {};
    int status = 0;
    char* raw = abi::__cxa_demangle(name, nullptr, nullptr, &status);
    std::string text = status == 0 && raw ? raw : name;
    std::free(raw);
    return text;
}

std::string Hex(std::uintptr_t address) {
    char buffer[24];
    std::snprintf(buffer, sizeof buffer, "0x%zx", static_cast<std::size_t>(address));
    return buffer;
}

#if TIDEWICK_HAS_LIBBACKTRACE
// One reader of the program's debug information for the whole run (it is costly to open).
backtrace_state* State() {
    static backtrace_state* state = backtrace_create_state(nullptr, 1, nullptr, nullptr);
    return state;
}

struct Line {
    std::string function;
    std::string file;
    int line = 0;
};

int OnPcInfo(void* data, std::uintptr_t, const char* file, int line, const char* function) {
    auto* out = static_cast<Line*>(data);
    // Inlined calls report several lines for one address, the outermost (the line in the
    // function the symbol table names) last.
    if (function) out->function = Demangle(function);
    if (file) {
        out->file = file;
        out->line = line;
    }
    return 0;
}

void OnSymbol(void* data, std::uintptr_t, const char* symbol, std::uintptr_t, std::uintptr_t) {
    // The symbol table has the full name (namespaces, classes, arguments); debug information
    // only the short one.
    auto* out = static_cast<Line*>(data);
    if (symbol) out->function = Demangle(symbol);
}

void OnError(void*, const char*, int) {}

std::string DescribeAddress(std::uintptr_t pc) {
    static std::mutex mutex;
    std::lock_guard lock(mutex);
    Line line;
    if (backtrace_state* state = State()) {
        backtrace_pcinfo(state, pc, OnPcInfo, OnError, &line);
        backtrace_syminfo(state, pc, OnSymbol, OnError, &line);
    }
    if (line.function.empty()) line.function = Hex(pc);
    if (line.file.empty()) return line.function;
    return line.function + " (" + line.file + ":" + std::to_string(line.line) + ")";
}
#else
std::string DescribeAddress(std::uintptr_t pc) {
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(pc), &info) && info.dli_sname) return Demangle(info.dli_sname);
    if (info.dli_fname)
        return std::string(info.dli_fname) + " + " +
               Hex(pc - reinterpret_cast<std::uintptr_t>(info.dli_fbase));
    return Hex(pc);
}
#endif

} // namespace

namespace stack_trace {

int CaptureFrames(std::uintptr_t* frames, int capacity) {
    void* buffer[64];
    const int n = backtrace(buffer, std::min(capacity, 64));
    // A return address points after the call; one byte back lands on the call's line. The
    // first entry is this function, left out.
    for (int i = 1; i < n; ++i) frames[i - 1] = reinterpret_cast<std::uintptr_t>(buffer[i]) - 1;
    return std::max(0, n - 1);
}

std::string Describe(std::uintptr_t pc) { return DescribeAddress(pc); }

} // namespace stack_trace
} // namespace engine
