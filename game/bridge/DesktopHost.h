#pragma once

#include "game/bridge/AnalysisController.h"
#include "game/bridge/HostOverlay.h"

#include "engine/core/Object.h"
#include "engine/platform/HostBridge.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
} // namespace engine

namespace game {

/// The host when the game runs on a computer: answers the game's calls and sends the
/// callbacks a phone host would. Rewarded videos play as a short simulated video over the
/// game, with a countdown and a skip button (a skipped video fails); interstitials follow
/// rounds within a cap; attribution comes from a setting; analytics go to a file; a
/// vibration is played as a `HostVibration` (the camera shakes); the phone offer shows a
/// small panel. The panels are the scene's `HostOverlay`, made the first time one is needed.
class DesktopHost : public engine::HostBridge {
public:
    struct Settings {
        /// The attribution answer.
        AnalysisController::AFStatus attribution = AnalysisController::AFStatus::Organic;
        /// When set, "getAF" answers unknown and the answer comes this many seconds later
        /// through the attribution callback.
        std::optional<float> lateAttributionSeconds;
        /// Where analytics events are appended, one JSON object a line; empty: nowhere.
        std::string eventsFile;
        /// The address given for the phone offer's icon; empty: no answer.
        std::string iconUrl;
        /// The answer to "getVersionInfo".
        std::string versionInfo = "1.0.0_desktop";
        /// Real seconds of a video's loading and of the video itself.
        float loadSeconds = 0.6f;
        float videoSeconds = 5.0f;
        /// Interstitials: none in the first rounds, then at most one per gap; closable after a while.
        int freeRounds = 3;
        float interstitialGapSeconds = 90.0f;
        float interstitialCloseSeconds = 5.0f;
        /// No interstitial within this many real seconds after a rewarded video has ended
        /// (watched, skipped or given up), as the game's own cool-down after a video.
        float videoCoolDownSeconds = 60.0f;
    };
    /// Store key of the rounds the host has seen ended.
    static constexpr const char* kRoundsKey = "DesktopHost_Rounds";

    explicit DesktopHost(Settings settings);
    ~DesktopHost() override;

    std::optional<std::string> Call(std::string_view method,
                                    const std::vector<engine::HostArg>& args) override;
    void Tick(float realSeconds) override;

    /// A video is loading or playing.
    bool videoRunning() const { return video_ != Video::None; }
    /// Real seconds left of the playing video.
    float videoRemaining() const { return videoTimer_; }
    /// The player skips the playing video (it fails).
    void SkipVideo();
    bool interstitialShowing() const { return interstitialShowing_; }
    /// Interstitials shown in this run.
    int interstitialsShown() const { return interstitialsShown_; }
    /// The player closes the interstitial; refused before it may be closed.
    bool CloseInterstitial();
    /// The phone panel is up.
    bool phonePanelShowing() const;

protected:
    /// Writes one analytics event (a JSON object) where this host keeps them: the events file.
    virtual void AppendEvent(const std::string& line);
    /// Runs the vibration of an Android pattern (delay, then on and off spans, in ms): here
    /// played to the `HostVibration` listeners (a short shake of the camera).
    virtual void Vibrate(const std::vector<std::int64_t>& pattern);

private:
    enum class Video { None, Loading, Playing };

    void ShowRewardedVideo();
    /// The video shown or loading is over, however it ended.
    void EndVideo();
    void ShowInterstitial();
    void ShowPhonePanel(int depth);
    void Send(const char* method, std::string text = {});
    /// Makes the scene's overlay (its template) when it is missing, and answers its buttons.
    void EnsureOverlays();
    void SetShown(engine::GameObject* object, bool shown);
    void RefreshVideoCount();
    void RefreshCloseCount();

    Settings settings_;
    double clock_ = 0;
    Video video_ = Video::None;
    float videoTimer_ = 0;
    int shownCount_ = -1;
    bool interstitialShowing_ = false;
    float interstitialTimer_ = 0;
    double lastInterstitial_ = -1e9;
    double lastVideoEnd_ = -1e9;
    int interstitialsShown_ = 0;
    int closeCount_ = -1;
    std::optional<float> attributionDue_;

    /// The overlay in the running scene; empty before the first need and once its scene has gone.
    engine::Ref<HostOverlay> overlay_;
};

} // namespace game
