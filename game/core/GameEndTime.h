#pragma once

namespace game {

/// Measures the playing time of a cast for the end-of-round analytics event. Only the
/// minutes and seconds of the local clock take part, so a cast over the top of the hour
/// reports a negative time.
class GameEndTime {
public:
    /// Seconds within the hour at the start and at the end of the cast.
    static inline int startTime = 0;
    static inline int endTime = 0;

    static void StartGame();
    /// Sends "tidewick_RB_game_end" with the play time.
    static void EndGame();
    static void Reset();

private:
    static int SecondsInHour();
};

} // namespace game
