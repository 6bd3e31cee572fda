#pragma once

#include <algorithm>
#include <cstddef>
#include <exception>
#include <thread>
#include <vector>

namespace artgen {

/// Calls `fn(i)` for every i in [0, count) on a few threads and returns the results in order.
/// Painting the big atlases species by species in parallel keeps the build's art step short.
/// The first exception thrown by `fn` is rethrown once every thread has finished.
template <typename Fn> auto ParallelMap(size_t count, Fn fn) -> std::vector<decltype(fn(size_t{}))> {
    using Result = decltype(fn(size_t{}));
    std::vector<Result> results(count);
    std::vector<std::exception_ptr> errors(count);
    size_t threads = std::clamp<size_t>(std::thread::hardware_concurrency(), 1, 8);
    std::vector<std::thread> pool;
    for (size_t t = 0; t < threads; ++t) {
        pool.emplace_back([&, t] {
            for (size_t i = t; i < count; i += threads) {
                try {
                    results[i] = fn(i);
                } catch (...) {
                    errors[i] = std::current_exception();
                }
            }
        });
    }
    for (std::thread& th : pool) th.join();
    for (const std::exception_ptr& e : errors) {
        if (e) std::rethrow_exception(e);
    }
    return results;
}

} // namespace artgen
