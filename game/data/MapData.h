#pragma once

namespace game {

/// The highest unlocked map (stored under "MapData_Index") and the map being played
/// (kept for the run only). Maps are numbered 0 to `max`.
class MapData {
public:
    /// The last map index.
    static constexpr int max = 3;

    /// The highest unlocked map, loaded from the store on first read (default 0).
    static int Index();
    /// Stores a new highest unlocked map, limited to 0 .. max.
    static void Index(int value);
    /// The map being played; the first read of a run takes `Index()`.
    static int GetIndex();
    /// Switches the map being played, limited to 0 .. max; nothing is stored.
    static void SetIndex(int value);

    /// Forgets both indices, as at a new start of the game.
    static void Reset();

private:
    static int Clamp(int value);
    static void Remember();

    static inline int index = -1;
    static inline int tempIndex = -1;
};

} // namespace game
