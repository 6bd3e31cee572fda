#pragma once

namespace game {

/// Which tutorials have been shown. Each flag reads the store on every access (key named
/// as the property, true when not 0) and reads true on a store written by an earlier
/// version of the game, which therefore never shows a tutorial. Getter `X()`, setter `X(value)`.
class GuideData {
public:
    /// The start-of-game tutorial has been shown; the other twelve flags follow the same rule.
    static bool IsGuidedStartGame();
    static void IsGuidedStartGame(bool value);
    static bool IsGuidedCatchFish();
    static void IsGuidedCatchFish(bool value);
    static bool IsGuidedClearFish();
    static void IsGuidedClearFish(bool value);
    static bool IsGuidedUnlockFish();
    static void IsGuidedUnlockFish(bool value);
    static bool IsGuidedUpgradeLength();
    static void IsGuidedUpgradeLength(bool value);
    static bool IsGuidedUpgradeStrength();
    static void IsGuidedUpgradeStrength(bool value);
    static bool IsGuidedUpgradeEarning();
    static void IsGuidedUpgradeEarning(bool value);
    static bool IsGuidedCatchBottle();
    static void IsGuidedCatchBottle(bool value);
    static bool IsGuidedOpenBottle();
    static void IsGuidedOpenBottle(bool value);
    static bool IsGuidedCollectCash();
    static void IsGuidedCollectCash(bool value);
    static bool IsGuidedClickCash();
    static void IsGuidedClickCash(bool value);
    static bool IsGuidedClickPaypal();
    static void IsGuidedClickPaypal(bool value);
    static bool IsGuidedRateUs();
    static void IsGuidedRateUs(bool value);

    /// Nothing is held in memory; present so every progress holder can be reset alike.
    static void Reset() {}

private:
    static bool Read(const char* key);
    static void Write(const char* key, bool value);
};

} // namespace game
