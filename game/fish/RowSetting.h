#pragma once

#include "engine/core/ChangeWatch.h"

#include <cstdint>
#include <utility>

namespace game {

/// Where a background row's check tells of a change to its settings: the background's row
/// index, under the row's key. Nothing is told while no index listens.
struct RowWake {
    engine::ChangeWatch* watch = nullptr;
    uint32_t key = 0;
    void Tell() const {
        if (watch) watch->Changed(key);
    }
};

/// A setting of a background row's check, read and written like a plain field; every write
/// is told to the row's wake, so a row left out of the pass is visited again.
template <class T> class RowSetting {
public:
    RowSetting(const RowWake& wake, T value) : wake_(&wake), value_(std::move(value)) {}
    RowSetting(const RowSetting&) = delete;
    RowSetting& operator=(const RowSetting&) = delete;

    template <class U> RowSetting& operator=(U&& value) {
        value_ = std::forward<U>(value);
        wake_->Tell();
        return *this;
    }
    operator const T&() const { return value_; }
    const T& value() const { return value_; }

private:
    const RowWake* wake_;
    T value_;
};

} // namespace game
