// The game in a web page: the browser's backend under the same game session the desktop
// runs, one frame per animation frame of the browser.
#include "game/app/GameSession.h"
#include "game/core/MainControl.h"
#include "game/data/SettingData.h"
#include "game/economy/MoneyData.h"
#include "game/hook/Hook.h"
#include "game/main/web/WebHost.h"
#include "game/ui/dialogs/PopUIManager.h"

#include "engine/backend/web/WebAudioDevice.h"
#include "engine/backend/web/WebCanvasRenderer.h"
#include "engine/backend/web/WebGlRenderer.h"
#include "engine/backend/web/WebPage.h"
#include "engine/backend/web/WebStore.h"
#include "engine/backend/web/WebUrlOpener.h"
#include "engine/core/ApplicationPause.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderWorld.h"
#include "engine/resources/Resources.h"
#include "engine/services/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiOverlay.h"
#include "engine/ui/UiTest.h"

#include <emscripten/emscripten.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// Where the packaged assets lie in the page's file system.
constexpr const char* kAssetsRoot = "/assets";
// A longer gap (the tab came back, a slow frame) is played as this much, not as a jump.
constexpr float kLongestFrame = 0.1f;

struct WebApp {
    std::unique_ptr<engine::ItemStore> store;
    std::unique_ptr<game::WebHost> host;
    std::unique_ptr<engine::Renderer> renderer;
    engine::WebAudioDevice audio;
    engine::WebUrlOpener pages;
    /// The services above, installed for as long as the page runs the game.
    std::optional<engine::Services> services;
    game::GameSession session;
    engine::RenderWorld world;
    engine::UiOverlay ui;
    double last = 0;
    int frame = 0;
    bool paused = false;
};

WebApp* gApp = nullptr;

void SetPaused(WebApp& app, bool paused) {
    if (app.paused == paused) return;
    app.paused = paused;
    engine::Log::Info(paused ? "Page hidden: the game pauses" : "Page shown: the game goes on");
    if (engine::Scene* scene = app.session.scene()) engine::ApplicationPause::Send(*scene, paused);
    // The time away is not played as a frame.
    app.last = emscripten_get_now();
}

void Report(WebApp& app, double frameMs, double intervalMs) {
    engine::WebPage::Status s;
    s.frame = app.frame;
    s.gameState = static_cast<int>(game::MainControl::Instance().gameState());
    if (game::MoneyData* money = game::MoneyData::Instance()) s.coins = static_cast<double>(money->GetMoney());
    s.sound = game::SettingData::Sound();
    if (engine::Transform* hook = game::Hook::HookTransform) {
        if (engine::Camera* camera = engine::Camera::main()) {
            const engine::Vector3 p = camera->WorldToScreenPoint(hook->position());
            s.hookX = p.x;
            s.hookY = p.y;
        }
    }
    s.frameMs = frameMs;
    s.intervalMs = intervalMs;
    engine::WebPage::Report(s);
}

void Frame() {
    WebApp& app = *gApp;
    engine::WebPage::FitCanvas();
    while (std::optional<bool> hidden = engine::WebPage::TakeVisibilityChange()) SetPaused(app, *hidden);
    if (app.paused) return;
    const double now = emscripten_get_now();
    const double interval = app.frame == 0 ? 0 : now - app.last;
    const float dt = app.frame == 0 ? 1.0f / 60.0f : static_cast<float>(interval / 1000.0);
    app.last = now;
    engine::WebPage::FeedPointer();
    engine::WebPage::FeedText();
    app.session.Frame(std::clamp(dt, 0.0f, kLongestFrame));
    ++app.frame;
    Report(app, emscripten_get_now() - now, interval);
    if (app.frame == 1) engine::Log::Info("Tidewick is running in the page");
}

bool Start(WebApp& app, std::string& error) {
    engine::WebPage::LogToConsole();
    engine::Log::Info("Tidewick starting in the page");
    engine::Resources::SetRoot(kAssetsRoot);
    engine::WebPage::FitCanvas();

    // WebGL draws the game; the canvas's 2D calls are the fallback ("?renderer=canvas" asks
    // for them), without tints or hit flashes.
    if (engine::WebPage::Query("renderer").value_or("") != "canvas") app.renderer = engine::WebGlRenderer::Create(error);
    if (!app.renderer) {
        if (!error.empty()) engine::Log::Warning("No WebGL (" + error + "); drawing with the canvas's 2D calls");
        app.renderer = engine::WebCanvasRenderer::Create(error);
    }
    if (!app.renderer) return false;

    // Without storage the game still plays, on the built-in memory store.
    app.store = engine::WebStore::Open();
    app.host = std::make_unique<game::WebHost>(game::WebHost::FromPageAddress());
    // The store, social and policy pages open in a new tab.
    app.services.emplace(engine::ServiceSet{.store = app.store.get(),
                                            .host = app.host.get(),
                                            .pages = &app.pages,
                                            .audio = &app.audio,
                                            .renderer = app.renderer.get()});

    if (!app.session.Start(std::nullopt, error)) return false;
    app.services->ShowScene(*app.session.scene());
    app.world.Attach(*app.session.scene());
    app.world.AddOverlay(&app.ui);
    return true;
}

// The path of `object` from the scene's root ("Canvas/Main/btnStart"), as UiTest finds objects.
std::string PathOf(const engine::GameObject& object) {
    std::string path = object.name();
    for (const engine::Transform* t = object.transform().parent(); t; t = t->parent())
        path = t->gameObject()->name() + "/" + path;
    return path;
}

} // namespace

extern "C" {
/// What a player could press now, as JSON written to `out` (at most `size` bytes): every
/// button that is interactable and not covered, and a paused hint's target, each with its path,
/// its centre in canvas pixels from the top left, and whether it lies in the open dialog.
/// Returns the length written, or the length needed when `size` is too small.
EMSCRIPTEN_KEEPALIVE int tw_shell_buttons(char* out, int size) {
    if (!gApp || !gApp->session.scene()) return 0;
    engine::Scene& scene = *gApp->session.scene();
    nlohmann::json list = nlohmann::json::array();
    const game::PopUIManager* pop = game::PopUIManager::Instance();
    const engine::GameObject* dialog = pop && pop->self.get() && pop->self->activeInHierarchy() ? pop->self.get() : nullptr;
    auto add = [&](const engine::GameObject& object, bool mustBeReachable) {
        const std::string path = PathOf(object);
        if (mustBeReachable && !engine::UiTest::IsReachable(scene, path)) return;
        const engine::Vector2 p = engine::UiTest::ScreenCenter(scene, path);
        list.push_back({{"path", path},
                        {"x", p.x},
                        {"y", static_cast<float>(engine::Screen::height) - p.y},
                        {"dialog", dialog && object.transform().IsChildOf(&dialog->transform())}});
    };
    for (const char* hint : {"swipeToCollect/target", "showBottlle/target"}) {
        // A hint's target takes the tap wherever it lies, whatever the shade over the rest.
        if (const engine::GameObject* target = engine::UiTest::Find(scene, hint)) add(*target, false);
    }
    std::vector<engine::Button*> buttons;
    scene.FindObjectsOfType(buttons);
    for (const engine::Button* b : buttons) {
        if (b->IsInteractable()) add(*b->gameObject(), true);
    }
    const std::string text = list.dump();
    if (static_cast<int>(text.size()) + 1 > size) return static_cast<int>(text.size()) + 1;
    std::memcpy(out, text.c_str(), text.size() + 1);
    return static_cast<int>(text.size());
}

/// The centre of the object `name` (a name or a path, as the tests name widgets) in the page's
/// CSS pixels from the canvas's top left, written to `out`; false when it is not showing.
EMSCRIPTEN_KEEPALIVE int tw_shell_locate(const char* name, float* out) {
    if (!gApp || !gApp->session.scene()) return 0;
    if (!engine::UiTest::Find(*gApp->session.scene(), name)) return 0;
    const engine::Vector2 p = engine::UiTest::ScreenCenter(*gApp->session.scene(), name);
    out[0] = p.x;
    out[1] = static_cast<float>(engine::Screen::height) - p.y;
    return 1;
}
}

int main() {
    static WebApp app;
    gApp = &app;
    std::string error;
    if (!Start(app, error)) {
        engine::Log::Error("Tidewick cannot start: " + error);
        return 1;
    }
    // One frame per animation frame of the browser; main returns and the page keeps running.
    emscripten_set_main_loop(Frame, 0, false);
    return 0;
}
