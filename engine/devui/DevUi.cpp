/*
 * Runs a private Dear ImGui context as one step of the scene's frame and decides which pointer
 * events the game gets to see. Between frames, Intercept queues pointer steps and DevInput queues
 * keys, text and wheel steps. RunFrame then rebuilds the font if asked, feeds the queues to ImGui,
 * calls the drawers and renders the triangle list. Afterwards it records the window rectangles,
 * and these decide who owns the next press. The caller's ImGui context, if there was one, is put
 * back after each frame.
 */
#include "engine/devui/DevUi.h"

#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"

#include <imgui_internal.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>

namespace engine {
namespace {

// The interface constructed last. The destructor clears it only if it still points at the one
// going away, so a newer instance stays registered.
DevUi* gCurrent = nullptr;

// USB usage numbers of the keys ImGui needs (SDL's scan codes use the same numbers).
enum ScanCode : int {
    kA = 4,
    kC = 6,
    kV = 25,
    kX = 27,
    kY = 28,
    kZ = 29,
    kEnter = 40,
    kEscape = 41,
    kBackspace = 42,
    kTab = 43,
    kSpace = 44,
    kInsert = 73,
    kHome = 74,
    kPageUp = 75,
    kDelete = 76,
    kEnd = 77,
    kPageDown = 78,
    kRight = 79,
    kLeft = 80,
    kDown = 81,
    kUp = 82,
    kKeypadEnter = 88,
    kLeftCtrl = 224,
    kLeftShift = 225,
    kLeftAlt = 226,
    kLeftGui = 227,
    kRightCtrl = 228,
    kRightShift = 229,
    kRightAlt = 230,
    kRightGui = 231,
};

// ImGui looks up its named keys through KeyMap as indices into KeysDown. Mapping them to scan
// codes lets ApplyKeys store queued codes directly, with no translation.
void MapKeys(ImGuiIO& io) {
    const std::pair<ImGuiKey, int> map[] = {
        {ImGuiKey_Tab, kTab},
        {ImGuiKey_LeftArrow, kLeft},
        {ImGuiKey_RightArrow, kRight},
        {ImGuiKey_UpArrow, kUp},
        {ImGuiKey_DownArrow, kDown},
        {ImGuiKey_PageUp, kPageUp},
        {ImGuiKey_PageDown, kPageDown},
        {ImGuiKey_Home, kHome},
        {ImGuiKey_End, kEnd},
        {ImGuiKey_Insert, kInsert},
        {ImGuiKey_Delete, kDelete},
        {ImGuiKey_Backspace, kBackspace},
        {ImGuiKey_Space, kSpace},
        {ImGuiKey_Enter, kEnter},
        {ImGuiKey_Escape, kEscape},
        {ImGuiKey_KeyPadEnter, kKeypadEnter},
        {ImGuiKey_A, kA},
        {ImGuiKey_C, kC},
        {ImGuiKey_V, kV},
        {ImGuiKey_X, kX},
        {ImGuiKey_Y, kY},
        {ImGuiKey_Z, kZ},
    };
    for (const auto& [key, code] : map) io.KeyMap[key] = code;
}

// A font file ImGui can read: a TrueType/OpenType file (face 0) or a collection holding the face.
bool UsableFont(const std::vector<char>& data, int face) {
    // Twelve bytes cover the tag at 0 to 3 and a collection's face count at 8 to 11, so the reads
    // below stay in range.
    if (data.size() < 12) return false;
    const auto byte = [&](std::size_t i) {
        // Going through unsigned char keeps bytes of 0x80 and above from being sign-extended and
        // spoiling the shifted sum.
        return static_cast<uint32_t>(static_cast<unsigned char>(data[i]));
    };
    const uint32_t tag = byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
    if (tag == 0x74746366u) { // "ttcf"
        const uint32_t faces = byte(8) << 24 | byte(9) << 16 | byte(10) << 8 | byte(11);
        // Faces count from 0: a collection of 4 accepts 0 to 3.
        return face >= 0 && static_cast<uint32_t>(face) < faces;
    }
    const bool single = tag == 0x00010000u || tag == 0x4F54544Fu /* OTTO */ || tag == 0x74727565u /* true */;
    return single && face == 0;
}

} // namespace

// Creates the context and sets it up while it is current, then puts back the context that was
// current before. If there was none, the new one stays current.
DevUi::DevUi() {
    ImGuiContext* previous = ImGui::GetCurrentContext();
    context_ = ImGui::CreateContext();
    ImGui::SetCurrentContext(context_);
    ImGuiIO& io = ImGui::GetIO();
    // Nothing is written beside the game: no window layout file, no log file.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    MapKeys(io);
    ImGui::StyleColorsDark();
    if (previous) ImGui::SetCurrentContext(previous);
    gCurrent = this;
}

// The order matters: first the scene and the input stop referring to this object, then the backend
// shuts down while its context is current and still alive, and only then is the context destroyed.
DevUi::~DevUi() {
    Detach();
    ImGui::SetCurrentContext(context_);
    if (hooks_.shutdown) hooks_.shutdown();
    ImGui::DestroyContext(context_);
    if (gCurrent == this) gCurrent = nullptr;
}

DevUi* DevUi::Current() { return gCurrent; }

// Detaching first keeps the interface registered with one scene at most. The scene is held as a
// plain pointer, so it must still exist when Detach runs.
void DevUi::Attach(Scene& scene) {
    Detach();
    scene_ = &scene;
    scene.AddSystem(FramePhase::Render, this);
    Input::SetInterceptor(this);
}

// May be called repeatedly or without a scene. The interceptor is cleared only if it is still this
// object, so one installed by someone else survives.
void DevUi::Detach() {
    if (scene_) scene_->RemoveSystem(this);
    scene_ = nullptr;
    if (Input::interceptor() == this) Input::SetInterceptor(nullptr);
}

// Adding a drawer twice has no effect, so it draws once per frame. Drawers are not owned; they
// must be removed before they are destroyed.
void DevUi::Add(DevUiDrawer* drawer) {
    if (std::find(drawers_.begin(), drawers_.end(), drawer) == drawers_.end()) drawers_.push_back(drawer);
}

void DevUi::Remove(DevUiDrawer* drawer) { std::erase(drawers_, drawer); }

// Only stores the request. The atlas must not change between ImGui's NewFrame and Render, and a
// drawer may call this in that span, so the rebuild waits for the start of the next RunFrame.
void DevUi::SetFont(std::string path, int faceIndex, float pixelSize, std::string_view alsoNeeded) {
    if (path == fontPath_ && faceIndex == fontFace_ && pixelSize == fontSize_ && alsoNeeded == fontText_)
        return;
    fontPath_ = std::move(path);
    fontFace_ = faceIndex;
    // Smaller sizes are raised to 6 pixels.
    fontSize_ = std::max(6.0f, pixelSize);
    fontText_ = alsoNeeded;
    fontDirty_ = true;
}

void DevUi::BuildFontIfNeeded() {
    if (!fontDirty_) return;
    // Cleared before loading, so a font that fails is not read again every frame.
    fontDirty_ = false;
    ImGuiIO& io = ImGui::GetIO();
    io.Fonts->Clear();
    // The ranges live in a member because ImGui keeps the pointer it is given instead of copying
    // them; they must last until the atlas is built.
    glyphRanges_.clear();
    ImFontGlyphRangesBuilder ranges;
    ranges.AddRanges(io.Fonts->GetGlyphRangesChineseSimplifiedCommon());
    ranges.AddText(fontText_.c_str(), fontText_.c_str() + fontText_.size());
    ranges.BuildRanges(&glyphRanges_);

    // Read in one piece: the Chinese font is several megabytes.
    std::vector<char> data;
    if (!fontPath_.empty()) {
        // Opened at the end, so tellg gives the size; seekg goes back to the start before reading.
        std::ifstream in(fontPath_, std::ios::binary | std::ios::ate);
        const std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : 0;
        // Files of 64 MiB (64 << 20 bytes) or more, like empty or unreadable ones, leave `data`
        // empty and lead to the fallback font.
        if (size > 0 && size < (64 << 20)) {
            data.resize(static_cast<std::size_t>(size));
            in.seekg(0);
            if (!in.read(data.data(), size)) data.clear();
        }
    }
    ImFontConfig config;
    config.SizePixels = fontSize_;
    // One sample per pixel keeps the many Chinese glyphs in one small picture; crisp enough
    // at the sizes the console uses.
    config.OversampleH = 1;
    config.OversampleV = 1;
    config.PixelSnapH = true;
    ImFont* font = nullptr;
    if (UsableFont(data, fontFace_)) {
        config.FontNo = fontFace_;
        // The atlas frees the copy with ImGui's own allocator.
        void* copy = ImGui::MemAlloc(data.size());
        std::memcpy(copy, data.data(), data.size());
        font = io.Fonts->AddFontFromMemoryTTF(copy, static_cast<int>(data.size()), fontSize_, &config,
                                              glyphRanges_.Data);
    }
    if (!font) {
        if (!fontWarned_) {
            Log::Warning("Developer console: no usable font at \"" + fontPath_ +
                         "\"; Chinese captions cannot be drawn");
            // Set once for the life of this object: a later font that fails too is replaced
            // without another message.
            fontWarned_ = true;
        }
        ImFontConfig fallback;
        fallback.SizePixels = fontSize_;
        io.Fonts->AddFontDefault(&fallback);
    }
    unsigned char* pixels = nullptr;
    int width = 0;
    int height = 0;
    // Called for its side effect of building the atlas; the pixels are not used here. The new
    // generation number tells the backend to fetch them.
    io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    ++fontGeneration_;
}

bool DevUi::wantsTextInput() const { return context_->IO.WantTextInput; }
// `pointerOwned_` covers the time between a press and the next frame, when ImGui has not seen the
// press yet.
bool DevUi::wantsPointer() const { return pointerOwned_ || context_->IO.WantCaptureMouse; }

ImDrawData* DevUi::drawData() const {
    // The main viewport keeps the frame's triangles (there is only the one viewport).
    if (context_->Viewports.empty()) return nullptr;
    // Read straight from this context, so it works whichever context is current. ImGui marks the
    // data invalid from NewFrame until Render, so a call in between gives nullptr.
    ImDrawData& data = context_->Viewports[0]->DrawDataP;
    return data.Valid ? &data : nullptr;
}

// Flips the y axis: on a screen 720 high, y = 700 becomes 20.
ImVec2 DevUi::ToUi(Vector2 screen) { return {screen.x, static_cast<float>(Screen::height) - screen.y}; }

bool DevUi::OverWindow(ImVec2 p) const {
    for (const ImVec4& r : windows_) {
        // The left and top edges belong to the window, the right and bottom edges do not.
        if (p.x >= r.x && p.y >= r.y && p.x < r.z && p.y < r.w) return true;
    }
    return false;
}

// Returning true keeps the event from the game. A press on a window takes ownership, and moves
// then stay with the interface even outside the window until the release. A press elsewhere leaves
// the switch and is queued as a mere move, so ImGui never sees that button go down.
bool DevUi::Intercept(const Input::Event& event) {
    const ImVec2 p = ToUi(event.position);
    switch (event.kind) {
    case Input::EventKind::Down:
        if (!OverWindow(p)) break;
        pointerOwned_ = true;
        pointerQueue_.push_back({Input::EventKind::Down, p});
        return true;
    case Input::EventKind::Move:
        pointerQueue_.push_back({Input::EventKind::Move, p});
        return pointerOwned_;
    case Input::EventKind::Up:
        if (!pointerOwned_) break;
        pointerOwned_ = false;
        pointerQueue_.push_back({Input::EventKind::Up, p});
        return true;
    }
    // A press of the game's: the interface only sees where the pointer is.
    pointerQueue_.push_back({Input::EventKind::Move, p});
    return false;
}

void DevUi::ApplyPointer(ImGuiIO& io) {
    // ImGui reads the button once a frame, so a press and its release in one frame are
    // spread over two frames, or the press would go unseen.
    bool changed = false;
    std::size_t used = 0;
    for (; used < pointerQueue_.size(); ++used) {
        const PointerStep& step = pointerQueue_[used];
        if (step.kind != Input::EventKind::Move) {
            // The second button change and everything after it wait for the next frame. Down,
            // Move, Up applies Down and Move now, and Up one frame later.
            if (changed) break;
            mouseDown_ = step.kind == Input::EventKind::Down;
            changed = true;
        }
        mousePos_ = step.position;
    }
    pointerQueue_.erase(pointerQueue_.begin(), pointerQueue_.begin() + static_cast<std::ptrdiff_t>(used));
    io.MousePos = mousePos_;
    io.MouseDown[0] = mouseDown_;
}

void DevUi::ApplyKeys(ImGuiIO& io) {
    // As for the pointer: one change of each key per frame.
    std::vector<DevInput::Event>& queue = DevInput::queued();
    bool changed[512] = {};
    std::size_t used = 0;
    for (; used < queue.size(); ++used) {
        const DevInput::Event& in = queue[used];
        if (in.kind == DevInput::Event::Kind::Key) {
            // KeysDown has 512 entries; a code outside them is dropped but still counts as used,
            // so it leaves the queue.
            if (in.key < 0 || in.key >= 512) continue;
            // Stops the whole queue, not just this key, to keep the order of typing. With A down,
            // B down, A up, the first two apply now and the last waits, as does any text behind
            // it.
            if (changed[in.key]) break;
            changed[in.key] = true;
            io.KeysDown[in.key] = in.down;
        } else if (in.kind == DevInput::Event::Kind::Text) {
            io.AddInputCharactersUTF8(in.text.c_str());
        } else {
            io.MouseWheel += in.wheel;
        }
    }
    queue.erase(queue.begin(), queue.begin() + static_cast<std::ptrdiff_t>(used));
    // Derived from the held keys after the queue is applied, so releasing the left Ctrl while the
    // right one is held keeps the modifier on.
    io.KeyCtrl = io.KeysDown[kLeftCtrl] || io.KeysDown[kRightCtrl];
    io.KeyShift = io.KeysDown[kLeftShift] || io.KeysDown[kRightShift];
    io.KeyAlt = io.KeysDown[kLeftAlt] || io.KeysDown[kRightAlt];
    io.KeySuper = io.KeysDown[kLeftGui] || io.KeysDown[kRightGui];
}

// Must directly follow the widget, because ImGui reports the rectangle of the last item submitted.
// Outside a frame there is no such item and the call is ignored.
void DevUi::NoteItem(std::string_view name) {
    if (!inFrame_) return;
    // Entries are kept from frame to frame to reuse their strings; `notingCount_`, not the
    // vector's size, says how many belong to this frame.
    if (notingCount_ == noting_.size()) noting_.emplace_back();
    NotedItem& item = noting_[notingCount_++];
    item.name.assign(name);
    const ImVec2 min = ImGui::GetItemRectMin();
    const ImVec2 max = ImGui::GetItemRectMax();
    item.rect = {min.x, min.y, max.x, max.y};
}

std::optional<ImVec4> DevUi::ItemRect(std::string_view name) const {
    // Entries past `notedCount_` are leftovers of earlier frames. If a name was noted twice, the
    // first one is returned.
    for (std::size_t i = 0; i < notedCount_; ++i) {
        if (noted_[i].name == name) return noted_[i].rect;
    }
    return std::nullopt;
}

std::optional<Vector2> DevUi::ItemCenterOnScreen(std::string_view name) const {
    const std::optional<ImVec4> r = ItemRect(name);
    if (!r) return std::nullopt;
    // Turns y back to a bottom-left origin: a rectangle from y 20 to 60 on a screen 720 high has
    // its centre at 680.
    return Vector2{(r->x + r->z) * 0.5f, static_cast<float>(Screen::height) - (r->y + r->w) * 0.5f};
}

void DevUi::CollectWindows() {
    windows_.clear();
    for (ImGuiWindow* w : context_->Windows) {
        // Windows not shown this frame, and ImGui's implicit fallback window, must not take
        // presses from the game.
        if (!w->Active || w->Hidden || w->IsFallbackWindow) continue;
        windows_.push_back({w->Pos.x, w->Pos.y, w->Pos.x + w->Size.x, w->Pos.y + w->Size.y});
    }
}

void DevUi::RunPhase(Scene&, FramePhase phase) {
    // Uses unscaled time, so the interface keeps running while the time scale is 0.
    if (phase == FramePhase::Render) RunFrame(Time::unscaledDeltaTime);
}

void DevUi::RunFrame(float realSeconds) {
    // A drawer that calls RunFrame gets nothing: ImGui frames cannot be nested.
    if (inFrame_) return;
    ImGuiContext* previous = ImGui::GetCurrentContext();
    ImGui::SetCurrentContext(context_);
    // Comes before the backend's hook, which can then upload the new font picture before anything
    // is drawn with it.
    BuildFontIfNeeded();
    if (hooks_.newFrame) hooks_.newFrame();
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = {static_cast<float>(std::max(1, Screen::width)),
                      static_cast<float>(std::max(1, Screen::height))};
    io.DisplayFramebufferScale = {1, 1};
    // ImGui needs a positive time step, so a zero or negative one becomes 1/60 second.
    io.DeltaTime = realSeconds > 0 ? realSeconds : 1.0f / 60.0f;
    // ApplyKeys adds the queued steps to this, so it has to start from zero.
    io.MouseWheel = 0;
    ApplyPointer(io);
    ApplyKeys(io);

    inFrame_ = true;
    notingCount_ = 0;
    ImGui::NewFrame();
    // By index: a drawer may add drawers while it draws (removing one skips the next this frame).
    for (std::size_t i = 0; i < drawers_.size(); ++i) drawers_[i]->OnDevUi();
    ImGui::Render();
    inFrame_ = false;
    // The finished list becomes the one ItemRect reads, and the older one becomes the buffer for
    // the next frame.
    noting_.swap(noted_);
    notedCount_ = notingCount_;
    CollectWindows();
    ++frames_;
    if (previous && previous != context_) ImGui::SetCurrentContext(previous);
}

} // namespace engine
