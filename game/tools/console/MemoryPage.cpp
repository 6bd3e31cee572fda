/*
 * Shows this process's memory figures and offers two buttons, one dropping cached resources and
 * the other returning free memory to the system. The figures are read once at the top of each
 * draw, before the buttons are handled, so the effect of a press can show on the next draw at the
 * earliest.
 */
#include "game/tools/console/MemoryPage.h"

#include "game/tools/console/DebugerManager.h"

#include "engine/log/Log.h"
#include "engine/platform/MemoryInfo.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"

#include <cstdio>

namespace game {
namespace {

// Integer division by a million drops the remainder, so 1999999 bytes show as 1 MB.
void Line(const char* caption, int64_t bytes) {
    ImGui::Text("%s%lld MB", caption, static_cast<long long>(bytes / 1000000));
}

} // namespace

void MemoryPage::Draw(DebugerManager& m) {
    const engine::MemoryInfo memory = engine::MemoryInfo::Read();
    ImGui::TextUnformatted("Memory Information");
    Line("总内存：", memory.totalReserved);
    Line("已占用内存：", memory.allocated);
    Line("空闲中内存：", memory.unusedReserved);
    Line("常驻内存：", memory.resident);
    Line("峰值常驻内存：", memory.peakResident);
    const float width = ImGui::GetContentRegionAvail().x;
    if (ImGui::Button("卸载未使用的资源", {width, m.U(30)})) {
        // The resource cache is cleared even when there is no current renderer.
        if (engine::Renderer* renderer = engine::Renderer::Current()) renderer->ReleaseCaches();
        engine::Resources::ClearCache();
        engine::Log::Info("Released the renderer's textures and text pictures; they load again when drawn");
    }
    m.devUi()->NoteItem("release resources");
    if (ImGui::Button("使用GC垃圾回收", {width, m.U(30)})) {
        const int64_t freed = engine::MemoryInfo::ReleaseFreeMemory();
        engine::Log::Info("Returned free memory to the system: resident size " +
                          std::to_string(freed / 1000000) + " MB smaller");
    }
    m.devUi()->NoteItem("collect");
}

} // namespace game
