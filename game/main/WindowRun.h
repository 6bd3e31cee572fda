#pragma once

#include "game/app/CommandLine.h"
#include "game/app/GameApp.h"
#include "game/main/RunLoop.h"

#include "engine/backend/sdl/SdlWindow.h"

/// In the window: frames as long as real time says, paced by vsync (or by sleeping when the
/// renderer has none), until the window is closed, a signal arrives or the frames are done;
/// then the screenshot, when one was asked for. Returns 1 when the screenshot could not be
/// written, otherwise 0.
int RunWindow(game::GameApp& app, const game::CommandLine& options, run_loop::Drawing& drawing,
              engine::SdlWindow& window);
