#pragma once

#include "engine/core/Component.h"

namespace engine {
class Button;
class GameObject;
class Text;
} // namespace engine

namespace game {

/// The desktop host's windows over the game: the simulated video, the interstitial and the
/// phone offer. The scene builds them in the game's look from the template `kTemplateName`,
/// this component on their canvas; the host shows and hides the panels, writes their words
/// and answers their buttons, and draws nothing itself. The parts are the component's
/// object's children and go with it.
class HostOverlay : public engine::Component {
public:
    /// The template that makes the overlay's canvas in the active scene, with every panel hidden.
    static constexpr const char* kTemplateName = "HostOverlay";

    /// The playing video: its words with the seconds left, and the skip button.
    engine::GameObject* videoPanel = nullptr;
    engine::Text* videoText = nullptr;
    engine::Button* videoSkip = nullptr;
    /// The interstitial: its words with the seconds until it may be closed, and the close button.
    engine::GameObject* adPanel = nullptr;
    engine::Text* adText = nullptr;
    engine::Button* adClose = nullptr;
    /// The phone offer: its words, its lucky draw and its close button.
    engine::GameObject* phonePanel = nullptr;
    engine::Text* phoneText = nullptr;
    engine::Button* phoneLuck = nullptr;
    engine::Button* phoneClose = nullptr;
};

} // namespace game
