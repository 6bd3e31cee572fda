/*
 * Attaches ImGui's SDL2 and SDL_Renderer backends to whichever interface DevUi::Current() returns,
 * feeds it events and draws its triangles. The event and drawing calls begin with Follow, which
 * swaps the attachment when the live interface has changed; bound_ may be null afterwards, so they
 * check it. The platform backend starts on binding, the drawing backend only at the first Draw
 * with something to show, when a renderer is known. ImGui's backends act on the current context,
 * so the interface's own is made current before either is started, drawn with or shut down.
 */
#include "engine/backend/sdl_devui/SdlDevUi.h"

#include "engine/devui/DevUi.h"

#include <imgui_impl_sdl.h>
#include <imgui_impl_sdlrenderer.h>

namespace engine {

SdlDevUi::SdlDevUi(SDL_Window* window) : window_(window) {}

SdlDevUi::~SdlDevUi() { Unbind(); }

void SdlDevUi::Follow() {
    DevUi* live = DevUi::Current();
    if (live == bound_) return;
    Unbind();
    if (!live) return;
    bound_ = live;
    ImGui::SetCurrentContext(live->context());
    if (window_) platform_ = ImGui_ImplSDL2_InitForSDLRenderer(window_);
    live->SetBackendHooks({
        [this] {
            if (platform_) ImGui_ImplSDL2_NewFrame();
        },
        // The interface goes first: let go of it while its context still exists.
        [this] { Unbind(); },
    });
}

void SdlDevUi::Unbind() {
    if (!bound_) return;
    DevUi* was = bound_;
    // Cleared before anything else, so a second call, such as the destructor's after the interface
    // has already gone, returns at once and does not touch its context.
    bound_ = nullptr;
    ImGui::SetCurrentContext(was->context());
    if (renderer_) ImGui_ImplSDLRenderer_Shutdown();
    renderer_ = nullptr;
    fontGeneration_ = -1;
    if (platform_) ImGui_ImplSDL2_Shutdown();
    platform_ = false;
    was->SetBackendHooks({});
}

// Needs bound_ set and its context current. Nothing happens while renderer and font generation
// both match; a new renderer restarts the backend, while newer fonts on the same renderer only
// replace the font texture.
void SdlDevUi::BindRenderer(SDL_Renderer* renderer) {
    if (renderer == renderer_ && fontGeneration_ == bound_->fontGeneration()) return;
    if (renderer != renderer_) {
        if (renderer_) ImGui_ImplSDLRenderer_Shutdown();
        ImGui_ImplSDLRenderer_Init(renderer);
        renderer_ = renderer;
    } else {
        ImGui_ImplSDLRenderer_DestroyFontsTexture();
    }
    ImGui_ImplSDLRenderer_CreateFontsTexture();
    fontGeneration_ = bound_->fontGeneration();
}

bool SdlDevUi::HandleEvent(const SDL_Event& e) {
    Follow();
    if (!bound_) return false;
    switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        if (!bound_->wantsTextInput()) return false;
        bound_->QueueKey(static_cast<int>(e.key.keysym.scancode), e.type == SDL_KEYDOWN);
        return true;
    case SDL_TEXTINPUT:
        if (!bound_->wantsTextInput()) return false;
        bound_->QueueText(e.text.text);
        return true;
    case SDL_MOUSEWHEEL:
        if (!bound_->wantsPointer()) return false;
        bound_->QueueWheel(static_cast<float>(e.wheel.y));
        return true;
    default:
        return false;
    }
}

bool SdlDevUi::WantsTextInput() {
    Follow();
    return bound_ && bound_->wantsTextInput();
}

void SdlDevUi::Draw(SDL_Renderer* renderer, const SDL_Rect& area) {
    Follow();
    if (!bound_ || !renderer) return;
    ImDrawData* data = bound_->drawData();
    if (!data || data->CmdListsCount == 0) return;
    ImGui::SetCurrentContext(bound_->context());
    BindRenderer(renderer);
    const ImTextureID font = ImGui::GetIO().Fonts->TexID;
    // The interface lays out in game-area pixels; the output may have bars around the area.
    // Every command draws from the font picture (the interface shows no other images), which
    // may have been uploaded after the frame was laid out.
    const ImVec2 offset{static_cast<float>(area.x), static_cast<float>(area.y)};
    for (int n = 0; n < data->CmdListsCount; ++n) {
        ImDrawList* list = data->CmdLists[n];
        for (ImDrawVert& v : list->VtxBuffer) {
            v.pos.x += offset.x;
            v.pos.y += offset.y;
        }
        for (ImDrawCmd& c : list->CmdBuffer) {
            // ClipRect holds two corners, not a corner and a size, so all four values move.
            c.ClipRect.x += offset.x;
            c.ClipRect.y += offset.y;
            c.ClipRect.z += offset.x;
            c.ClipRect.w += offset.y;
            c.TextureId = font;
        }
    }
    const ImVec2 size = data->DisplaySize;
    // The backend cuts clip rectangles off at DisplaySize, so it must reach the area's far edge:
    // an area at x 100 and 800 wide gives 900.
    data->DisplaySize = {static_cast<float>(area.x + area.w), static_cast<float>(area.y + area.h)};
    ImGui_ImplSDLRenderer_RenderDrawData(data);
    data->DisplaySize = size;
    // The draw data is the interface's own and may be drawn again before its next frame; left
    // shifted, it would move by the offset each time.
    for (int n = 0; n < data->CmdListsCount; ++n) {
        ImDrawList* list = data->CmdLists[n];
        for (ImDrawVert& v : list->VtxBuffer) {
            v.pos.x -= offset.x;
            v.pos.y -= offset.y;
        }
        for (ImDrawCmd& c : list->CmdBuffer) {
            c.ClipRect.x -= offset.x;
            c.ClipRect.y -= offset.y;
            c.ClipRect.z -= offset.x;
            c.ClipRect.w -= offset.y;
        }
    }
}

} // namespace engine
