#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace game {

/// The xlsx2json command: `xlsx2json WORKBOOK [--out DIR]`.
class CommandLine {
public:
    /// Runs the command with `args` (without the program name), writing the summary to `out`
    /// and every warning and error to `err`. Returns the exit code: 0 when every sheet was
    /// converted, 1 when anything failed, 2 when the arguments are wrong.
    static int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
};

} // namespace game
