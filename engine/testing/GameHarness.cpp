/*
 * Plays a scene on headless services one fixed-length frame at a time, so a test decides when time
 * passes and input arrives. The constructor resets process-wide engine state, Boot builds the
 * scene, and the stepping and pointer methods then drive it. Stepping dereferences scene_, so Boot
 * has to come first. Boot, Restart and the destructor share TearDown, which leaves no scene
 * behind.
 */
#include "engine/testing/GameHarness.h"

#include "engine/core/DevInput.h"
#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/core/StaticResets.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/platform/Random.h"
#include "engine/ui/TextInput.h"

#include <cmath>

namespace engine {

GameHarness::GameHarness() : GameHarness(Options{}) {}

GameHarness::GameHarness(Options options)
    : options_(options), clock_(options.clockStart),
      services_({.store = &store_,
                 .clock = &clock_,
                 .host = &host_,
                 .pages = &pages_,
                 .audio = &audio_,
                 .renderer = &renderer_}) {
    Log::SetEcho(false);
    logSubscription_ = Log::Subscribe([this](const LogRecord& r) {
        // Dropping the oldest line before appending keeps the deque at kKeptLogLines at most.
        if (logLines_.size() == kKeptLogLines) logLines_.pop_front();
        logLines_.emplace_back(r.text);
    });
    Random::Seed(options_.seed);
    Screen::width = options_.screenWidth;
    Screen::height = options_.screenHeight;
    Time::Reset();
    Input::Reset();
    TextInput::Reset();
    DevInput::Reset();
    StaticResets::ResetAll();
    CleanState::ForgetLoadedAssets();
    CleanState::UseAssetRoots(options_.assetRoots);
}

GameHarness::~GameHarness() {
    // The scene must go first, because assets may be forgotten only once nothing points at them.
    TearDown();
    CleanState::ForgetLoadedAssets();
    CleanState::UseAssetRoots({});
    Screen::Reset();
    // The callback captures this, so it has to be unsubscribed before logLines_ is destroyed.
    Log::Unsubscribe(logSubscription_);
    Log::SetEcho(true);
}

void GameHarness::TearDown() {
    // False until MakeScene has attached the world, so the first Boot skips the detaching.
    if (drawing_) {
        // The drawing systems go before the scene they are attached to.
        world_.RemoveOverlay(&ui_);
        world_.Detach();
        drawing_ = false;
    }
    scene_.reset();
    StaticResets::ResetAll();
    Time::Reset();
    Input::Reset();
}

void GameHarness::MakeScene() {
    scene_ = std::make_unique<Scene>();
    services_.ShowScene(*scene_);
    world_.Attach(*scene_);
    world_.AddOverlay(&ui_);
    drawing_ = true;
    // Runs last, so the objects are built into a scene already shown to the services and attached
    // for drawing.
    if (builder_) builder_(*scene_);
}

void GameHarness::Boot(SceneBuilder builder) {
    TearDown();
    // Kept so that Restart can build the same scene again.
    builder_ = std::move(builder);
    MakeScene();
}

void GameHarness::Restart() {
    TearDown();
    Random::Seed(options_.seed + static_cast<uint64_t>(Time::frameCount) + 7);
    MakeScene();
}

void GameHarness::Step(int frames) {
    for (int i = 0; i < frames; ++i) scene_->Frame(options_.dt);
}

void GameHarness::StepSeconds(float seconds) {
    // The small subtraction keeps a quotient that rounds just above a whole number from costing an
    // extra frame: 2 seconds at 1/60 gives 120.
    int frames = static_cast<int>(std::ceil(seconds / options_.dt - 1e-4f));
    Step(frames);
}

bool GameHarness::StepUntil(const std::function<bool()>& done, float maxSeconds) {
    int frames = static_cast<int>(std::ceil(maxSeconds / options_.dt));
    for (int i = 0; i < frames; ++i) {
        scene_->Frame(options_.dt);
        if (done()) return true;
    }
    // Decides alone when maxSeconds is 0 and no frame ran.
    return done();
}

void GameHarness::PointerDown(Vector2 screen) { Input::Feed(Input::EventKind::Down, screen); }
void GameHarness::PointerMove(Vector2 screen) { Input::Feed(Input::EventKind::Move, screen); }
void GameHarness::PointerUp(Vector2 screen) { Input::Feed(Input::EventKind::Up, screen); }

void GameHarness::Tap(Vector2 screen) {
    PointerDown(screen);
    Step();
    PointerUp(screen);
    Step();
}

void GameHarness::Drag(Vector2 from, Vector2 to, float seconds) {
    PointerDown(from);
    Step();
    int frames = std::max(1, static_cast<int>(std::ceil(seconds / options_.dt)));
    for (int i = 1; i <= frames; ++i) {
        // The fraction runs from 1/frames to 1, so the last move is at the end point; 0 seconds
        // still makes one move.
        PointerMove(Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
        Step();
    }
    PointerUp(to);
    Step();
}

bool GameHarness::LogContains(const std::string& text) const {
    for (const auto& line : logLines_) {
        if (line.find(text) != std::string::npos) return true;
    }
    return false;
}

} // namespace engine
