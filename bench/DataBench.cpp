/*
 * Times a cold load of the game's tables. Each iteration first empties the static state, both data
 * classes and the resource cache, then loads the tables and asks SkillData for a value. The "ms"
 * counter covers only that second part, while the benchmark's own time includes the clearing as
 * well.
 */
#include "game/data/GameData.h"
#include "game/data/MapData.h"
#include "game/data/PlayerData.h"
#include "game/data/SkillData.h"

#include "engine/core/StaticResets.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/services/Services.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/MemoryStore.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

// Loading all fourteen shipped tables and building GameData and SkillData, as the boot does.
void BM_LoadTables(benchmark::State& state) {
    engine::Log::SetEcho(false);
    engine::MemoryStore store;
    engine::Services services({.store = &store});
    engine::Resources::SetRoot(TIDEWICK_ASSETS_DIR);
    double totalMs = 0;
    for (auto _ : state) {
        // Done before the clock starts, so that no iteration profits from what the previous one
        // loaded.
        engine::StaticResets::ResetAll();
        game::GameData::Reset();
        game::SkillData::Reset();
        engine::Resources::ClearCache();
        auto start = std::chrono::steady_clock::now();
        game::GameData::LoadAll();
        benchmark::DoNotOptimize(game::SkillData::Instance().GetMaxDeep());
        totalMs +=
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["ms"] = totalMs / static_cast<double>(state.iterations());
    // The store and the services are locals, so the static state is cleared while they still
    // exist.
    engine::StaticResets::ResetAll();
    game::GameData::Reset();
    game::SkillData::Reset();
    engine::Log::SetEcho(true);
}
BENCHMARK(BM_LoadTables)->Unit(benchmark::kMillisecond);

} // namespace
