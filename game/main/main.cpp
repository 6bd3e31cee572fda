// The game's executable: reads the command line, finds the asset folders and runs the game
// on this build's platform (GameRun.h).
#include "game/app/CommandLine.h"
#include "game/main/GameRun.h"
#include "game/main/RunLoop.h"

#include "engine/cli/ArgumentParser.h"
#include "engine/resources/Resources.h"

#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

namespace {

void SetUpAssets() {
    if (const char* env = std::getenv("TIDEWICK_ASSETS"); env && *env) {
        engine::Resources::SetRoot(env);
    } else {
        engine::Resources::SetRoot(TIDEWICK_ASSETS_DIR);
    }
    engine::Resources::AddRoot(TIDEWICK_GENERATED_ASSETS_DIR);
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = game::CommandLine::Parse(args, error);
    if (!options) return engine::ArgumentParser::UsageError(std::cerr, "tidewick", error, game::CommandLine::Usage());
    if (options->help) {
        std::cout << game::CommandLine::Usage();
        return 0;
    }
    run_loop::CatchSignals();
    SetUpAssets();
    return RunGame(*options);
}
