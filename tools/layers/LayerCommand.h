#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace layers {

/// The tidewick_layers command:
/// `tidewick_layers [--root DIR] [--layers FILE] [--known FILE] [--check] [--details]`.
/// Prints the layer figures of the game in DIR (default: the current folder). With --check it
/// fails (exit code 1) when an include runs upward or between peers and is not in the known
/// list, when a known one is gone (the list is to shrink), or when a game file is in no module.
class LayerCommand {
public:
    static int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
};

} // namespace layers
