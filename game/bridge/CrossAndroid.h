#pragma once

#include "game/foundation/OptimizedComponent.h"

#include "engine/core/Input.h"

#include <string>

namespace game {

/// The native host's end of the bridge: receives the host's callbacks.
class CrossAndroid : public OptimizedComponent, public engine::IMessageReceiver {
public:
    void OnHostMessage(const std::string& method, const std::string& text) override;
};

} // namespace game
