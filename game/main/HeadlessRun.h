#pragma once

#include "game/app/CommandLine.h"
#include "game/app/GameApp.h"
#include "game/main/RunLoop.h"

#include <string>

/// How a run without a window makes the pictures asked for: the last frame drawn on a
/// software surface where the build has SDL, nothing where it has not.
class HeadlessPictures {
public:
    virtual ~HeadlessPictures() = default;
    /// Draws `drawing`'s last frame and writes it to `path` (JPEG or PNG by the extension);
    /// false, with `why`, when it cannot.
    virtual bool SaveCapture(const run_loop::Drawing& drawing, const std::string& path, std::string& why) = 0;
    /// The same for the screenshot at the end of the run, always a PNG.
    virtual bool SaveScreenshot(const run_loop::Drawing& drawing, const std::string& path, std::string& why) = 0;
};

/// Without a window: fixed 60 Hz frames, in real time unless a frame count was asked for,
/// until a signal arrives, the game quits or the frames are done; then the screenshot, when
/// one was asked for. Returns 1 when the screenshot could not be written, otherwise 0.
int RunHeadless(game::GameApp& app, const game::CommandLine& options, run_loop::Drawing& drawing,
                HeadlessPictures& pictures);
