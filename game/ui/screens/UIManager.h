#pragma once

#include "game/foundation/OptimizedComponent.h"

#include "engine/core/Object.h"

namespace game {

/// The main screen: shows and hides it and the in-round display.
class UIManager : public OptimizedComponent {
public:
    static UIManager* Instance() { return instance_.get(); }
    void Awake() override;

    void MainUI(bool show);
    void GamingUI(bool show);
    void RefreshDisplay();

private:
    static inline engine::Ref<UIManager> instance_;
};

} // namespace game
