#pragma once

#include "game/app/CommandLine.h"

/// Runs the game as the options say on what this build's platform offers, once the asset
/// folders are set: in a window where there is SDL and a display, otherwise headless. Returns
/// the process's exit status (0; 1 when the game cannot start or a screenshot is not written;
/// 3 when a replay differed from its recording). Each build links one definition:
/// SdlGameRun.cpp with the SDL backend, HeadlessGameRun.cpp without it.
int RunGame(const game::CommandLine& options);
