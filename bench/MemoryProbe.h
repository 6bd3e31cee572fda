#pragma once

#include <string_view>

namespace bench {

/// `tidewick_bench --memory-probe WHAT` runs only this: builds the real scene, draws WHAT
/// ("main_screen" or "deepest_line_cast") on a 1080x1920 software surface, prints the bytes
/// of textures it holds and exits, so its parent reads the peak memory of that alone.
/// Returns the process's exit status.
int RunMemoryProbe(std::string_view what);

} // namespace bench
