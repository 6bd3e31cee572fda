/*
 * Plays one game by running the bot frame by frame on a headless harness until enough casts are
 * done. Between frames the loop hands over finished rows, restarts the game when the bot wants a
 * break, and stops early when the bot has made no progress for too long.
 */
#include "tools/balance/BalanceRun.h"

#include "tools/balance/BalanceBot.h"

#include "game/scene/GameScene.h"

#include "engine/platform/HostBridge.h"
#include "engine/resources/Resources.h"
#include "engine/testing/GameHarness.h"

namespace balance {

RunResult PlayRun(const RunOptions& options) {
    engine::Resources::SetRoot(options.assetsDir);
    if (!options.generatedDir.empty()) engine::Resources::AddRoot(options.generatedDir);
    engine::GameHarness::Options harnessOptions;
    harnessOptions.dt = options.dt;
    harnessOptions.seed = options.seed;
    engine::GameHarness h(harnessOptions);
    // A game of hundreds of casts: the headless sound device keeps track of its voices but no
    // record of every command, which would only grow.
    h.audio().SetRecording(false);
    // An organic install: no cash features.
    h.host().Answer("getAF", "0");
    h.Boot(game::BuildGameScene);

    RunResult result;
    BalanceBot bot(h, options.kind, options.seed);
    h.host().OnCall("showRewardedVideo", [&bot](const std::vector<engine::HostArg>&) {
        bot.VideoAsked();
        return std::nullopt;
    });
    std::size_t reported = 0;
    // `casts` must not be negative: the unsigned comparison would turn -1 into a huge target.
    while (bot.Rows().size() < static_cast<std::size_t>(options.casts)) {
        bot.Frame();
        // Counts the rows already handed over, so each reaches onRow once and in order.
        for (; reported < bot.Rows().size(); ++reported)
            if (options.onRow) options.onRow(bot.Rows()[reported]);
        if (bot.WantsBreak()) {
            // The clock moves before the restart, so the game starts with the break already over;
            // the bot is told last, once the game runs again.
            h.clock().AdvanceMinutes(options.kind.breakMinutes);
            h.Restart();
            bot.AfterRestart(options.kind.breakMinutes);
            ++result.breaks;
        }
        if (bot.SecondsWithoutProgress() > options.trapSeconds) {
            result.trapped = "no progress for " + std::to_string(static_cast<int>(options.trapSeconds)) +
                             " s after cast " + std::to_string(bot.Rows().size()) + ": " + bot.Describe();
            break;
        }
    }
    result.rows = bot.Rows();
    result.boughtBeforeFirstCast = bot.BoughtBeforeFirstCast();
    return result;
}

} // namespace balance
