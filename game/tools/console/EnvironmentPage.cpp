/*
 * Shows the application's names and versions as wrapped text, followed by a button that saves the
 * current replay and one that quits. The page keeps no state: the application info and the
 * recorder are looked up on each draw, and the save button appears only while there is a current
 * recorder.
 */
#include "game/tools/console/EnvironmentPage.h"

#include "game/tools/console/DebugerManager.h"

#include "game/tools/replay/ReplayRecorder.h"

#include "engine/log/Log.h"
#include "engine/platform/Application.h"

namespace game {

void EnvironmentPage::Draw(DebugerManager& m) {
    const engine::ApplicationInfo& app = engine::Application::info();
    ImGui::TextUnformatted("Environment Information");
    ImGui::TextWrapped("项目名称：%s", app.productName.c_str());
    ImGui::TextWrapped("项目ID：%s", app.identifier.c_str());
    ImGui::TextWrapped("项目版本：%s", app.version.c_str());
    ImGui::TextWrapped("引擎版本：%s", app.engineVersion.c_str());
    ImGui::TextWrapped("公司名称：%s", app.companyName.c_str());
    // The run so far as a replay file, so what was seen can be handed over and played again.
    if (ReplayRecorder* recorder = ReplayRecorder::Current()) {
        // The button takes the width left in the window, and its height follows the interface
        // scale: at a scale of 2.5, 30 units make 75 pixels.
        if (ImGui::Button("保存回放", {ImGui::GetContentRegionAvail().x, m.U(30)})) {
            std::string error;
            // An empty result means failure, with the reason in error.
            if (auto path = recorder->SaveInto(recorder->folder, error)) {
                engine::Log::Info("Replay of this run (" + std::to_string(recorder->file().frames.size()) +
                                  " frames) saved to " + *path + "; play it with --replay " + *path);
            } else {
                engine::Log::Error("The replay was not saved: " + error);
            }
        }
        m.devUi()->NoteItem("save replay");
    }
    if (ImGui::Button("退出程序", {ImGui::GetContentRegionAvail().x, m.U(30)})) engine::Application::Quit();
    m.devUi()->NoteItem("quit");
}

} // namespace game
