/*
 * Builds each preset by changing single fields of a default PlayerKind, which is itself the
 * skilled player, and finds them by exact name.
 */
#include "tools/balance/PlayerKind.h"

namespace balance {

PlayerKind Skilled() { return PlayerKind{}; }

PlayerKind Weak() {
    PlayerKind k;
    k.name = "weak";
    k.steerSpeed = 2;
    return k;
}

PlayerKind VideoWatcher() {
    PlayerKind k;
    k.name = "videos";
    k.watchVideos = true;
    return k;
}

std::optional<PlayerKind> KindNamed(std::string_view name) {
    for (PlayerKind k : {Skilled(), Weak(), VideoWatcher()})
        if (k.name == name) return k;
    return std::nullopt;
}

// Kept by hand in step with the list in KindNamed.
std::vector<std::string> KindNames() { return {"skilled", "weak", "videos"}; }

} // namespace balance
