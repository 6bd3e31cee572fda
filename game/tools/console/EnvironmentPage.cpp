#include "game/tools/console/EnvironmentPage.h"

#include "game/tools/console/DebugerManager.h"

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
    if (ImGui::Button("退出程序", {ImGui::GetContentRegionAvail().x, m.U(30)})) engine::Application::Quit();
    m.devUi()->NoteItem("quit");
}

} // namespace game
