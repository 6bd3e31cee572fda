/*
 * Times single writes to a SqliteStore and reports their median. The store lives in a fresh
 * directory under the temp path, named by process id. Each pass clocks one set call by hand and
 * keeps its microseconds; after the loop the store is closed and the samples become one counter.
 */
#include "engine/log/Log.h"
#include "engine/storage/SqliteStore.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// One write-through set, as the game does on every change of progress: alternating an int
// and a text over a handful of keys that are overwritten again and again.
void BM_StoreWrite(benchmark::State& state) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("tidewick-bench-store-" + std::to_string(getpid()));
    fs::remove_all(dir);
    auto store = engine::SqliteStore::Open((dir / "prefs.db").string());
    if (!store) {
        state.SkipWithError("cannot open the store");
        return;
    }
    const std::string keys[] = {"SkillData_Deep", "MoneyData_money", "PowerData_power", "UnlockFishId"};
    std::vector<double> samples;
    samples.reserve(static_cast<size_t>(state.max_iterations));
    int64_t n = 0;
    std::string text;
    for (auto _ : state) {
        // The key decides the type as well: keys 0 and 2 are only ever written as ints, 1 and 3
        // only as texts.
        const std::string& key = keys[n % 4];
        // Built before the clock starts, so that formatting the number is not counted.
        text = std::to_string(1000000 + n);
        const auto start = std::chrono::steady_clock::now();
        if (n % 2 == 0) {
            store->SetInt(key, static_cast<int32_t>(n));
        } else {
            store->SetString(key, text);
        }
        const auto end = std::chrono::steady_clock::now();
        samples.push_back(std::chrono::duration<double, std::micro>(end - start).count());
        ++n;
    }
    store.reset();
    fs::remove_all(dir);

    // The median, which a few slow writes hardly move: of 20000 samples, the one at sorted index
    // 10000.
    auto middle = samples.begin() + static_cast<std::ptrdiff_t>(samples.size() / 2);
    std::nth_element(samples.begin(), middle, samples.end());
    state.counters["us_per_write"] = samples.empty() ? 0.0 : *middle;
}
BENCHMARK(BM_StoreWrite)->Iterations(20000)->Unit(benchmark::kMicrosecond);

} // namespace
