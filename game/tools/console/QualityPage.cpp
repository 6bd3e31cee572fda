/*
 * Shows the current graphics quality level by name and steps it down or up with two buttons, whose
 * effect appears in the text on the next draw.
 */
#include "game/tools/console/QualityPage.h"

#include "game/tools/console/DebugerManager.h"

#include "engine/render/QualitySettings.h"

#include <string>

namespace game {

void QualityPage::Draw(DebugerManager& m) {
    using engine::QualitySettings;
    const int level = QualitySettings::GetQualityLevel();
    std::string line = "图形质量：" + std::string(QualitySettings::current().name);
    // Two separate tests, not an else: with a single level, 0 is both lowest and highest, and both
    // marks are added.
    if (level == 0) line += " [最低]";
    if (level == QualitySettings::count() - 1) line += " [最高]";
    ImGui::TextUnformatted("Quality Information");
    ImGui::TextUnformatted(line.c_str());
    const float width = ImGui::GetContentRegionAvail().x;
    if (ImGui::Button("降低一级图形质量", {width, m.U(30)})) QualitySettings::DecreaseLevel();
    m.devUi()->NoteItem("quality down");
    if (ImGui::Button("提升一级图形质量", {width, m.U(30)})) QualitySettings::IncreaseLevel();
    m.devUi()->NoteItem("quality up");
}

} // namespace game
