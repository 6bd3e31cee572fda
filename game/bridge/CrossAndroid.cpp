/*
 * Carries calls from the game to the installed host bridge and turns the host's named text
 * messages back into calls on game objects. Outgoing calls pass through CheckInited, which
 * connects on demand, so callers need no setup and a call without a host is skipped. Incoming
 * messages enter at OnHostMessage, which picks a handler by name; the handlers parse the text
 * where it matters and forward to the ad, attribution, gold hook or icon code. The connection and
 * the readiness listener are static, shared by the static calls and the component that receives
 * messages.
 */
#include "game/bridge/CrossAndroid.h"

#include "game/bridge/ADLoading.h"
#include "game/bridge/AdController.h"
#include "game/bridge/AnalysisController.h"
#include "game/bridge/GoldHookReceiver.h"
#include "game/bridge/HostText.h"
#include "game/bridge/IIsViedoReady.h"
#include "game/bridge/PostAndGetIcon.h"
#include "game/data/BoxData.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/log/LogExcerpt.h"
#include "engine/platform/HostBridge.h"

#include <sstream>
#include <string>
#include <vector>

namespace game {
namespace {

// Calls without arguments share one empty list.
const std::vector<engine::HostArg> kNoArgs;

const char* StatusName(int32_t status) {
    switch (static_cast<AnalysisController::AFStatus>(status)) {
    case AnalysisController::AFStatus::Organic:
        return "Organic";
    case AnalysisController::AFStatus::NonOrganic:
        return "NonOrganic";
    default:
        return "Unknow";
    }
}

// An empty result means either that no host is connected or that the host gave no answer; the
// callers here ignore it.
std::optional<std::string> CallHost(std::string_view method, const std::vector<engine::HostArg>& args) {
    if (!CrossAndroid::CheckInited()) return std::nullopt;
    return CrossAndroid::activity->Call(method, args);
}

// Only logs: a handler must still return by itself after calling this, or it would go on to use an
// empty optional.
void MalformedCallback(std::string_view method, const std::string& text, std::string_view expected) {
    engine::Log::Error(std::string(method) + ": \"" + engine::LogExcerpt(text) + "\" is not " +
                       std::string(expected) + "; the callback is ignored");
}

} // namespace

void CrossAndroid::Awake() {
    // The rename comes first because the host addresses its messages to this name, whatever the
    // object was called in the scene.
    gameObject()->SetName(kReceiverName);
    CheckInited();
    GetVersionInfo();
}

// A failed lookup leaves inited false, so the next call tries again and a host installed later is
// picked up.
bool CrossAndroid::CheckInited() {
    // The activity is the installed bridge; one installed in its place (a new run of the
    // game in the same process) is looked up again rather than called through a stale handle.
    if (!inited || activity != engine::HostBridge::Current()) Init();
    const bool canInvoke = activity != nullptr;
    engine::Log::Info(canInvoke ? "CanInvoke is :True" : "CanInvoke is :False");
    return canInvoke;
}

void CrossAndroid::Init() {
    // On this engine the host activity is the installed host bridge.
    engine::HostBridge* found = engine::HostBridge::Current();
    if (!found) {
        inited = false;
        activity = nullptr;
        engine::Log::Error("CrossAndroid init: host activity " + activityClassName + "." + activityField +
                           " not found (check the activity name setting)");
        return;
    }
    // The connection is recorded before the bridge object is made: the new component's Awake calls
    // CheckInited, which would enter Init again if these were still unset.
    activity = found;
    inited = true;
    engine::Scene* scene = engine::Scene::Active();
    // A receiver already in the scene is reused, so messages sent to the name do not find two.
    if (scene && !scene->FindObjectOfType<CrossAndroid>()) {
        if (engine::GameObject* holder = engine::GameObject::Create(kReceiverName))
            holder->AddComponent<CrossAndroid>();
    }
}

void CrossAndroid::Reset() {
    inited = false;
    activity = nullptr;
    thisIsReadyI = nullptr;
}

void CrossAndroid::GetVersionInfo() {
    if (!CheckInited()) {
        engine::Log::Info("CheckInited ==== false");
        return;
    }
    engine::Log::Info("CheckInited ==== true");
    std::optional<std::string> version = activity->Call("getVersionInfo", kNoArgs);
    // The host's version travels as parts joined by "_"; nothing in the game uses them yet.
    std::vector<std::string> parts;
    if (version) {
        std::istringstream in(*version);
        for (std::string part; std::getline(in, part, '_');) parts.push_back(part);
    }
}

void CrossAndroid::ShowInterstitial() { CallHost("showInterstitial", kNoArgs); }

void CrossAndroid::ShowRewardedVideo(int32_t placement) {
    engine::Log::Info("ShowRewardedVideo");
    CallHost("showRewardedVideo", {placement});
}

void CrossAndroid::HideLoadingRewardVideoWindow() {
    engine::Log::Info("ReqHideLoadingRewardVideoWindow");
    CallHost("hideLoadingRewardVideoWindow", kNoArgs);
}

void CrossAndroid::RewardVideoIsReady(IIsViedoReady* listener) {
    if (!CheckInited()) return;
    activity->Call("rewardVideoIsReady", kNoArgs);
    thisIsReadyI = listener;
}

void CrossAndroid::RewardVideoCancel() {
    if (!CheckInited()) return;
    std::ostringstream listener;
    listener << static_cast<const void*>(thisIsReadyI);
    engine::Log::Info("rewardVideoCancel ====== " + (thisIsReadyI ? listener.str() : std::string("null")));
    activity->Call("rewardVideoCancel", kNoArgs);
}

int32_t CrossAndroid::GetAF() {
    if (!CheckInited()) {
        engine::Log::Info("CheckInited ==== false");
        return static_cast<int32_t>(AnalysisController::AFStatus::Unknow);
    }
    std::optional<std::string> answer = activity->Call("getAF", kNoArgs);
    // Starts from the status the game already holds, so an answer other than 1 returns it
    // unchanged: with Organic held, "-1" yields Organic and "1" yields NonOrganic.
    int32_t status = static_cast<int32_t>(AnalysisController::AfStatus());
    std::optional<int> value = answer ? host_text::ParseInt(*answer) : std::nullopt;
    // A missing answer is logged like an unreadable one, as empty text; the empty value then fails
    // the comparison with 1 below, and the held status stands.
    if (!value)
        engine::Log::Error("getAF: \"" + engine::LogExcerpt(answer.value_or("")) + "\" is not an integer");
    // The host can only promote a player through this call, never demote one.
    if (value == 1) status = static_cast<int32_t>(AnalysisController::AFStatus::NonOrganic);
    engine::Log::Warning(std::string("GetAF Function Start And Value == ") + StatusName(status));
    return status;
}

void CrossAndroid::LogEvent(std::string_view name, std::string_view parameters) {
    CallHost("LogEvent", {std::string(name), std::string(parameters)});
}

void CrossAndroid::LogEvetnForTrackLuckBalance(int32_t j, float balance) {
    CallHost("LogEvetnForTrackLuckBalance", {j, balance});
}

void CrossAndroid::PostInt(int32_t depth) {
    engine::Log::Info("PostKilnPostInt === " + std::to_string(depth));
    CallHost("GetKilnPostInt", {depth});
}

void CrossAndroid::GetUrlForIcon() {
    engine::Log::Info("PostUrlForIcon === ");
    CallHost("GetUrlForIcon", kNoArgs);
}

void CrossAndroid::StartVibrator(int64_t delayMs, int64_t durationMs) {
    if (!CheckInited()) return;
    // Kept between calls: a vibration at every catch should not allocate.
    static std::vector<engine::HostArg> args{std::vector<int64_t>(2), int32_t{-1}};
    // The two slots are overwritten in place: the first argument has held a two-element vector
    // since its initialisation, so the get and both indexes are valid. A delay of 20 and a
    // duration of 50 send {20, 50} followed by -1.
    auto& pattern = std::get<std::vector<int64_t>>(args[0]);
    pattern[0] = delayMs;
    pattern[1] = durationMs;
    activity->Call("startVibrator", args);
}

// The name must match a table entry exactly, including case; an unknown one is logged and dropped,
// so a new callback needs both a handler and a row in the table.
void CrossAndroid::OnHostMessage(const std::string& method, const std::string& text) {
    using Callback = void (CrossAndroid::*)(const std::string&);
    struct Entry {
        std::string_view name;
        // The pointer type also selects the right RewardVideoIsReady: the member that takes text,
        // not the static query that takes a listener.
        Callback callback;
    };
    static constexpr Entry kCallbacks[] = {
        {"WatchRewardVideoComplete", &CrossAndroid::WatchRewardVideoComplete},
        {"WatchRewardVideoFail", &CrossAndroid::WatchRewardVideoFail},
        {"ShowLoadingRewardVideoWindow", &CrossAndroid::ShowLoadingRewardVideoWindow},
        {"HideLoadingRewardVideoWindow", &CrossAndroid::HideLoadingRewardVideoWindow},
        {"RewardVideoIsReady", &CrossAndroid::RewardVideoIsReady},
        {"RewardVideoIsReadyCall", &CrossAndroid::RewardVideoIsReadyCall},
        {"OnAppsFlyerReturnStatus", &CrossAndroid::OnAppsFlyerReturnStatus},
        {"OnLuckCallBack", &CrossAndroid::OnLuckCallBack},
        {"GetUrlForIconCallBack", &CrossAndroid::GetUrlForIconCallBack},
    };
    for (const Entry& e : kCallbacks) {
        if (e.name == method) {
            (this->*e.callback)(text);
            return;
        }
    }
    engine::Log::Warning("CrossAndroid: unknown host callback " + engine::LogExcerpt(method));
}

void CrossAndroid::WatchRewardVideoComplete(const std::string&) {
    engine::Log::Info("WatchRewardVideoComplete");
    AdController::ShowRewardedVideoCallBack();
}

void CrossAndroid::WatchRewardVideoFail(const std::string&) { AdController::ShowRewardedVideoFail(); }

void CrossAndroid::ShowLoadingRewardVideoWindow(const std::string&) {
    if (ADLoading* loading = ADLoading::Instance()) loading->ShowLoading();
}

void CrossAndroid::HideLoadingRewardVideoWindow(const std::string&) {
    if (ADLoading* loading = ADLoading::Instance()) loading->HiddenLoading();
}

void CrossAndroid::RewardVideoIsReady(const std::string& text) {
    std::optional<bool> ready = host_text::ParseBool(text);
    if (!ready) {
        MalformedCallback("RewardVideoIsReady", text, "a boolean");
        return;
    }
    // The listener stays registered after an answer, so a later RewardVideoIsReadyCall message
    // reaches the same one.
    if (thisIsReadyI) thisIsReadyI->isReady(*ready);
}

void CrossAndroid::RewardVideoIsReadyCall(const std::string&) {
    if (thisIsReadyI) thisIsReadyI->isReady(true);
}

void CrossAndroid::OnAppsFlyerReturnStatus(const std::string& text) {
    std::optional<int> status = host_text::ParseInt(text);
    if (!status) {
        MalformedCallback("OnAppsFlyerReturnStatus", text, "an integer");
        return;
    }
    // Other integers are ignored, so this message can raise the status to non-organic but cannot
    // take it back.
    if (*status == 1) AnalysisController::AfStatus(AnalysisController::AFStatus::NonOrganic);
}

void CrossAndroid::OnLuckCallBack(const std::string& text) {
    // The separator is checked before parsing only so that the log can tell a missing "_" from a
    // bad prize or count.
    const std::size_t split = text.find('_');
    if (split == std::string::npos) {
        MalformedCallback("OnLuckCallBack", text, "a prize and a count joined by \"_\"");
        return;
    }
    std::optional<host_text::Luck> luck = host_text::ParseLuck(text);
    if (!luck) {
        MalformedCallback("OnLuckCallBack", text, "a prize and a whole count joined by \"_\"");
        return;
    }
    engine::Log::Info("抽中的奖品 === " + engine::LogExcerpt(luck->prize) +
                      "    数量 ==== " + std::to_string(luck->count));
    // For "goldhook_1" the double flag is set even when no receiver exists to turn the hook gold.
    // Other prizes are only logged, and the count has no effect here.
    if (luck->prize == "goldhook") {
        BoxData::Instance().SetIsDouble(true);
        if (GoldHookReceiver* player = GoldHookReceiver::Current()) player->HookToGold();
    }
}

void CrossAndroid::GetUrlForIconCallBack(const std::string& text) {
    if (PostAndGetIcon* icon = PostAndGetIcon::Instance()) icon->GetIcon(text);
}

} // namespace game
