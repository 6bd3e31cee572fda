#pragma once

#include "engine/backend/headless/HeadlessAudioDevice.h"
#include "engine/backend/headless/RecordingRenderer.h"
#include "engine/backend/headless/RecordingUrlOpener.h"
#include "engine/core/Scene.h"
#include "engine/math/Vector2.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/HostBridge.h"
#include "engine/render/RenderWorld.h"
#include "engine/services/Services.h"
#include "engine/storage/MemoryStore.h"
#include "engine/testing/CleanState.h"
#include "engine/ui/UiOverlay.h"

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// Runs the real scene headless for tests and benchmarks: a memory store, a scripted host,
/// a manual clock and a seeded random source; frames of a fixed length; pointer input in
/// screen pixels (1080x1920, origin bottom left). Every frame is drawn into a recording
/// renderer (world and UI), and sounds go to a recording audio device.
///
/// It starts from a clean engine, as a fresh start of the program would: no game holder
/// filled, nothing loaded, and the game's asset folders (shipped and generated) as the only
/// ones; when it goes it leaves nothing loaded and the default asset folder, so the next
/// test finds the same engine whatever ran before it.
///
///     GameHarness h;
///     h.Boot(game::BuildScene);
///     h.StepSeconds(2);
///     h.Tap({540, 300});
class GameHarness {
public:
    struct Options {
        float dt = 1.0f / 60.0f;
        int screenWidth = 1080;
        int screenHeight = 1920;
        uint64_t seed = 1;
        DateTime clockStart{2025, 6, 1, 12, 0, 0, 0};
        /// The asset folders: the root first, then the added ones.
        std::vector<std::string> assetRoots = CleanState::GameAssetRoots();
    };
    /// Builds the scene's objects into the given (empty, active) scene.
    using SceneBuilder = std::function<void(Scene&)>;
    /// Forgets the game's static holders (progress, tables, singletons).
    using StaticReset = std::function<void()>;

    GameHarness();
    explicit GameHarness(Options options);
    ~GameHarness();
    GameHarness(const GameHarness&) = delete;
    GameHarness& operator=(const GameHarness&) = delete;

    /// Builds a fresh scene with `builder`. Any scene from before is torn down first.
    void Boot(SceneBuilder builder);
    /// Simulates quitting and relaunching the game: tears the scene down, resets every static
    /// holder and the time, keeps the store (and the clock), and builds the scene again.
    void Restart();

    /// Runs `frames` frames of the fixed length.
    void Step(int frames = 1);
    /// Runs whole frames until at least `seconds` of real time have passed.
    void StepSeconds(float seconds);
    /// Steps until `done` holds (tested after each frame) or `maxSeconds` pass; returns whether it held.
    bool StepUntil(const std::function<bool()>& done, float maxSeconds);

    /// Pointer input for the next frame, in screen pixels.
    void PointerDown(Vector2 screen);
    void PointerMove(Vector2 screen);
    void PointerUp(Vector2 screen);
    /// Down, one frame, up, one frame.
    void Tap(Vector2 screen);
    /// Down at `from`, moves to `to` over `seconds` (a frame per step), up.
    void Drag(Vector2 from, Vector2 to, float seconds);

    Scene& scene() { return *scene_; }
    ScriptedHost& host() { return host_; }
    MemoryStore& store() { return store_; }
    ManualClock& clock() { return clock_; }
    /// The draw list of the last frame.
    RecordingRenderer& renderer() { return renderer_; }
    HeadlessAudioDevice& audio() { return audio_; }
    /// The addresses the game asked the system to open.
    RecordingUrlOpener& pages() { return pages_; }
    const Options& options() const { return options_; }
    /// The most log lines kept: a long run (the soak test) keeps the latest only, so the
    /// harness's own memory stays flat however long it plays.
    static constexpr std::size_t kKeptLogLines = 10000;
    /// The log lines since the harness started (or ClearLog), the latest kKeptLogLines of them.
    const std::deque<std::string>& logLines() const { return logLines_; }
    bool LogContains(const std::string& text) const;
    void ClearLog() { logLines_.clear(); }

private:
    void TearDown();
    void MakeScene();

    Options options_;
    MemoryStore store_;
    ScriptedHost host_;
    ManualClock clock_;
    RecordingRenderer renderer_;
    HeadlessAudioDevice audio_;
    RecordingUrlOpener pages_;
    /// The services above, installed for the harness's life; the scene shown as it is built.
    Services services_;
    RenderWorld world_;
    UiOverlay ui_;
    bool drawing_ = false;
    SceneBuilder builder_;
    std::unique_ptr<Scene> scene_;
    std::deque<std::string> logLines_;
    int logSubscription_ = 0;
};

} // namespace engine
