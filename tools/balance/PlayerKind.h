#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace balance {

/// How one kind of player plays: the knobs of the balance bot.
struct PlayerKind {
    /// Name used in the CSV and the report ("skilled", "weak", "videos", or "custom").
    std::string name = "skilled";
    /// Fastest sideways move of the hook the player manages, metres per second.
    float steerSpeed = 6;
    /// Taps on the fight button per second during a boss fight.
    float tapRate = 6;
    /// Takes every rewarded video offered (payouts, boxes, offline coins, energy), or none.
    bool watchVideos = false;
    /// Length of the break when the energy runs out, minutes (the game is closed meanwhile).
    float breakMinutes = 90;
    /// Seconds a rewarded video lasts before it reports completion.
    float videoSeconds = 30;
    /// Seconds between two taps on the menus and dialogs (a person reading the screen).
    float reactionSeconds = 0.4f;
};

/// The three kinds the balance report compares: a skilled player on plain rewards, a weak
/// one (slow steering), and a skilled one who watches every video.
PlayerKind Skilled();
PlayerKind Weak();
PlayerKind VideoWatcher();
/// The named kind, or nothing for an unknown name.
std::optional<PlayerKind> KindNamed(std::string_view name);
/// The names KindNamed knows, in report order.
std::vector<std::string> KindNames();

} // namespace balance
