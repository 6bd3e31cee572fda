#pragma once

#include <cstdlib>
#include <string_view>

namespace gametest {

/// Tests that run the game itself as a child process lean on no other test, so the runs in
/// shuffled orders (scripts/test-orders) leave them out: TIDEWICK_GAME_PROCESS_TESTS=0.
inline bool GameProcessTestsOff() {
    const char* v = std::getenv("TIDEWICK_GAME_PROCESS_TESTS");
    return v && std::string_view(v) == "0";
}

} // namespace gametest

/// Skips the test when the runs leave out the tests that run the game itself.
#define TIDEWICK_SKIP_WITHOUT_GAME_PROCESS()                                                                 \
    if (gametest::GameProcessTestsOff()) GTEST_SKIP() << "runs of the game are left to ctest here"
