/*
 * Shows either the ad button or the loading marker by video readiness, and drops readiness reports
 * while the first-time hint runs.
 */
#include "game/ui/dialogs/VideoDialog.h"

namespace game {

void VideoDialog::isReady(bool ready) {
    if (guiding) return;
    ShowAdButton(ready);
}

void VideoDialog::ShowAdButton(bool ready) {
    if (engine::GameObject* ad = adButton.get()) ad->SetActive(ready);
    if (engine::GameObject* loading = loadingVideoGo.get()) loading->SetActive(!ready);
}

} // namespace game
