#pragma once

namespace game {

/// Which tutorials have been shown. Each flag reads the store on every access (key named
/// as the property, true when not 0) and reads true on a store written by an earlier
/// version of the game, which therefore never shows a tutorial. Getter `X()`, setter `X(value)`.
class GuideData {
public:
    /// The "start game" tutorial has been shown.
    static bool IsGuidedStartGame();
    static void IsGuidedStartGame(bool value);
    /// The "catch fish" tutorial has been shown.
    static bool IsGuidedCatchFish();
    static void IsGuidedCatchFish(bool value);
    /// The "clear fish" tutorial has been shown.
    static bool IsGuidedClearFish();
    static void IsGuidedClearFish(bool value);
    /// The "unlock fish" tutorial has been shown.
    static bool IsGuidedUnlockFish();
    static void IsGuidedUnlockFish(bool value);
    /// The "upgrade length" tutorial has been shown.
    static bool IsGuidedUpgradeLength();
    static void IsGuidedUpgradeLength(bool value);
    /// The "upgrade strength" tutorial has been shown.
    static bool IsGuidedUpgradeStrength();
    static void IsGuidedUpgradeStrength(bool value);
    /// The "upgrade earning" tutorial has been shown.
    static bool IsGuidedUpgradeEarning();
    static void IsGuidedUpgradeEarning(bool value);
    /// The "catch bottle" tutorial has been shown.
    static bool IsGuidedCatchBottle();
    static void IsGuidedCatchBottle(bool value);
    /// The "open bottle" tutorial has been shown.
    static bool IsGuidedOpenBottle();
    static void IsGuidedOpenBottle(bool value);
    /// The "collect cash" tutorial has been shown.
    static bool IsGuidedCollectCash();
    static void IsGuidedCollectCash(bool value);
    /// The "click cash" tutorial has been shown.
    static bool IsGuidedClickCash();
    static void IsGuidedClickCash(bool value);
    /// The "click paypal" tutorial has been shown.
    static bool IsGuidedClickPaypal();
    static void IsGuidedClickPaypal(bool value);
    /// The "rate us" tutorial has been shown.
    static bool IsGuidedRateUs();
    static void IsGuidedRateUs(bool value);

    /// Nothing is held in memory; present so every progress holder can be reset alike.
    static void Reset() {}

private:
    static bool Read(const char* key);
    static void Write(const char* key, bool value);
};

} // namespace game
