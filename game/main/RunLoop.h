#pragma once

#include "engine/core/Scene.h"
#include "engine/render/RenderWorld.h"
#include "engine/ui/UiOverlay.h"

#include <string>
#include <vector>

/// What the executable's runs (in a window, headless) share: the frame lengths, the quit
/// request, the drawing of the scene and the pictures the game asks for.
namespace run_loop {

/// A frame without a window, and the first frame in one.
constexpr float kHeadlessDt = 1.0f / 60.0f;
/// A longer gap (a dragged window, a breakpoint) is played as this much, not as a jump.
constexpr float kLongestFrame = 0.1f;

/// Makes SIGINT and SIGTERM end the run after the frame in progress.
void CatchSignals();
/// A signal arrived or the game asked to quit.
bool Stopping();

/// The frame length the game asks for (the frame recorder's rate), or `fallback`.
float FrameSeconds(float fallback);

/// Logs once, from the second frame on, that the game is idle on the main screen (`mode`:
/// "headless", "in a window"); the tests and scripts wait for this line.
void AnnounceIdle(int frame, bool& announced, const char* mode);

/// What draws the scene: the world's renderers and the UI over them.
struct Drawing {
    engine::RenderWorld world;
    engine::UiOverlay ui;

    void Attach(engine::Scene& scene) {
        world.Attach(scene);
        world.AddOverlay(&ui);
    }
    // Before the scene goes, so the world does not outlive its attachment.
    void Detach() {
        world.RemoveOverlay(&ui);
        world.Detach();
    }
};

/// Writes the pictures the game asked for in this frame, now that it is drawn; `save` writes
/// one and says why not. A failure is logged and reported back to the game. `paths` is kept
/// between frames so the steady state allocates nothing.
template <class Save> void WriteCaptures(std::vector<std::string>& paths, const Save& save);

/// Logs and reports one picture that could not be written.
void CaptureFailed(const std::string& why);
/// Whether the game asked for pictures in this frame; takes them into `paths`.
bool TakeCaptures(std::vector<std::string>& paths);

template <class Save> void WriteCaptures(std::vector<std::string>& paths, const Save& save) {
    if (!TakeCaptures(paths)) return;
    for (const std::string& path : paths) {
        std::string error;
        if (save(path, error)) continue;
        CaptureFailed(error);
    }
}

} // namespace run_loop
