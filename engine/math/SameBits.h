#pragma once

#include <cstddef>
#include <cstring>

namespace engine {

/// `a` and `b` hold the same bytes. Unlike ==, a zero's sign counts and a NaN equals itself:
/// the test for a kept result whose inputs must be bit for bit what they were.
template <class T> bool SameBits(const T& a, const T& b) { return std::memcmp(&a, &b, sizeof(T)) == 0; }

/// The same for `n` bytes from `a` and `b` (a run of values of a length known only at run time).
inline bool SameBits(const void* a, const void* b, std::size_t n) { return std::memcmp(a, b, n) == 0; }

} // namespace engine
