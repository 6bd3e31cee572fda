#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Writes files so that a failed write is known: every error of opening, writing, flushing and
/// closing is checked (a full disk shows up only at the flush), never a report of success.
class WholeFile {
public:
    /// Writes `bytes` to `path`; false with `error` set ("cannot write <path>: <why>") when the
    /// file is not complete (a partial file may be left).
    static bool Write(const std::string& path, std::string_view bytes, std::string& error);
    /// The same through "<path>.part", renamed over `path` only once complete, so a failed
    /// write leaves any earlier file at `path` as it was and no partial file behind.
    static bool Replace(const std::string& path, std::string_view bytes, std::string& error);
};

} // namespace engine
