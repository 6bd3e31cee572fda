#pragma once

#include "engine/core/DevInput.h"
#include "engine/core/FrameSystem.h"
#include "engine/core/Input.h"
#include "engine/math/Vector2.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Something drawn with the developer interface every frame (the console, debug drawings).
class DevUiDrawer {
public:
    virtual ~DevUiDrawer() = default;
    /// Called once per frame between the interface's frame start and its end; draws with ImGui.
    virtual void OnDevUi() = 0;
};

/// The developer interface: an immediate-mode interface (Dear ImGui) drawn over the game.
///
/// It runs its frame at the render step of the scene's frame: applies the input it took since
/// the last one, calls every drawer, and ends with a list of triangles that a backend draws
/// over the game (`drawData()`); headless, nobody draws the list and everything else is the
/// same, so tests press its widgets frame by frame. Pointer events that begin on one of its
/// windows belong to it until released and never reach the game; keys, text and the wheel
/// are queued by the backend (or a replay) while it wants them.
///
/// One at a time; `Current()` is the live one. Coordinates are those of the game area, in
/// pixels, origin at the top left (ImGui's own).
class DevUi final : public FrameSystem, public PointerInterceptor {
public:
    /// What a drawing backend does at the interface's frame start and when it goes.
    struct BackendHooks {
        std::function<void()> newFrame;
        std::function<void()> shutdown;
    };

    DevUi();
    ~DevUi() override;
    DevUi(const DevUi&) = delete;
    DevUi& operator=(const DevUi&) = delete;

    /// The live interface, or nullptr.
    static DevUi* Current();

    /// Runs its frame in `scene`'s render step and takes the pointer before the game.
    void Attach(Scene& scene);
    void Detach();

    void Add(DevUiDrawer* drawer);
    void Remove(DevUiDrawer* drawer);

    /// Uses the font file `path` (face `faceIndex` of a collection) at `pixelSize`, with the
    /// common simplified Chinese characters and every character of `alsoNeeded`. Rebuilt at
    /// the next frame when anything changed. Without a usable file, ImGui's own font is used
    /// (and a warning logged once).
    void SetFont(std::string path, int faceIndex, float pixelSize, std::string_view alsoNeeded);
    /// Rises whenever the font's picture changed, so a backend knows to upload it again.
    int fontGeneration() const { return fontGeneration_; }

    /// Queue input for the next frame (engine::DevInput holds the queue).
    void QueueKey(int scanCode, bool down) { DevInput::QueueKey(scanCode, down); }
    void QueueText(std::string_view utf8) { DevInput::QueueText(utf8); }
    void QueueWheel(float steps) { DevInput::QueueWheel(steps); }

    /// An interface text field has the focus (the backend routes typing here and shows a keyboard).
    bool wantsTextInput() const;
    /// The pointer is over one of its windows or pressed on one.
    bool wantsPointer() const;

    void SetBackendHooks(BackendHooks hooks) { hooks_ = std::move(hooks); }

    /// The triangles of the last frame, or nullptr before the first.
    ImDrawData* drawData() const;
    ImGuiContext* context() const { return context_; }
    /// Frames run so far.
    int frames() const { return frames_; }

    /// Frame step: the interface's frame at the render step.
    void RunPhase(Scene& scene, FramePhase phase) override;
    /// Runs one interface frame now (tests without a scene).
    void RunFrame(float realSeconds);

    bool Intercept(const Input::Event& event) override;

    /// Test hook: remembers the rectangle of the item just drawn under `name` (this frame).
    void NoteItem(std::string_view name);
    /// The rectangle (min x, min y, max x, max y; ImGui coordinates) of the item noted under
    /// `name` in the last finished frame, or nothing when it was not drawn.
    std::optional<ImVec4> ItemRect(std::string_view name) const;
    /// The centre of that item as a game pointer position (pixels, origin bottom left).
    std::optional<Vector2> ItemCenterOnScreen(std::string_view name) const;

    /// True when the point (ImGui coordinates) lies on a window drawn last frame.
    bool OverWindow(ImVec2 point) const;
    /// Converts a game pointer position (pixels, origin bottom left) to ImGui coordinates.
    static ImVec2 ToUi(Vector2 screen);

private:
    struct PointerStep {
        Input::EventKind kind;
        ImVec2 position;
    };
    void BuildFontIfNeeded();
    void ApplyPointer(ImGuiIO& io);
    void ApplyKeys(ImGuiIO& io);
    void CollectWindows();

    ImGuiContext* context_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<DevUiDrawer*> drawers_;
    BackendHooks hooks_;

    std::vector<PointerStep> pointerQueue_;
    bool pointerOwned_ = false;
    bool mouseDown_ = false;
    ImVec2 mousePos_{-1e30f, -1e30f};
    std::vector<ImVec4> windows_;
    struct NotedItem {
        std::string name;
        ImVec4 rect;
    };
    // Items of the frame being drawn and of the last finished one; both reused every frame.
    std::vector<NotedItem> noting_;
    std::vector<NotedItem> noted_;
    std::size_t notingCount_ = 0;
    std::size_t notedCount_ = 0;

    std::string fontPath_;
    int fontFace_ = 0;
    float fontSize_ = 13;
    std::string fontText_;
    bool fontDirty_ = true;
    bool fontWarned_ = false;
    int fontGeneration_ = 0;
    ImVector<ImWchar> glyphRanges_;
    int frames_ = 0;
    bool inFrame_ = false;
};

} // namespace engine
