#pragma once

namespace game {

/// The reward box's table and its flags for the coming round.
class BoxData {
public:
    static BoxData& Instance();
    static void Reset();

    bool GetIsDouble() const { return isDouble; }
    void SetIsDouble(bool value) { isDouble = value; }
    bool GetIsCashShow() const { return isCashShow; }
    void SetIsCashShow(bool value) { isCashShow = value; }

    /// A gold hook is active for the coming round.
    bool isDouble = false;
    /// Cash has been drawn: a cash bottle goes into the water in the coming round.
    bool isCashShow = false;
};

} // namespace game
