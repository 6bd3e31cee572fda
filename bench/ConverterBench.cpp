/*
 * Times the conversion of a workbook to JSON with a fresh reader at each pass, so nothing kept in
 * a reader carries over. The reader writes to a temporary folder that is deleted after the loop,
 * and a failure in any pass marks the whole benchmark as failed.
 */
#include "tools/xlsx2json/XlsxReader.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

// The designers' workbook once it ships; until then the sample saved by a spreadsheet program.
std::string BenchWorkbook() {
    fs::path shipped = fs::path(TIDEWICK_ASSETS_DIR) / "design" / "GameTables.xlsx";
    if (fs::exists(shipped)) return shipped.string();
    return (fs::path(TIDEWICK_ASSETS_DIR) / ".." / "tests" / "tools" / "xlsx2json" / "fixtures" /
            "ConverterSample.xlsx")
        .lexically_normal()
        .string();
}

void BM_ConvertWorkbook(benchmark::State& state) {
    const std::string workbook = BenchWorkbook();
    // The process id keeps two runs at the same time out of each other's folder.
    const fs::path out =
        fs::temp_directory_path() / ("tidewick-bench-xlsx2json-" + std::to_string(::getpid()));
    double totalMs = 0;
    bool failed = false;
    for (auto _ : state) {
        game::XlsxReader reader;
        reader.jsonOutputPath = out.string();
        // Messages are dropped, so printing them does not add to the time.
        reader.onMessage = [](const game::ConvertMessage&) {};
        auto start = std::chrono::steady_clock::now();
        auto dataSets = reader.Excute(workbook);
        totalMs +=
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        benchmark::DoNotOptimize(dataSets);
        failed = failed || reader.Failed();
    }
    std::error_code code;
    fs::remove_all(out, code);
    // kAvgIterations divides the total by the number of passes.
    state.counters["ms"] = benchmark::Counter(totalMs, benchmark::Counter::kAvgIterations);
    state.SetLabel(fs::path(workbook).filename().string());
    if (failed) state.SkipWithError("the workbook did not convert cleanly");
}

BENCHMARK(BM_ConvertWorkbook)->Unit(benchmark::kMillisecond);

} // namespace
