#pragma once

#include "engine/core/Component.h"

#include <string>
#include <string_view>

namespace game {

/// The frame recorder: numbered pictures of the screen at a fixed rate while the game runs in
/// slow motion, for promotional footage. The first is a JPEG, the rest PNGs, named by their
/// number in five digits; after its length the game stays frozen and "渲染完毕" is logged.
class render : public engine::Component {
public:
    /// Recording length, in seconds of game time.
    int 渲染时长 = 30;
    /// Time scale while recording.
    float 时间流逝 = 0.08f;
    /// Prefix of every file path (a folder ends in "/").
    std::string 输出路径;
    /// Pictures (and frames) per second of game time.
    int 帧率 = 30;
    /// Number of the next picture.
    int 帧 = 1;
    /// The recording has ended.
    bool 停止 = false;
    /// Name of the last file asked for.
    std::string 文件名称;

    /// Leaves the game's own time scale alone instead of slowing it down, and does not freeze
    /// it at the end (a replayed round must keep its timing to stay the same round).
    bool keepGameTime = false;
    /// Asks the application to quit once the recording has ended (a headless run).
    bool quitWhenDone = false;

    void Awake() override;
    void Start() override;

    /// Writes one picture (PNG) unless the recording has ended.
    void 渲染截图();
    /// Ends the recording and leaves the game frozen.
    void 停止渲染();

    /// `frame` in decimal, zero-filled to five digits (none from 10000 on), then `extension`.
    static std::string CaptureName(int frame, std::string_view extension);

private:
    void Capture(std::string_view extension);
    // Ends the recording with an error when a picture could not be written.
    bool Failed();
    void SlowDown();
};

} // namespace game
