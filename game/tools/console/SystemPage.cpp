/*
 * Lists the machine's figures in a scrolling child region, drawing from the reading held in the
 * console's systemInfo. Missing values stay in the list, shown as unknown.
 */
#include "game/tools/console/SystemPage.h"

#include "game/tools/console/DebugerManager.h"

#include "engine/platform/SystemInfo.h"

namespace game {
namespace {

void Line(const char* caption, const std::string& value) {
    ImGui::TextWrapped("%s%s", caption, value.empty() ? "未知" : value.c_str());
}

// A negative size becomes an empty string, which Line shows as unknown; 0 still reads "0 MB".
std::string Megabytes(int64_t mb) { return mb < 0 ? "" : std::to_string(mb) + " MB"; }

} // namespace

void SystemPage::Draw(DebugerManager& m) {
    // Read when the page is shown: the figures do not change while it is open.
    if (ImGui::IsWindowAppearing() || !m.systemInfo) m.systemInfo = engine::SystemInfo::Read();
    // The line above has filled the optional by now, so it always holds a value here.
    const engine::SystemInfo& s = *m.systemInfo;
    ImGui::BeginChild("SystemView", {0, 0}, false);
    ImGui::TextUnformatted("System Information");
    Line("操作系统：", s.operatingSystem);
    Line("系统内存：", Megabytes(s.systemMemoryMB));
    Line("处理器：", s.processorType);
    Line("处理器数量：", std::to_string(s.processorCount));
    Line("显卡：", s.graphics.deviceName);
    Line("显卡类型：", s.graphics.deviceType);
    Line("显存：", Megabytes(s.graphics.memoryMB));
    Line("显卡标识：", s.graphics.deviceId);
    Line("显卡供应商：", s.graphics.vendor);
    Line("显卡供应商标识码：", s.graphics.vendorId);
    Line("设备模式：", s.deviceModel);
    Line("设备名称：", s.deviceName);
    Line("设备类型：", s.deviceType);
    Line("设备标识：", s.deviceUniqueIdentifier);
    // Must come before EndChild: ImGui reports the scroll of the current window, which is the
    // child only until then.
    m._scrollSystemView = {ImGui::GetScrollX(), ImGui::GetScrollY()};
    ImGui::EndChild();
}

} // namespace game
