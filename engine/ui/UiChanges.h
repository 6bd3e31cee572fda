#pragma once

#include <cstdint>
#include <cstring>
#include <type_traits>

namespace engine {

/// Counts the changes of what the UI's layout reads that no version elsewhere tells of: the
/// values of every RectTransform (UiField), the Transform of a UI object moved, the place a
/// layout pass last wrote. A layout pass that finds the count, and everything else it
/// reads, as it left them can be skipped (see UiRaycaster::LayoutScene).
class UiChanges {
public:
    static uint64_t count() { return count_; }
    static void Note() { ++count_; }

private:
    static inline uint64_t count_ = 1;
};

/// A public value that reads like its plain value and counts every change of it in
/// UiChanges; writing the value already there counts nothing (compared bit for bit, so even
/// the sign of a zero that changes counts). Members are read through `->`.
template <class T> class UiField {
    static_assert(std::is_trivially_copyable_v<T>);

public:
    UiField(T value = T{}) : value_(value) {}
    UiField(const UiField&) = default;
    UiField& operator=(const UiField& other) { return *this = other.value_; }
    UiField& operator=(const T& value) {
        if (std::memcmp(&value, &value_, sizeof(T)) != 0) {
            value_ = value;
            UiChanges::Note();
        }
        return *this;
    }
    template <class U> UiField& operator+=(const U& d) { return *this = value_ + d; }
    template <class U> UiField& operator-=(const U& d) { return *this = value_ - d; }

    operator const T&() const { return value_; }
    const T& get() const { return value_; }
    const T* operator->() const { return &value_; }

private:
    T value_;
};

} // namespace engine
