#pragma once

#include "game/foundation/OptimizedComponent.h"

#include "engine/core/Object.h"

#include <string>

namespace engine {
class Button;
class Text;
} // namespace engine

namespace game {

/// The about panel of the settings: the store, social, privacy and terms pages and the
/// version label.
class About : public OptimizedComponent {
public:
    /// Binds the four buttons.
    void Awake() override;

    void OpenStore();
    void openFB();
    void openPP();
    void openTOS();

    engine::Ref<engine::Button> GP;
    engine::Ref<engine::Button> FB;
    engine::Ref<engine::Button> PP;
    engine::Ref<engine::Button> TOS;
    std::string storeUrl;
    std::string FBUrl;
    std::string PPUrl;
    std::string TOSURl;
    /// Set in the scene; never changed by code.
    engine::Ref<engine::Text> VersionTxt;

private:
    static void Open(const std::string& address);
};

} // namespace game
