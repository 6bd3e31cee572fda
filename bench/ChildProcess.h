#pragma once

#include <string>
#include <vector>

namespace bench {

/// What a program run by RunChild did.
struct ChildRun {
    /// It ran and exited with status 0.
    bool ok = false;
    /// Wall-clock seconds from its start to its exit.
    double seconds = 0;
    /// Its peak resident memory, bytes.
    double peakRssBytes = 0;
    /// What it wrote to its standard output.
    std::string output;
};

/// The path of the running program (this benchmark binary); empty when it cannot be read.
std::string SelfPath();

/// Runs `args` (args[0] is the program's path) to its end, its standard error discarded.
/// It is started by a small helper process (this binary run with --measure-child), because
/// Linux counts the memory of the process a program is started from into the program's
/// peak when that process is large, as a benchmark binary is after a few benchmarks.
ChildRun RunChild(const std::vector<std::string>& args);

/// The helper: `--measure-child PROGRAM ARGS...` runs the program, then prints its seconds,
/// peak resident bytes and exit status on a last line of its own. Returns 0 when it could run it.
int MeasureChild(int argc, char** argv);

} // namespace bench
