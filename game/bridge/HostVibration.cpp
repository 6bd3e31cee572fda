/*
 * Keeps one list of listeners for the whole program, in the order they were added, and calls them
 * in turn when a vibration is played.
 */
#include "game/bridge/HostVibration.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace game {
namespace {

struct Entry {
    int id;
    HostVibration::Listener listener;
};

std::vector<Entry>& Listeners() {
    static std::vector<Entry> listeners;
    return listeners;
}

int gNextId = 0;

} // namespace

int HostVibration::Listen(Listener listener) {
    // The id is raised before it is used, so the first is 1 and 0 stays free to mean no listener.
    Listeners().push_back({++gNextId, std::move(listener)});
    return gNextId;
}

void HostVibration::Forget(int id) {
    if (id == 0) return;
    std::vector<Entry>& listeners = Listeners();
    listeners.erase(
        std::remove_if(listeners.begin(), listeners.end(), [id](const Entry& e) { return e.id == id; }),
        listeners.end());
}

void HostVibration::Play() {
    for (const Entry& entry : Listeners()) {
        // Calling an empty std::function would throw, so such an entry is passed over.
        if (entry.listener) entry.listener();
    }
}

} // namespace game
