#pragma once

namespace game {

/// Registers the template of the desktop host's overlay (`HostOverlay::kTemplateName`): the
/// simulated video, the interstitial and the phone offer in the game's look, over everything
/// the game draws.
void RegisterHostOverlay();

} // namespace game
