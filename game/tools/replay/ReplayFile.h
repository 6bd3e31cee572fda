#pragma once

#include "game/tools/replay/StateDigest.h"

#include "engine/core/DevInput.h"
#include "engine/core/Input.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/HostBridge.h"
#include "engine/storage/KeyValueStore.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// Everything that reached the game in one frame of a recorded run.
struct ReplayFrame {
    /// 1 for the first frame of the run.
    int frame = 0;
    /// Real seconds the frame lasted.
    float dt = 0;
    /// Pointer events queued for the frame (screen pixels, origin bottom left).
    std::vector<engine::Input::Event> pointer;
    /// Typed text for the game's text field ("\b" a backspace, "\n" the end of editing).
    std::string text;
    /// Keys, typing and wheel for the developer console.
    std::vector<engine::DevInput::Event> devInput;
    /// The host's callbacks delivered at the frame's start.
    std::vector<engine::HostMessage> messages;
    /// The screen's size, when it changed before this frame.
    std::optional<std::pair<int, int>> screen;
    /// The state at the end of the frame, every few frames.
    std::optional<StateDigest> digest;
};

/// How the recorded run started.
struct ReplayStart {
    uint64_t seed = 0;
    /// The local clock at the start; during the run it moved with the frames' time.
    engine::DateTime clock;
    int screenWidth = 1080;
    int screenHeight = 1920;
    /// The desktop host's attribution answer ("organic", "non-organic", "unknown") and its delay.
    std::string attribution = "organic";
    std::optional<float> attributionDelay;
    /// Frames between two digests.
    int digestEvery = 30;
    /// Every key of the store at the start.
    std::vector<engine::StoredValue> store;
};

/// A recorded run of the game: a text file of JSON lines (a header with the game's version,
/// the start, one line per frame, and a closing line with the number of frames and a checksum
/// of everything before it), so a truncated or edited file is told apart from a good one.
class ReplayFile {
public:
    static constexpr int kFormatVersion = 1;
    /// Files above this size are refused unread.
    static constexpr std::uintmax_t kMostBytes = 512u * 1024u * 1024u;

    /// The version of the game that recorded it.
    std::string gameVersion;
    ReplayStart start;
    /// Every frame, in order.
    std::vector<ReplayFrame> frames;

    /// The file's text.
    std::string ToText() const;
    /// Writes the file (through a temporary file beside it, renamed when complete); false
    /// with `error` set when it cannot be written whole.
    bool Write(const std::string& path, std::string& error) const;

    /// Reads a file recorded by game version `version`. Returns nothing, with `error` saying
    /// why in a sentence, for a file that is missing, too big, truncated, changed after it was
    /// written, from another version of the game or of the format, or damaged in any way.
    static std::optional<ReplayFile> Read(const std::string& path, std::string_view version,
                                          std::string& error);
    /// The same for the file's text.
    static std::optional<ReplayFile> Parse(std::string_view text, std::string_view version,
                                           std::string& error);
    /// The screen size a replay file was recorded at, read from its start line only (nothing
    /// for a file that does not start like a replay; Read says why).
    static std::optional<std::pair<int, int>> RecordedScreen(const std::string& path);
    /// 64-bit FNV-1a of `text`, as 16 hex digits (the checksum of the closing line).
    static std::string Checksum(std::string_view text);
};

} // namespace game
