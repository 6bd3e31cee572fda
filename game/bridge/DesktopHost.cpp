/*
 * Plays the host activity on a desktop: it answers the game's calls by name and imitates ads,
 * attribution and the phone offer with timers and an overlay. Call answers getVersionInfo and
 * getAF directly; other replies go back as messages through Send, addressed to the CrossAndroid
 * receiver. Tick must run regularly with real seconds, since it moves a video from loading to
 * playing to its end, releases a delayed attribution and updates the countdown texts. Videos and
 * interstitials share one clock, which spaces an interstitial from the last video and the last
 * interstitial.
 */
#include "game/bridge/DesktopHost.h"

#include "game/bridge/CrossAndroid.h"
#include "game/bridge/HostOverlay.h"
#include "game/bridge/HostVibration.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/log/Log.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <utility>

namespace game {
namespace {

// The type must be exactly the one the caller stored, with no conversion between number types; a
// missing index or another type gives an empty result, which the callers replace with a default.
template <class T> std::optional<T> Arg(const std::vector<engine::HostArg>& args, std::size_t i) {
    if (i >= args.size()) return std::nullopt;
    if (const T* value = std::get_if<T>(&args[i])) return *value;
    return std::nullopt;
}

} // namespace

DesktopHost::DesktopHost(Settings settings) : settings_(std::move(settings)) {}

DesktopHost::~DesktopHost() {
    // Uninstalls only itself: a host installed in its place stays.
    if (engine::HostBridge::Current() == this) engine::HostBridge::Install(nullptr);
}

void DesktopHost::Send(const char* method, std::string text) {
    Post(CrossAndroid::kReceiverName, method, std::move(text));
}

std::optional<std::string> DesktopHost::Call(std::string_view method,
                                             const std::vector<engine::HostArg>& args) {
    if (method == "getVersionInfo") return settings_.versionInfo;
    if (method == "getAF") {
        if (settings_.lateAttributionSeconds) {
            // Each getAF call restarts the delay. With 5 seconds set, the game gets "-1" now, and
            // Tick sends the configured status once 5 seconds have been counted down.
            attributionDue_ = *settings_.lateAttributionSeconds;
            return std::string("-1");
        }
        return std::to_string(static_cast<int32_t>(settings_.attribution));
    }
    if (method == "showRewardedVideo") {
        ShowRewardedVideo();
    } else if (method == "hideLoadingRewardVideoWindow" || method == "rewardVideoCancel") {
        // The game gave up waiting: the video is dropped without an outcome.
        if (video_ != Video::None) EndVideo();
    } else if (method == "rewardVideoIsReady") {
        Send("RewardVideoIsReady", video_ == Video::None ? "true" : "false");
    } else if (method == "showInterstitial") {
        ShowInterstitial();
    } else if (method == "LogEvent") {
        nlohmann::ordered_json line;
        line["t"] = clock_;
        line["event"] = Arg<std::string>(args, 0).value_or("");
        const std::string params = Arg<std::string>(args, 1).value_or("");
        // Exceptions are turned off, so text that is not JSON comes back as discarded and is
        // stored as a plain string, while {"a":"1"} is nested as an object.
        nlohmann::ordered_json parsed = nlohmann::ordered_json::parse(params, nullptr, false);
        line["params"] = parsed.is_discarded() ? nlohmann::ordered_json(params) : parsed;
        // Invalid UTF-8 in a name or parameter is replaced here; with the default handler dump
        // would throw.
        AppendEvent(line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
    } else if (method == "LogEvetnForTrackLuckBalance") {
        nlohmann::ordered_json line;
        line["t"] = clock_;
        line["event"] = "LogEvetnForTrackLuckBalance";
        line["j"] = Arg<int>(args, 0).value_or(0);
        line["balance"] = Arg<float>(args, 1).value_or(0);
        AppendEvent(line.dump());
    } else if (method == "GetKilnPostInt") {
        ShowPhonePanel(Arg<int>(args, 0).value_or(0));
    } else if (method == "GetUrlForIcon") {
        if (!settings_.iconUrl.empty()) Send("GetUrlForIconCallBack", settings_.iconUrl);
    } else if (method == "startVibrator") {
        Vibrate(Arg<std::vector<std::int64_t>>(args, 0).value_or(std::vector<std::int64_t>{}));
    } else {
        engine::Log::Warning("DesktopHost: unknown call " + std::string(method));
    }
    return std::nullopt;
}

void DesktopHost::Tick(float realSeconds) {
    clock_ += realSeconds;
    if (attributionDue_) {
        *attributionDue_ -= realSeconds;
        if (*attributionDue_ <= 0) {
            attributionDue_.reset();
            Send("OnAppsFlyerReturnStatus", std::to_string(static_cast<int32_t>(settings_.attribution)));
        }
    }
    // The else branch keeps one tick from counting down two phases: time beyond the end of loading
    // is dropped, so playing starts with its full length.
    if (video_ == Video::Loading) {
        videoTimer_ -= realSeconds;
        if (videoTimer_ <= 0) {
            video_ = Video::Playing;
            videoTimer_ = settings_.videoSeconds;
            // -1 matches no real countdown, so the next refresh writes the text even if the number
            // equals the last one shown.
            shownCount_ = -1;
            Send("HideLoadingRewardVideoWindow");
            Send("RewardVideoIsReadyCall");
            EnsureOverlays();
            if (overlay_.get()) SetShown(overlay_->videoPanel, true);
        }
    } else if (video_ == Video::Playing) {
        videoTimer_ -= realSeconds;
        if (videoTimer_ <= 0) {
            // The state is cleared before the message, so a new video requested in response is not
            // refused by ShowRewardedVideo.
            EndVideo();
            Send("WatchRewardVideoComplete");
        }
    }
    if (video_ == Video::Playing) RefreshVideoCount();
    if (interstitialShowing_) {
        interstitialTimer_ += realSeconds;
        RefreshCloseCount();
    }
}

void DesktopHost::ShowRewardedVideo() {
    if (video_ != Video::None) return;
    video_ = Video::Loading;
    videoTimer_ = settings_.loadSeconds;
    Send("ShowLoadingRewardVideoWindow");
}

// Works while loading as well as while playing, and reports a failure, unlike the game's own
// cancel calls, which end the video silently.
void DesktopHost::SkipVideo() {
    if (video_ == Video::None) return;
    EndVideo();
    Send("WatchRewardVideoFail");
}

void DesktopHost::EndVideo() {
    video_ = Video::None;
    videoTimer_ = 0;
    // Skipped and dropped videos count too, so they also hold back the next interstitial.
    lastVideoEnd_ = clock_;
    if (overlay_.get()) SetShown(overlay_->videoPanel, false);
}

void DesktopHost::ShowInterstitial() {
    // Each request counts as a round and is stored before the checks, even when nothing is shown.
    // With freeRounds at 2, the first two requests show nothing and the third goes on to the
    // checks below.
    const int rounds = engine::Store::GetInt(kRoundsKey, 0) + 1;
    engine::Store::SetInt(kRoundsKey, rounds);
    if (rounds <= settings_.freeRounds) return;
    if (interstitialShowing_ || video_ != Video::None) return;
    if (clock_ - lastVideoEnd_ < settings_.videoCoolDownSeconds) return;
    if (clock_ - lastInterstitial_ < settings_.interstitialGapSeconds) return;
    lastInterstitial_ = clock_;
    interstitialShowing_ = true;
    interstitialTimer_ = 0;
    closeCount_ = -1;
    ++interstitialsShown_;
    EnsureOverlays();
    if (overlay_.get()) SetShown(overlay_->adPanel, true);
    RefreshCloseCount();
}

bool DesktopHost::CloseInterstitial() {
    if (!interstitialShowing_ || interstitialTimer_ < settings_.interstitialCloseSeconds) return false;
    interstitialShowing_ = false;
    if (overlay_.get()) SetShown(overlay_->adPanel, false);
    return true;
}

bool DesktopHost::phonePanelShowing() const {
    return overlay_.get() && overlay_->phonePanel && overlay_->phonePanel->activeSelf();
}

void DesktopHost::ShowPhonePanel(int depth) {
    EnsureOverlays();
    HostOverlay* overlay = overlay_.get();
    if (!overlay) return;
    if (overlay->phoneText) overlay->phoneText->text = "For anglers reaching " + std::to_string(depth) + " m";
    SetShown(overlay->phonePanel, true);
}

void DesktopHost::Vibrate(const std::vector<std::int64_t>&) { HostVibration::Play(); }

void DesktopHost::AppendEvent(const std::string& line) {
    if (settings_.eventsFile.empty()) return;
    std::ofstream out(settings_.eventsFile, std::ios::app);
    out << line << '\n';
    if (!out) engine::Log::Warning("DesktopHost: cannot write analytics to " + settings_.eventsFile);
}

void DesktopHost::SetShown(engine::GameObject* object, bool shown) {
    if (overlay_.get() && object) object->SetActive(shown);
}

void DesktopHost::RefreshVideoCount() {
    // Rounding up shows 3 for 2.3 seconds left, and the text is rewritten only when that whole
    // number changes.
    const int count = static_cast<int>(std::ceil(videoTimer_));
    if (count == shownCount_ || !overlay_.get() || !overlay_->videoText) return;
    shownCount_ = count;
    overlay_->videoText->text = "Video ad\n" + std::to_string(count);
}

void DesktopHost::RefreshCloseCount() {
    // With 5 seconds to wait and 1.2 passed, 3.8 are left and the text says 4; at 5 passed the
    // count is 0 and the button unlocks, the same limit that CloseInterstitial checks.
    const float left = settings_.interstitialCloseSeconds - interstitialTimer_;
    const int count = left > 0 ? static_cast<int>(std::ceil(left)) : 0;
    HostOverlay* overlay = overlay_.get();
    if (count == closeCount_ || !overlay) return;
    closeCount_ = count;
    if (overlay->adText)
        overlay->adText->text =
            count > 0 ? "Advertisement\nclose in " + std::to_string(count) : "Advertisement";
    if (overlay->adClose) overlay->adClose->interactable = count == 0;
}

void DesktopHost::EnsureOverlays() {
    // Returns while an overlay is held, so each one gets its listeners once. They capture this
    // host, which must therefore outlive the overlay's buttons.
    if (overlay_.get() || !engine::Scene::Active()) return;
    // The scene builds the overlay in the game's look; a scene without it gets none.
    if (!engine::Templates::Has(HostOverlay::kTemplateName)) return;
    engine::GameObject* root = engine::Templates::Instantiate(HostOverlay::kTemplateName);
    HostOverlay* overlay = root ? root->GetComponent<HostOverlay>() : nullptr;
    if (!overlay) return;
    overlay_ = overlay;
    if (overlay->videoSkip) overlay->videoSkip->onClick.AddListener([this] { SkipVideo(); });
    if (overlay->adClose) overlay->adClose->onClick.AddListener([this] { CloseInterstitial(); });
    if (overlay->phoneLuck)
        overlay->phoneLuck->onClick.AddListener([this] {
            // The host's lucky draw: a gold hook for the next cast.
            Send("OnLuckCallBack", "goldhook_1");
            if (overlay_.get()) SetShown(overlay_->phonePanel, false);
        });
    if (overlay->phoneClose)
        overlay->phoneClose->onClick.AddListener([this] {
            if (overlay_.get()) SetShown(overlay_->phonePanel, false);
        });
}

} // namespace game
