/*
 * Plays the part of the native host on the desktop: it answers the game's calls, simulates ads
 * with timers and draws them over the game. Call either returns text at once or changes state, and
 * Tick moves that state on in real seconds. Outcomes go back through Send as messages to the
 * CrossAndroid object. A video goes from None to Loading to Playing and back to None, and
 * interstitials are held back while one runs. The overlays are built on first need, and the
 * simulation keeps its timing even when there is no scene to draw them in.
 */
#include "game/bridge/DesktopHost.h"

#include "game/bridge/CrossAndroid.h"
#include "game/hook/HookCamera.h"
#include "game/scene/UiParts.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/render/Color.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <utility>

namespace game {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;

// The host's overlays lie over everything the game draws.
constexpr int kHostCanvasOrder = 300;
const Color kShade{0, 0, 0, 0.85f};
const Color kPanel{0.95f, 0.95f, 0.97f, 1};
const Color kInk{0.13f, 0.2f, 0.36f, 1};           // dark words on the light panel
const Color kInkOutline{0.03f, 0.08f, 0.2f, 0.9f}; // around white words

// Fills the whole parent and takes taps, so nothing beneath it can be pressed while it shows.
GameObject* Shade(std::string_view name, Transform* parent) {
    engine::RectTransform* rect = ui_parts::Rect(name, parent, {0.5f, 0.5f}, {0, 0});
    rect->Stretch();
    engine::Image* image = rect->gameObject()->AddComponent<engine::Image>();
    image->color = kShade;
    image->raycastTarget = true;
    return rect->gameObject();
}

engine::Button* LabelledButton(std::string_view name, Transform* parent, Vector2 position,
                               std::string_view words, const char* face = "btn_blue") {
    const engine::Sprite* art = ui_parts::Sprite("UI", face);
    engine::Button* button = ui_parts::PressButton(name, parent, {0.5f, 0.5f}, {340, 130}, position, art);
    // Without the artwork the button gets a plain blue so that it stays visible under its white
    // words.
    if (!art) button->GetComponent<engine::Image>()->color = Color{0.3f, 0.5f, 0.9f, 1};
    engine::Text* text = ui_parts::Label("Text", &button->gameObject()->transform(), {0.5f, 0.5f}, {320, 110},
                                         {0, 4}, 44, words);
    text->color = Color::white();
    text->outline.enabled = true;
    text->outline.color = kInkOutline;
    return button;
}

// Reads one argument without converting it: the stored type must match exactly. For a balance call
// holding an int and a float, Arg<int> at index 1 is empty, as is any index past the end; callers
// supply their own default.
template <class T> std::optional<T> Arg(const std::vector<engine::HostArg>& args, std::size_t i) {
    if (i >= args.size()) return std::nullopt;
    if (const T* value = std::get_if<T>(&args[i])) return *value;
    return std::nullopt;
}

} // namespace

DesktopHost::DesktopHost(Settings settings) : settings_(std::move(settings)) {}

DesktopHost::~DesktopHost() {
    // Uninstalls only itself, so a host installed in its place stays connected.
    if (engine::HostBridge::Current() == this) engine::HostBridge::Install(nullptr);
}

void DesktopHost::Send(const char* method, std::string text) {
    Post(CrossAndroid::kReceiverName, method, std::move(text));
}

// Only getVersionInfo and getAF return text. The other calls return nothing, and whatever they
// lead to reaches the game later as messages.
std::optional<std::string> DesktopHost::Call(std::string_view method,
                                             const std::vector<engine::HostArg>& args) {
    if (method == "getVersionInfo") return settings_.versionInfo;
    if (method == "getAF") {
        // Imitates an attribution service that answers late: -1 now, which leaves the game's
        // status as it is, and the configured value from Tick once the delay has passed. Another
        // getAF starts the delay again.
        if (settings_.lateAttributionSeconds) {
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
        // A video counts as ready whenever none is loading or playing.
        Send("RewardVideoIsReady", video_ == Video::None ? "true" : "false");
    } else if (method == "showInterstitial") {
        ShowInterstitial();
    } else if (method == "LogEvent") {
        nlohmann::ordered_json line;
        line["t"] = clock_;
        line["event"] = Arg<std::string>(args, 0).value_or("");
        const std::string params = Arg<std::string>(args, 1).value_or("");
        // Parses without exceptions. An object text is embedded as JSON, while text that does not
        // parse, including the empty text of an event without parameters, is written as a plain
        // string.
        nlohmann::ordered_json parsed = nlohmann::ordered_json::parse(params, nullptr, false);
        line["params"] = parsed.is_discarded() ? nlohmann::ordered_json(params) : parsed;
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
        // Without a configured address no callback is sent at all.
        if (!settings_.iconUrl.empty()) Send("GetUrlForIconCallBack", settings_.iconUrl);
    } else if (method == "startVibrator") {
        Vibrate(Arg<std::vector<std::int64_t>>(args, 0).value_or(std::vector<std::int64_t>{}));
    } else {
        engine::Log::Warning("DesktopHost: unknown call " + std::string(method));
    }
    return std::nullopt;
}

// Advances everything that depends on time. The clock moves first because EndVideo and the
// interstitial rules compare against it.
void DesktopHost::Tick(float realSeconds) {
    clock_ += realSeconds;
    if (attributionDue_) {
        *attributionDue_ -= realSeconds;
        if (*attributionDue_ <= 0) {
            // Cleared before sending, so one getAF leads to a single late answer.
            attributionDue_.reset();
            Send("OnAppsFlyerReturnStatus", std::to_string(static_cast<int32_t>(settings_.attribution)));
        }
    }
    if (video_ == Video::Loading) {
        videoTimer_ -= realSeconds;
        // The playing time starts in full and overshoot from loading is not carried over. The else
        // branch keeps this same tick from also being taken off the playing time.
        if (videoTimer_ <= 0) {
            video_ = Video::Playing;
            videoTimer_ = settings_.videoSeconds;
            // No count on screen is ever -1 here, so the first refresh is sure to write the text.
            shownCount_ = -1;
            Send("HideLoadingRewardVideoWindow");
            Send("RewardVideoIsReadyCall");
            EnsureOverlays();
            SetShown(videoPanel_, true);
        }
    } else if (video_ == Video::Playing) {
        videoTimer_ -= realSeconds;
        if (videoTimer_ <= 0) {
            // The video is ended before the message goes out, so a handler that asks for another
            // video finds the state None and is not refused.
            EndVideo();
            Send("WatchRewardVideoComplete");
        }
    }
    // Tested again after the changes above: a video that has just started shows its count in this
    // tick, and one that has just ended is left alone.
    if (video_ == Video::Playing) RefreshVideoCount();
    if (interstitialShowing_) {
        interstitialTimer_ += realSeconds;
        RefreshCloseCount();
    }
}

void DesktopHost::ShowRewardedVideo() {
    // One video at a time; a request during loading or playing is dropped without a message.
    if (video_ != Video::None) return;
    video_ = Video::Loading;
    videoTimer_ = settings_.loadSeconds;
    Send("ShowLoadingRewardVideoWindow");
}

// Ends the video in either phase and reports failure, so a skipped video does not count as
// watched.
void DesktopHost::SkipVideo() {
    if (video_ == Video::None) return;
    EndVideo();
    Send("WatchRewardVideoFail");
}

// Sends nothing, because the outcome is the caller's choice: complete from Tick, fail from
// SkipVideo, silence when the game cancels. The end time is noted in all three cases, so even a
// cancelled video delays the next interstitial.
void DesktopHost::EndVideo() {
    video_ = Video::None;
    videoTimer_ = 0;
    lastVideoEnd_ = clock_;
    SetShown(videoPanel_, false);
}

void DesktopHost::ShowInterstitial() {
    // Each call counts as a round, also when no ad follows, and the count is stored across runs.
    // With freeRounds at 2, the first and second calls show nothing and the third is the first
    // that may.
    const int rounds = engine::Store::GetInt(kRoundsKey, 0) + 1;
    engine::Store::SetInt(kRoundsKey, rounds);
    if (rounds <= settings_.freeRounds) return;
    // The rules from here on refuse before lastInterstitial_ is written, so a refused request does
    // not push the next ad further away.
    if (interstitialShowing_ || video_ != Video::None) return;
    if (clock_ - lastVideoEnd_ < settings_.videoCoolDownSeconds) return;
    if (clock_ - lastInterstitial_ < settings_.interstitialGapSeconds) return;
    lastInterstitial_ = clock_;
    interstitialShowing_ = true;
    interstitialTimer_ = 0;
    // An impossible count makes the refresh below write the text and lock the button even if the
    // last ad ended on the same number.
    closeCount_ = -1;
    ++interstitialsShown_;
    EnsureOverlays();
    SetShown(adPanel_, true);
    RefreshCloseCount();
}

// Repeats the time check that also governs the button, so a call from elsewhere cannot close the
// ad early. The result tells whether it closed.
bool DesktopHost::CloseInterstitial() {
    if (!interstitialShowing_ || interstitialTimer_ < settings_.interstitialCloseSeconds) return false;
    interstitialShowing_ = false;
    SetShown(adPanel_, false);
    return true;
}

bool DesktopHost::phonePanelShowing() const {
    // root_ is tested before the panel, since the panels belong to it and may be used only while
    // it exists.
    return root_.get() && phonePanel_ && phonePanel_->activeSelf();
}

void DesktopHost::ShowPhonePanel(int depth) {
    EnsureOverlays();
    if (phoneText_) phoneText_->text = "For anglers reaching " + std::to_string(depth) + " m";
    SetShown(phonePanel_, true);
}

// The pattern's lengths are ignored; every vibration becomes the same camera shake, or nothing
// when the scene has no hook camera.
void DesktopHost::Vibrate(const std::vector<std::int64_t>&) {
    if (engine::Scene* scene = engine::Scene::Active())
        if (HookCamera* camera = scene->FindObjectOfType<HookCamera>()) camera->Shake();
}

void DesktopHost::AppendEvent(const std::string& line) {
    // An empty file name turns the event log off.
    if (settings_.eventsFile.empty()) return;
    // The file is opened for each event and closed on return, so earlier lines are already in it
    // if the game stops abruptly. A failed open leaves the stream in a failed state, which the
    // check after the write also catches.
    std::ofstream out(settings_.eventsFile, std::ios::app);
    out << line << '\n';
    if (!out) engine::Log::Warning("DesktopHost: cannot write analytics to " + settings_.eventsFile);
}

// Without a root the request is ignored, which lets the timers run on where nothing can be drawn.
void DesktopHost::SetShown(GameObject* object, bool shown) {
    if (root_.get() && object) object->SetActive(shown);
}

void DesktopHost::RefreshVideoCount() {
    // Rounded up, so 4.2 seconds left reads 5 and the count reaches 0 only when the time is used
    // up.
    const int count = static_cast<int>(std::ceil(videoTimer_));
    // The text changes only when the whole number does. Leaving before the number is remembered
    // means a count that could not be drawn is tried again on the next tick.
    if (count == shownCount_ || !root_.get() || !videoText_) return;
    shownCount_ = count;
    videoText_->text = "Video ad\n" + std::to_string(count);
}

void DesktopHost::RefreshCloseCount() {
    const float left = settings_.interstitialCloseSeconds - interstitialTimer_;
    // With 5 seconds required and 1.5 passed, 3.5 are left and the text says 4. Zero is reached
    // exactly when CloseInterstitial begins to accept, so the button unlocks at the same moment.
    const int count = left > 0 ? static_cast<int>(std::ceil(left)) : 0;
    if (count == closeCount_ || !root_.get()) return;
    closeCount_ = count;
    if (adText_)
        adText_->text = count > 0 ? "Advertisement\nclose in " + std::to_string(count) : "Advertisement";
    if (adClose_) adClose_->interactable = count == 0;
}

// Builds the overlays once and leaves them hidden. When root_ no longer gives an object, the next
// need builds a new set in the scene that is then active; without a scene nothing is built and a
// later call tries again.
void DesktopHost::EnsureOverlays() {
    if (root_.get()) return;
    engine::Scene* scene = engine::Scene::Active();
    if (!scene) return;
    GameObject* root = scene->CreateObject("DesktopHost");
    root->AddComponent<engine::Canvas>()->sortingOrder = kHostCanvasOrder;
    root_ = root;
    Transform* canvas = &root->transform();

    videoPanel_ = Shade("hostVideo", canvas);
    videoText_ = ui_parts::Label("Text", &videoPanel_->transform(), {0.5f, 0.5f}, {800, 300}, {0, 120}, 72,
                                 "Video ad");
    // Skipping goes through SkipVideo, so the game is told of the failure and not merely left with
    // a hidden panel.
    LabelledButton("btnSkip", &videoPanel_->transform(), {0, -200}, "Skip")->onClick.AddListener([this] {
        SkipVideo();
    });
    videoPanel_->SetActive(false);

    adPanel_ = Shade("hostInterstitial", canvas);
    adText_ = ui_parts::Label("Text", &adPanel_->transform(), {0.5f, 0.5f}, {800, 300}, {0, 120}, 64,
                              "Advertisement");
    adClose_ = LabelledButton("btnCloseAd", &adPanel_->transform(), {0, -200}, "Close");
    // The refusal result can be ignored here, as the ad then simply stays up.
    adClose_->onClick.AddListener([this] { CloseInterstitial(); });
    adPanel_->SetActive(false);

    // The phone offer looks like the game's dialogs: a panel with its title band, the phone,
    // the offer's words and two buttons.
    const Vector2 panelSize{820, 720};
    const engine::Sprite* panelArt = ui_parts::Sprite("UI", "panel_header");
    // Over a shade that takes every tap, as the host's own windows do.
    phonePanel_ = Shade("hostPhone", canvas);
    phonePanel_->GetComponent<engine::Image>()->color = Color{0, 0, 0, 0.6f};
    Transform* phone = &phonePanel_->transform();
    // Without the artwork the panel is drawn in a light colour, on which the dark offer text stays
    // readable.
    engine::Image* panel = ui_parts::Picture("panel", phone, {0.5f, 0.5f}, panelSize, {0, 0}, panelArt,
                                             panelArt ? Color::white() : kPanel);
    panel->type = engine::Image::Type::Sliced;
    panel->raycastTarget = true;
    // The title sits 70 units below the panel's top edge: 720 / 2 - 70 gives 290 above the centre.
    engine::Text* title = ui_parts::Label("title", phone, {0.5f, 0.5f}, {600, 84}, {0, panelSize.y / 2 - 70},
                                          56, "Phone offer");
    title->color = Color::white();
    title->outline.enabled = true;
    title->outline.color = kInkOutline;
    ui_parts::Picture("phone", phone, {0.5f, 0.5f}, {170, 170}, {0, 110}, ui_parts::Sprite("Icons", "phone"));
    // Starts without words, because ShowPhonePanel fills in the depth before each showing.
    phoneText_ = ui_parts::Label("Text", phone, {0.5f, 0.5f}, {720, 120}, {0, -40}, 44);
    phoneText_->color = kInk;
    LabelledButton("btnLuck", phone, {-180, -230}, "Try luck", "btn_green")->onClick.AddListener([this] {
        // The host's lucky draw: a gold hook for the next cast.
        Send("OnLuckCallBack", "goldhook_1");
        SetShown(phonePanel_, false);
    });
    // Closing sends nothing, so the game learns of this panel only through the lucky draw.
    LabelledButton("btnClosePhone", phone, {180, -230}, "Close", "btn_red")->onClick.AddListener([this] {
        SetShown(phonePanel_, false);
    });
    phonePanel_->SetActive(false);
}

} // namespace game
