#pragma once

#include "game/tools/console/DebugType.h"
#include "game/tools/console/DebugerStruct.h"
#include "game/tools/console/LogData.h"

#include "engine/core/Component.h"
#include "engine/devui/DevUi.h"
#include "engine/log/Log.h"
#include "engine/math/Vector2.h"
#include "engine/platform/SystemInfo.h"
#include "engine/render/Color.h"
#include "engine/render/Rect.h"

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace game {

/// The developer console: a small draggable window showing the frame rate, which expands
/// into pages for the captured log, the player's money and levels, memory, system, screen,
/// quality and application information and the debug switches. Only test builds have it (a
/// version text with "99" after its first character); elsewhere it removes itself when made
/// and costs nothing.
///
/// Sizes are in interface units, scaled as a whole by DefaultWindowScale x screen width / 1080.
class DebugerManager : public engine::Component, public engine::DevUiDrawer {
public:
    /// The version text enables the console: "99" at a position after its first character.
    static bool VersionAllowsDebugging(std::string_view version);

    /// The console is enabled (decided when it is made, from the application's version).
    bool AllowDebugging = false;
    /// Interface scale at a screen width of 1080 pixels.
    static inline float DefaultWindowScale = 2.5f;

    DebugType _debugType = DebugType::Data;
    std::vector<LogData> _logInformations;
    int _currentLogIndex = -1;
    int _infoLogCount = 0;
    int _warningLogCount = 0;
    int _errorLogCount = 0;
    int _fatalLogCount = 0;
    bool _showInfoLog = true;
    bool _showWarningLog = true;
    bool _showErrorLog = true;
    bool _showFatalLog = true;
    bool _expansion = false;
    engine::Rect _windowRect{0, 0, 100, 60};
    int _fps = 0;
    engine::Color _fpsColor = engine::Color::white();
    int _frameNumber = 0;
    float _lastShowFPSTime = 0;
    std::string coinCount;
    std::string cashCount;
    std::string depthLevel;
    std::string fishLevel;
    std::string offlineLevel;
    engine::Vector2 _scrollLogView{};
    engine::Vector2 _scrollCurrentLogView{};
    engine::Vector2 _scrollSystemView{};
    engine::Vector2 _scrollDataView{};

    /// The debug page's switches, in order (set by the scene).
    std::vector<DebugerStruct> DebugerBoolList;
    /// The system page's figures, read when the page is shown.
    std::optional<engine::SystemInfo> systemInfo;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnDevUi() override;

    /// The interface scale now (DefaultWindowScale x screen width / 1080).
    static float WindowScale();
    /// Interface units in pixels at the scale now.
    float U(float units) const { return units * scale_; }
    /// The developer interface the console draws with (nullptr when disabled).
    engine::DevUi* devUi() const { return devUi_.get(); }

    /// Adds one log line as the log stream delivers it (the console subscribes to the stream).
    void CaptureLog(engine::LogLevel level, std::string_view message, const engine::StackTrace* trace);
    /// Empties the list, zeroes the counts and turns the frame-rate text white again.
    void ClearLogs();
    /// Expands (filling the data page's fields) or collapses the window.
    void SetExpansion(bool expanded);
    /// Fills the data page's fields with the current balances and levels.
    void FillDataFields();

    /// Every character the console's own texts use, so its font has them all.
    static std::string_view CaptionCharacters();

private:
    void TakePendingLogs();
    void FollowScale();
    void DrawWindow();
    void DrawExpanded();
    bool PageButton(const char* caption, DebugType type, float width);
    bool FpsButton(float width, float height);

    std::unique_ptr<engine::DevUi> devUi_;
    int logSubscription_ = 0;
    float scale_ = 1;
    bool placeWindow_ = true;
    // Lines from other threads wait here until the frame loop takes them.
    struct Pending {
        engine::LogLevel level;
        std::string message;
        engine::StackTrace trace;
    };
    std::thread::id frameThread_;
    std::mutex pendingMutex_;
    std::vector<Pending> pending_;
};

} // namespace game
