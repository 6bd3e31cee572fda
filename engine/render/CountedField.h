#pragma once

#include <cstdint>
#include <type_traits>

namespace engine {

/// A public field that reads and writes like its plain value but counts every change of that
/// value in `*Changes` (one counter shared by all the fields of a kind), so something worked
/// out from such fields (a renderer's world box) can tell it still holds without reading each
/// field again. Writing the value already there counts nothing.
template <class T, uint64_t* Changes> class CountedField {
public:
    CountedField(T value = T{}) : value_(value) {}
    CountedField(const CountedField&) = default;
    CountedField& operator=(const CountedField& other) { return *this = other.value_; }
    CountedField& operator=(T value) {
        if (value != value_) {
            value_ = value;
            ++*Changes;
        }
        return *this;
    }

    operator T() const { return value_; }
    T get() const { return value_; }
    T operator->() const
        requires std::is_pointer_v<T>
    {
        return value_;
    }

private:
    T value_;
};

} // namespace engine
