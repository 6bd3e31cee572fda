#pragma once

#include "game/data/BoxDataC.h"

#include <vector>

namespace game {

/// The reward box's table and its flags for the coming round. The two counters it keeps
/// in the store survive restarts; the flags last one round.
class BoxData {
public:
    /// The single instance, made on first use.
    static BoxData& Instance();
    static void Reset();

    bool GetIsDouble() const { return isDouble; }
    void SetIsDouble(bool value) { isDouble = value; }
    bool GetIsCashShow() const { return isCashShow; }
    void SetIsCashShow(bool value) { isCashShow = value; }

    /// The rows of "cashinfo" in file order; row i is band i. Loaded on first use; a
    /// missing, malformed or empty table is a data error that propagates.
    const std::vector<BoxDataC>& DataList();
    /// Whether the first cash of band `index` has been drawn before; marks it drawn.
    bool isFirstGet(int index);
    /// Casts counted toward the next cash ("BSetBoxData_RemeberCashNum", default 0).
    int RemeberCashNum() const;
    void RemeberCashNum(int value);

    /// A gold hook is active for the coming round.
    bool isDouble = false;
    /// Cash has been drawn: a cash bottle goes into the water in the coming round.
    bool isCashShow = false;

private:
    std::vector<BoxDataC> dataList;
    bool loaded = false;
};

} // namespace game
