/*
 * Runs the developer console: it gathers log lines, measures the frame rate and draws a window
 * that is either a small FPS button or the full set of pages. Awake decides from the version
 * whether the console exists at all and creates the DevUi, Start subscribes to the log, Update
 * takes queued lines and follows the screen's size, and OnDevUi draws. Log lines from other
 * threads wait in a locked queue, so the entries, counts and colours are touched only on the frame
 * thread. The window's rectangle is kept in unscaled units and multiplied by the scale when drawn.
 */
#include "game/tools/console/DebugerManager.h"

#include "game/data/SkillData.h"
#include "game/economy/MoneyData.h"
#include "game/foundation/Debuger.h"
#include "game/tools/console/ConsolePage.h"
#include "game/tools/console/DataPage.h"
#include "game/tools/console/DebugPage.h"
#include "game/tools/console/EnvironmentPage.h"
#include "game/tools/console/MemoryPage.h"
#include "game/tools/console/QualityPage.h"
#include "game/tools/console/ScreenPage.h"
#include "game/tools/console/SystemPage.h"

#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/DateTime.h"
#include "engine/resources/Resources.h"

#include <cmath>
#include <cstdio>

namespace game {
namespace {

// These sizes are in units at scale 1; the font size is multiplied in FollowScale and the row
// height through U.
constexpr float kFontUnits = 13;
constexpr float kRowHeight = 30;
constexpr const char* kSystemCjkFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

ImVec4 ToImGui(const engine::Color& c) { return {c.r, c.g, c.b, c.a}; }

// The font among the game's resources is preferred; the system path is returned without checking
// that it exists.
std::string CjkFontPath() {
    if (auto path = engine::Resources::Resolve("Fonts/wqy-microhei", {".ttc"})) return *path;
    return kSystemCjkFont;
}

// The interface's look at scale 1: a 20-unit title strip (13-unit text), tight padding so
// the collapsed window holds its 80 x 30 button.
ImGuiStyle BaseStyle() {
    ImGuiStyle style;
    ImGui::StyleColorsDark(&style);
    style.WindowPadding = {10, 5};
    style.FramePadding = {4, 3.5f};
    style.ItemSpacing = {4, 4};
    style.WindowRounding = 4;
    style.FrameRounding = 3;
    style.ScrollbarSize = 14;
    style.WindowTitleAlign = {0.5f, 0.5f};
    style.Colors[ImGuiCol_WindowBg].w = 0.92f;
    return style;
}

} // namespace

bool DebugerManager::VersionAllowsDebugging(std::string_view version) {
    return Debuger::VersionEnablesDebugging(version);
}

// Follows the screen's width alone: 1080 pixels give DefaultWindowScale itself, 540 half of it.
float DebugerManager::WindowScale() {
    return DefaultWindowScale * static_cast<float>(engine::Screen::width) / 1080.0f;
}

void DebugerManager::Awake() {
    AllowDebugging = VersionAllowsDebugging(engine::Application::info().version);
    Debuger::EnableLog = AllowDebugging;
    if (!AllowDebugging) {
        // From here on devUi_ stays null, which is why the other callbacks test AllowDebugging
        // before they use it.
        engine::GameObject::Destroy(gameObject());
        return;
    }
    // Must be set before Start subscribes, because CaptureLog compares each caller's thread with
    // it.
    frameThread_ = std::this_thread::get_id();
    devUi_ = std::make_unique<engine::DevUi>();
    devUi_->Attach(gameObject()->scene());
    devUi_->Add(this);
    FollowScale();
}

void DebugerManager::Start() {
    if (!AllowDebugging) return;
    // The callback holds this, so the subscription must not outlast the component; OnDestroy ends
    // it.
    logSubscription_ = engine::Log::Subscribe(
        [this](const engine::LogRecord& r) { CaptureLog(r.level, r.text, r.stackTrace); }, true);
}

void DebugerManager::OnDestroy() {
    // Zero stands for no subscription, as when debugging is off and Start returned early.
    if (logSubscription_) engine::Log::Unsubscribe(logSubscription_);
    logSubscription_ = 0;
    devUi_.reset();
}

// On the frame thread an entry is stored at once. On another thread it is only queued, with its
// own copies of the text and trace, because the view and pointer belong to the caller.
void DebugerManager::CaptureLog(engine::LogLevel level, std::string_view message,
                                const engine::StackTrace* trace) {
    if (std::this_thread::get_id() != frameThread_) {
        std::lock_guard lock(pendingMutex_);
        pending_.push_back({level, std::string(message), trace ? *trace : engine::StackTrace{}});
        return;
    }
    LogData entry;
    // The time is that of storing, so a queued line carries the time of the Update that took it.
    entry.time = engine::Clock::LocalNow().Format("HH:mm:ss");
    switch (level) {
    // The seven-letter type names are not the engine's levels: Assertion becomes "Fatal", and
    // Error and Exception are both counted as "Error".
    case engine::LogLevel::Assertion:
        entry.type = "Fatal";
        ++_fatalLogCount;
        break;
    case engine::LogLevel::Warning:
        entry.type = "Warning";
        ++_warningLogCount;
        break;
    case engine::LogLevel::Info:
        entry.type = "Info";
        ++_infoLogCount;
        break;
    case engine::LogLevel::Error:
    case engine::LogLevel::Exception:
        entry.type = "Error";
        ++_errorLogCount;
        break;
    }
    entry.message = message;
    if (trace) entry.trace = *trace;
    _logInformations.push_back(std::move(entry));
    // Fatal entries change no colour; errors outrank warnings.
    if (_warningLogCount > 0) _fpsColor = engine::Color::yellow();
    // Tested after the warnings, so red replaces yellow when both counts are above zero.
    if (_errorLogCount > 0) _fpsColor = engine::Color::red();
}

void DebugerManager::TakePendingLogs() {
    // The queue is swapped out under the lock and worked through after it is released, so other
    // threads wait only for the swap.
    std::vector<Pending> taken;
    {
        std::lock_guard lock(pendingMutex_);
        if (pending_.empty()) return;
        taken.swap(pending_);
    }
    // This runs on the frame thread, so CaptureLog stores the lines instead of queueing them
    // again. An empty trace goes back to being no trace.
    for (Pending& p : taken) CaptureLog(p.level, p.message, p.trace.empty() ? nullptr : &p.trace);
}

// The choice is dropped too, since its index would point into an emptied list. Lines still in the
// queue are not touched and appear with the next Update.
void DebugerManager::ClearLogs() {
    _logInformations.clear();
    _currentLogIndex = -1;
    _infoLogCount = _warningLogCount = _errorLogCount = _fatalLogCount = 0;
    _fpsColor = engine::Color::white();
}

void DebugerManager::Update() {
    if (!AllowDebugging) return;
    TakePendingLogs();
    ++_frameNumber;
    const float now = engine::Time::realtimeSinceStartup();
    // The figure is an average over at least one second, cut to a whole number: 90 frames in 1.5 s
    // show as 60.
    if (now - _lastShowFPSTime >= 1.0f) {
        _fps = static_cast<int>(static_cast<float>(_frameNumber) / (now - _lastShowFPSTime));
        _frameNumber = 0;
        _lastShowFPSTime = now;
    }
    FollowScale();
}

// Called on each Update but does its work only when the scale changed or no font has been set yet.
void DebugerManager::FollowScale() {
    const float scale = WindowScale();
    if (scale == scale_ && devUi_->fontGeneration() > 0) return;
    scale_ = scale;
    // Rounded to whole pixels: at scale 1.5 the 13 units make 19.5 and become 20.
    devUi_->SetFont(CjkFontPath(), 0, std::round(kFontUnits * scale), CaptionCharacters());
    // The style and IO calls act on the current ImGui context, so this DevUi's own is made current
    // for them and the one before is put back.
    ImGuiContext* previous = ImGui::GetCurrentContext();
    ImGui::SetCurrentContext(devUi_->context());
    ImGuiStyle& style = ImGui::GetStyle();
    // ScaleAllSizes multiplies the sizes in place, so the style starts afresh from scale 1 each
    // time; otherwise successive scales would pile up.
    style = BaseStyle();
    style.ScaleAllSizes(scale);
    ImGui::GetIO().ConfigWindowsMoveFromTitleBarOnly = true;
    if (previous) ImGui::SetCurrentContext(previous);
    // The window's place is stored in units, so a new scale gives it new pixel coordinates.
    placeWindow_ = true;
}

// Runs when the window is expanded and not on each frame, so a value being typed is not
// overwritten. Without MoneyData the two money fields are left blank.
void DebugerManager::FillDataFields() {
    MoneyData* money = MoneyData::Instance();
    coinCount = money ? std::to_string(money->GetMoney()) : "";
    char cash[32];
    std::snprintf(cash, sizeof cash, "%.2f", money ? static_cast<double>(money->GetGoldMoney()) : 0.0);
    cashCount = money ? cash : "";
    const SkillData& skills = SkillData::Instance();
    depthLevel = std::to_string(skills.GetDeeplevel());
    fishLevel = std::to_string(skills.GetFishlevel());
    offlineLevel = std::to_string(skills.GetOfflinelevel());
}

void DebugerManager::SetExpansion(bool expanded) {
    _expansion = expanded;
    if (expanded) {
        _windowRect.width = 360;
        _windowRect.height = 600;
        FillDataFields();
    } else {
        _windowRect.width = 100;
        _windowRect.height = 60;
    }
    // Asks DrawWindow to set the position again, which it first pulls back if the larger window
    // would leave the screen.
    placeWindow_ = true;
}

void DebugerManager::OnDevUi() {
    if (!AllowDebugging) return;
    DrawWindow();
}

bool DebugerManager::FpsButton(float width, float height) {
    char label[32];
    // The ### part keeps the button's identity fixed while the figure in front of it changes.
    std::snprintf(label, sizeof label, "FPS:%d###fps", _fps);
    // A dark face, so the white, yellow or red figure reads clearly.
    ImGui::PushStyleColor(ImGuiCol_Text, ToImGui(_fpsColor));
    ImGui::PushStyleColor(ImGuiCol_Button, ImVec4(0.1f, 0.1f, 0.12f, 1));
    ImGui::PushStyleColor(ImGuiCol_ButtonHovered, ImVec4(0.2f, 0.2f, 0.24f, 1));
    const bool pressed = ImGui::Button(label, {width, height});
    ImGui::PopStyleColor(3);
    devUi_->NoteItem("FPS");
    return pressed;
}

void DebugerManager::DrawWindow() {
    // Keep the whole window on the screen, also after the screen shrank.
    const float maxX = std::max(0.0f, static_cast<float>(engine::Screen::width) / scale_ - _windowRect.width);
    // The limit never goes below zero, so that clamp gets its bounds in order even when the window
    // is larger than the screen.
    const float maxY =
        std::max(0.0f, static_cast<float>(engine::Screen::height) / scale_ - _windowRect.height);
    // With 1080 pixels at scale 2 the screen is 540 units wide, so the expanded 360 units allow x
    // up to 180; a window at 300 is moved to 180.
    if (_windowRect.x < 0 || _windowRect.y < 0 || _windowRect.x > maxX || _windowRect.y > maxY) {
        _windowRect.x = std::clamp(_windowRect.x, 0.0f, maxX);
        _windowRect.y = std::clamp(_windowRect.y, 0.0f, maxY);
        placeWindow_ = true;
    }
    // The position is imposed only on request, since doing so each frame would undo the user's
    // dragging. The size is set every time because the window cannot be resized by hand.
    if (placeWindow_) ImGui::SetNextWindowPos({U(_windowRect.x), U(_windowRect.y)});
    ImGui::SetNextWindowSize({U(_windowRect.width), U(_windowRect.height)});
    placeWindow_ = false;
    const ImGuiWindowFlags flags = ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse |
                                   ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoScrollWithMouse |
                                   ImGuiWindowFlags_NoSavedSettings;
    // Begin may return false when nothing of the window shows, but End is owed in either case.
    if (ImGui::Begin("DEBUGGER", nullptr, flags)) {
        if (_expansion) {
            DrawExpanded();
        } else if (FpsButton(U(80), U(kRowHeight))) {
            SetExpansion(true);
        }
    }
    // Dragging the title strip moves the window; remember where it went.
    const ImVec2 pos = ImGui::GetWindowPos();
    // Turned back from pixels into units, the reverse of U, so that the place survives a change of
    // scale.
    _windowRect.x = pos.x / scale_;
    _windowRect.y = pos.y / scale_;
    ImGui::End();
}

bool DebugerManager::PageButton(const char* caption, DebugType type, float width) {
    // Read before the press is handled, so the highlight moves to a newly chosen page on the next
    // frame.
    const bool shown = _debugType == type;
    ImGui::PushStyleColor(ImGuiCol_Text, shown ? ImVec4(1, 1, 1, 1) : ImVec4(0.72f, 0.72f, 0.72f, 1));
    ImGui::PushStyleColor(ImGuiCol_Button,
                          shown ? ImVec4(0.26f, 0.59f, 0.98f, 0.85f) : ImVec4(0.26f, 0.59f, 0.98f, 0.3f));
    const bool pressed = ImGui::Button(caption, {width, U(kRowHeight)});
    ImGui::PopStyleColor(2);
    devUi_->NoteItem(caption);
    if (pressed) _debugType = type;
    return pressed;
}

void DebugerManager::DrawExpanded() {
    const float spacing = ImGui::GetStyle().ItemSpacing.x;
    const float full = ImGui::GetContentRegionAvail().x;
    const float half = (full - spacing) / 2;
    // The return skips the page buttons and the page for the rest of this frame, as the window has
    // just been told to shrink.
    if (FpsButton(half, U(kRowHeight))) {
        SetExpansion(false);
        return;
    }
    ImGui::SameLine();
    // Together with the FPS button the half-width buttons fill four rows of two; the last button
    // takes a full row of its own.
    PageButton("数据", DebugType::Data, half);
    PageButton("输出", DebugType::Console, half);
    ImGui::SameLine();
    PageButton("内存", DebugType::Memory, half);
    PageButton("系统", DebugType::System, half);
    ImGui::SameLine();
    PageButton("屏幕", DebugType::Screen, half);
    PageButton("画质", DebugType::Quality, half);
    ImGui::SameLine();
    PageButton("环境", DebugType::Environment, half);
    PageButton("调试", DebugType::Debug, full);
    ImGui::Separator();
    // Comes after the buttons, so a page chosen in this frame is drawn in this frame.
    switch (_debugType) {
    case DebugType::Console:
        ConsolePage::Draw(*this);
        break;
    case DebugType::Data:
        DataPage::Draw(*this);
        break;
    case DebugType::Memory:
        MemoryPage::Draw(*this);
        break;
    case DebugType::System:
        SystemPage::Draw(*this);
        break;
    case DebugType::Screen:
        ScreenPage::Draw(*this);
        break;
    case DebugType::Quality:
        QualityPage::Draw(*this);
        break;
    case DebugType::Environment:
        EnvironmentPage::Draw(*this);
        break;
    case DebugType::Debug:
        DebugPage::Draw(*this);
        break;
    }
}

// Passed to SetFont along with the font. When a page gets a new Chinese caption, its characters
// belong in this list as well.
std::string_view DebugerManager::CaptionCharacters() {
    return "数据输出内存系统屏幕画质环境调试修改金币数现金深度等级容量离线总已占用空闲中常驻峰值"
           "卸载未使用的资源垃圾回收操作处理器显卡类型标识供应商码设备模式名称分辨率全屏图形质量"
           "最低高降一级提升项目版本引擎公司退出程序渲染完毕保存回放：:[]";
}

} // namespace game
