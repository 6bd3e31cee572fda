#pragma once

#include "engine/math/SameBits.h"

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace engine {

/// Counts the changes of what the UI's layout reads that no version elsewhere tells of: the
/// values of every RectTransform (UiField), the Transform of a UI object moved, the place a
/// layout pass last wrote. A layout pass that finds the count, and everything else it
/// reads, as it left them can be skipped (see UiRaycaster::LayoutScene).
class UiChanges {
public:
    static uint64_t count() { return count_; }
    static void Note() { ++count_; }
    /// Counts the changes of what only the drawing reads: graphics' colours and settings,
    /// texts and their settings, canvas groups, nested canvases' own sorting (UiLookField,
    /// UiString). Kept apart so that a colour fading every frame never undoes the layout skip.
    static uint64_t looks() { return looks_; }
    static void NoteLook() { ++looks_; }

private:
    static inline uint64_t count_ = 1;
    static inline uint64_t looks_ = 1;
};

/// A public value that reads like its plain value and counts every change of it in
/// UiChanges; writing the value already there counts nothing (compared bit for bit, so even
/// the sign of a zero that changes counts). Members are read through `->`.
template <class T, bool kLook = false> class UiField {
    static_assert(std::is_trivially_copyable_v<T>);

public:
    UiField(T value = T{}) : value_(value) {}
    UiField(const UiField&) = default;
    UiField& operator=(const UiField& other) { return *this = other.value_; }
    UiField& operator=(const T& value) {
        if (!SameBits(value, value_)) {
            value_ = value;
            if constexpr (kLook) {
                UiChanges::NoteLook();
            } else {
                UiChanges::Note();
            }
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

/// A UiField counted in UiChanges::looks().
template <class T> using UiLookField = UiField<T, true>;

/// A string that reads like a std::string and counts every change of it in
/// UiChanges::looks(); writing the text already there counts nothing. A write reuses the
/// string's room as a plain assignment would.
class UiString {
public:
    UiString() = default;
    UiString(std::string_view value) : value_(value) {}
    UiString(const char* value) : value_(value) {}
    UiString(const std::string& value) : value_(value) {}
    UiString(const UiString&) = default;
    UiString& operator=(const UiString& other) { return *this = std::string_view(other.value_); }
    UiString& operator=(std::string_view value) {
        if (value != std::string_view(value_)) {
            value_.assign(value.data(), value.size());
            UiChanges::NoteLook();
        }
        return *this;
    }
    UiString& operator=(const std::string& value) { return *this = std::string_view(value); }
    UiString& operator=(std::string&& value) {
        if (value != value_) {
            value_ = std::move(value);
            UiChanges::NoteLook();
        }
        return *this;
    }
    UiString& operator=(const char* value) { return *this = std::string_view(value); }
    UiString& operator+=(std::string_view more) {
        if (!more.empty()) {
            value_.append(more.data(), more.size());
            UiChanges::NoteLook();
        }
        return *this;
    }
    UiString& operator+=(char c) { return *this += std::string_view(&c, 1); }
    void assign(std::string_view value) { *this = value; }
    void clear() { *this = std::string_view(); }

    operator const std::string&() const { return value_; }
    operator std::string_view() const { return value_; }
    const std::string& get() const { return value_; }
    const std::string* operator->() const { return &value_; }
    const char* c_str() const { return value_.c_str(); }
    bool empty() const { return value_.empty(); }
    std::size_t size() const { return value_.size(); }
    std::size_t length() const { return value_.size(); }
    const char* data() const { return value_.data(); }
    char operator[](std::size_t i) const { return value_[i]; }
    std::string::const_iterator begin() const { return value_.begin(); }
    std::string::const_iterator end() const { return value_.end(); }
    std::size_t find(std::string_view what, std::size_t from = 0) const { return value_.find(what, from); }
    std::size_t find(char what, std::size_t from = 0) const { return value_.find(what, from); }
    std::string substr(std::size_t from, std::size_t count = std::string::npos) const {
        return value_.substr(from, count);
    }
    friend std::ostream& operator<<(std::ostream& out, const UiString& s) { return out << s.value_; }

    friend bool operator==(const UiString& a, std::string_view b) { return std::string_view(a.value_) == b; }
    friend bool operator==(const UiString& a, const UiString& b) { return a.value_ == b.value_; }
    friend bool operator==(const UiString& a, const std::string& b) { return a.value_ == b; }
    friend bool operator==(const UiString& a, const char* b) { return std::string_view(a.value_) == b; }
    friend std::string operator+(const UiString& a, std::string_view b) {
        std::string s = a.value_;
        s.append(b.data(), b.size());
        return s;
    }
    friend std::string operator+(std::string_view a, const UiString& b) {
        std::string s(a);
        s += b.value_;
        return s;
    }

private:
    std::string value_;
};

} // namespace engine
