/*
 * Shows the display's density and resolution and the game's own picture size, with a button that
 * switches full screen. The display is read once at the top, and both the text and the button work
 * from that reading.
 */
#include "game/tools/console/ScreenPage.h"

#include "game/tools/console/DebugerManager.h"

#include "engine/core/Screen.h"
#include "engine/log/Log.h"
#include "engine/platform/PlatformInfo.h"

namespace game {

void ScreenPage::Draw(DebugerManager& m) {
    engine::PlatformInfo& platform = engine::PlatformInfo::Current();
    const engine::DisplayInfo display = platform.Display();
    ImGui::TextUnformatted("Screen Information");
    // Zero or less counts as unknown here, as it does for the width below.
    if (display.dpi > 0) {
        ImGui::Text("DPI：%.0f", static_cast<double>(display.dpi));
    } else {
        ImGui::TextUnformatted("DPI：未知");
    }
    if (display.width > 0) {
        ImGui::Text("分辨率：%d x %d @ %d Hz", display.width, display.height, display.refreshRate);
    } else {
        ImGui::TextUnformatted("分辨率：未知");
    }
    ImGui::Text("游戏画面：%d x %d", engine::Screen::width, engine::Screen::height);
    if (ImGui::Button("全屏", {ImGui::GetContentRegionAvail().x, m.U(30)})) {
        std::string error;
        // Asks for the opposite of the state read above; a refusal only logs a warning.
        if (!platform.SetFullScreen(!display.fullScreen, error))
            engine::Log::Warning("Full screen cannot be switched: " + error);
    }
    m.devUi()->NoteItem("full screen");
}

} // namespace game
