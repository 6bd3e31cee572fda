/*
 * Opens a window with its renderer, turns SDL events into pointer, text and quit signals, and
 * shows or saves the drawn frame. Open builds in order: video subsystem, window, SDL renderer,
 * then the drawer and platform info that use them; the destructor also copes with a half-built
 * object. The game area set by UpdateArea ties the rest together: the drawer draws into it,
 * FeedPointer measures from it and SaveScreenshot reads it back. PumpEvents returns false once a
 * quit or close event has cleared open_.
 */
#include "engine/backend/sdl/SdlWindow.h"

#include "engine/backend/sdl/PngFile.h"

#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/log/Log.h"
#include "engine/ui/TextInput.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr int kReferenceWidth = 1080;
constexpr int kReferenceHeight = 1920;
constexpr float kDesktopShare = 0.85f;

// The window's first size: the reference scaled down to fit most of the desktop's height.
void InitialSize(int& w, int& h) {
    h = kReferenceHeight / 2;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0) {
        // A usable height of 1040 gives 884, and below a width of 884 * 1080 / 1920 = 497 in whole
        // numbers.
        h = std::min(kReferenceHeight, static_cast<int>(static_cast<float>(usable.h) * kDesktopShare));
    }
    h = std::max(h, 160);
    w = h * kReferenceWidth / kReferenceHeight;
}
} // namespace

std::unique_ptr<SdlWindow> SdlWindow::Open(const Options& options, std::string& error) {
    // The game's own SIGINT/SIGTERM handlers end it cleanly; SDL must not replace them.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Keeps SDL from also reporting touches as mouse events, which would feed one tap twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    // From here an early return destroys w, and its destructor balances SDL_InitSubSystem and
    // frees what exists so far; the error text is copied before that cleanup runs.
    std::unique_ptr<SdlWindow> w(new SdlWindow());
    // SDL falls back to drivers that show nothing; a window nobody sees counts as no display
    // unless such a driver was asked for by name.
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* wanted = SDL_getenv("SDL_VIDEODRIVER");
    const std::string name = driver ? driver : "";
    if ((name == "offscreen" || name == "dummy") && !(wanted && name == wanted)) {
        error = "only SDL's " + name + " video driver is available";
        return nullptr;
    }
    int width = options.width;
    int height = options.height;
    // One missing size replaces both, so the window starts in the reference's shape.
    if (width <= 0 || height <= 0) InitialSize(width, height);
    w->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  width, height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!w->window_) {
        error = SDL_GetError();
        return nullptr;
    }
    if (!options.software) {
        w->renderer_ =
            SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (!w->renderer_)
            Log::Warning(std::string("No accelerated renderer (") + SDL_GetError() +
                         "); drawing in software");
    }
    // Reached with a null renderer either because software was asked for or because the
    // accelerated attempt failed.
    if (!w->renderer_) w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE);
    if (!w->renderer_) {
        error = SDL_GetError();
        return nullptr;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(w->renderer_, &info);
    // Read back from the renderer, since the software fallback is created without asking for
    // vsync.
    w->vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    w->rendererName_ = info.name ? info.name : "";
    w->drawer_ = std::make_unique<SdlRenderer>(w->renderer_);
    w->info_ = std::make_unique<SdlPlatformInfo>(w->window_, w->renderer_);
    PlatformInfo::Install(w->info_.get());
    // Needs drawer_ and renderer_, so it cannot run earlier.
    w->UpdateArea();
    // Text input is switched on while a text field has the focus.
    SDL_StopTextInput();
    Log::Info("Window " + std::to_string(width) + "x" + std::to_string(height) + " on " + name +
              ", renderer " + w->rendererName_ + (w->vsync_ ? " with vsync" : ""));
    return w;
}

SdlWindow::~SdlWindow() {
    // info_ and drawer_ are null if Open gave up early, and a global that now points to another
    // object is left alone.
    if (info_ && &PlatformInfo::Current() == info_.get()) PlatformInfo::Install(nullptr);
    if (drawer_ && Renderer::Current() == drawer_.get()) Renderer::Install(nullptr);
    // The drawer works through the SDL renderer, so it goes first; the renderer in turn goes
    // before its window.
    drawer_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void SdlWindow::UpdateArea() {
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    // At least one pixel each way, so the area never becomes empty, even if the size query leaves
    // zeros.
    w = std::max(w, 1);
    h = std::max(h, 1);
    // The largest portrait rectangle of the reference's shape, centred.
    int areaW = w;
    int areaH = static_cast<int>(std::lround(static_cast<double>(w) * kReferenceHeight / kReferenceWidth));
    // Full width is tried first. An output of 1920x1080 would need a height of 3413, so the height
    // becomes 1080, the width 608, and the area starts at x = 656.
    if (areaH > h) {
        areaH = h;
        areaW = static_cast<int>(std::lround(static_cast<double>(h) * kReferenceWidth / kReferenceHeight));
    }
    drawer_->SetGameArea({(w - areaW) / 2, (h - areaH) / 2, areaW, areaH});
    // The game sees the size of the area, not of the window, matching the coordinates FeedPointer
    // produces.
    Screen::width = areaW;
    Screen::height = areaH;
}

// Takes window points. A pointer over the bars is not clamped: it gives coordinates below zero or
// beyond the area's size.
void SdlWindow::FeedPointer(Uint32 type, float windowX, float windowY) {
    int ww = 1;
    int wh = 1;
    int ow = 1;
    int oh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    // With a window 800 points wide, an output of 1600 pixels and area.x = 200, windowX 400
    // becomes 800 - 200 = 600.
    const SDL_Rect& area = drawer_->gameArea();
    // Window points to drawable pixels (they differ on high-DPI screens), then to the game
    // area with y up.
    const float x =
        windowX * static_cast<float>(ow) / static_cast<float>(std::max(ww, 1)) - static_cast<float>(area.x);
    const float y =
        windowY * static_cast<float>(oh) / static_cast<float>(std::max(wh, 1)) - static_cast<float>(area.y);
    const Vector2 p{x, static_cast<float>(area.h) - y};
    const Input::EventKind kind =
        type == SDL_MOUSEBUTTONDOWN || type == SDL_FINGERDOWN ? Input::EventKind::Down
        : type == SDL_MOUSEBUTTONUP || type == SDL_FINGERUP   ? Input::EventKind::Up
                                                              : Input::EventKind::Move;
    Input::Feed(kind, p);
}

void SdlWindow::HandleEvent(const SDL_Event& e) {
    switch (e.type) {
    case SDL_QUIT:
        open_ = false;
        break;
    case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED)
            UpdateArea();
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) open_ = false;
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // The mouse is ignored while a finger is the pointer, so two sources never mix in one
        // press.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || fingerDown_) break;
        mouseDown_ = e.type == SDL_MOUSEBUTTONDOWN;
        FeedPointer(e.type, static_cast<float>(e.button.x), static_cast<float>(e.button.y));
        break;
    case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID || fingerDown_) break;
        FeedPointer(e.type, static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        // The first finger down is the pointer until it lifts; others are ignored.
        if (e.type == SDL_FINGERDOWN) {
            // A finger cannot take over while the left button is held; otherwise the button's
            // release would be dropped above and the press would never end.
            if (fingerDown_ || mouseDown_) break;
            fingerDown_ = true;
            finger_ = e.tfinger.fingerId;
        } else if (!fingerDown_ || e.tfinger.fingerId != finger_) {
            break;
        }
        if (e.type == SDL_FINGERUP) fingerDown_ = false;
        // SDL gives finger positions as shares of the window, 0 to 1, while FeedPointer expects
        // window points: 0.5 across 800 points is 400.
        int ww = 1;
        int wh = 1;
        SDL_GetWindowSize(window_, &ww, &wh);
        FeedPointer(e.type, e.tfinger.x * static_cast<float>(ww), e.tfinger.y * static_cast<float>(wh));
        break;
    }
    case SDL_TEXTINPUT:
        TextInput::Feed(e.text.text);
        break;
    case SDL_KEYDOWN:
        if (e.key.keysym.sym == SDLK_BACKSPACE) TextInput::FeedBackspace();
        if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER) TextInput::FeedSubmit();
        break;
    default:
        break;
    }
}

bool SdlWindow::PumpEvents() {
    const bool wantsText = TextInput::active() || (hook_.wantsText && hook_.wantsText());
    // SDL is told only when the wish changes, not on each call.
    if (wantsText != textInput_) {
        textInput_ = wantsText;
        if (textInput_) {
            SDL_StartTextInput();
        } else {
            SDL_StopTextInput();
        }
    }
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        // The hook sees each event first, and returning true swallows it, quit and resize
        // included; a swallowed resize leaves the game area as it was.
        if (hook_.event && hook_.event(e)) continue;
        HandleEvent(e);
    }
    return open_;
}

void SdlWindow::Present() { SDL_RenderPresent(renderer_); }

// Call after drawing and before Present, because the back buffer's contents are undefined once
// presented.
bool SdlWindow::SaveScreenshot(const std::string& path, std::string& error) {
    const SDL_Rect area = drawer_->gameArea();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, area.w, area.h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        error = SDL_GetError();
        return false;
    }
    // SDL limits reading to the current viewport, so it is widened to the whole output, where the
    // area's offset is measured. It stays that way until the next Submit sets it again.
    SDL_RenderSetViewport(renderer_, nullptr);
    bool ok = SDL_RenderReadPixels(renderer_, &area, SDL_PIXELFORMAT_ARGB8888, surface->pixels,
                                   surface->pitch) == 0;
    if (!ok) error = std::string("cannot read the frame: ") + SDL_GetError();
    // Saving is tried only after a good read, so error keeps the first failure; the surface is
    // freed either way.
    if (ok) ok = PngFile::SaveByExtension(surface, path, error);
    SDL_FreeSurface(surface);
    return ok;
}

} // namespace engine
