/*
 * Flattens a draw list into records of 16 floats and hands the whole frame to the page's script in
 * one call. Submit walks the commands in order, Push appends a record to packed_, and count_ keeps
 * the number of records. Pictures and labels travel as texture names, found through TextureFor and
 * WebLabels. Order matters: later records paint over earlier ones, and a clip record governs those
 * that follow it.
 */
#include "engine/backend/web/WebCanvasRenderer.h"

#include "engine/render/LabelStyle.h"
#include "engine/render/Textures.h"

#include <algorithm>

extern "C" {
int tw_canvas_start();
void tw_canvas_frame(const float* commands, int count, float r, float g, float b);
uint32_t tw_gl_texture_load(const char* path);
int tw_gl_texture_size(uint32_t name, int* out);
void tw_gl_frame_drawn();
}

namespace engine {

std::unique_ptr<WebCanvasRenderer> WebCanvasRenderer::Create(std::string& error) {
    if (!tw_canvas_start()) {
        error = "the page's canvas gives no 2D drawing either";
        return nullptr;
    }
    return std::unique_ptr<WebCanvasRenderer>(new WebCanvasRenderer());
}

WebCanvasRenderer::~WebCanvasRenderer() {
    if (Renderer::Current() == this) Renderer::Install(nullptr);
}

Vector2 WebCanvasRenderer::MeasureText(std::string_view text, float pixelSize, std::string_view font) {
    return labels_.Measure(text, pixelSize, font);
}

// The name is stored even when it is 0 because the id has no info, so each id is looked up and
// requested once, not every frame.
uint32_t WebCanvasRenderer::TextureFor(TextureId id) {
    auto it = textures_.find(id);
    if (it == textures_.end()) {
        Texture t;
        const TextureInfo* info = Textures::Get(id);
        if (info) t.name = tw_gl_texture_load(info->path.c_str());
        it = textures_.emplace(id, t).first;
    }
    return it->second.name;
}

// Kind 0 is a picture, 1 a fill whose colour takes the place of the source rectangle, and 3 a
// change of clip. The script reads the values by position, so the order and the count of 16 must
// stay in step with it.
void WebCanvasRenderer::Push(float kind, float texture, const Rect& source, const std::array<Vector2, 4>& p,
                             float alpha) {
    const float values[16] = {kind,      texture,   source.x,  source.y,  source.width, source.height,
                              p[0].x,    p[0].y,    p[1].x,    p[1].y,    p[2].x,       p[2].y,
                              p[3].x,    p[3].y,    0,         alpha};
    packed_.insert(packed_.end(), values, values + 16);
    ++count_;
}

void WebCanvasRenderer::Submit(const DrawList& list) {
    packed_.clear();
    count_ = 0;
    bool clipped = false;
    Rect clip;
    for (const DrawCommand& c : list.commands()) {
        if (c.color.a <= 0) continue;
        // Ten commands in a row under the same clip cost one record. The rectangles are compared
        // only for a clipped command.
        if (c.clipped != clipped || (c.clipped && !(c.clip == clip))) {
            clipped = c.clipped;
            clip = c.clip;
            Push(3, 0, clipped ? clip : Rect{}, {}, 0);
        }
        switch (c.kind) {
        case DrawKind::TexturedQuad:
            Push(0, static_cast<float>(TextureFor(c.texture)), c.source, c.corners, c.color.a);
            break;
        case DrawKind::SolidQuad:
            Push(1, 0, Rect{c.color.r, c.color.g, c.color.b, 0}, c.corners, c.color.a);
            break;
        case DrawKind::Line:
            if (c.corners[0] == c.corners[1]) break;
            Push(1, 0, Rect{c.color.r, c.color.g, c.color.b, 0},
                 LineOutline(c.corners[0], c.corners[1], std::max(c.startWidth, 1.0f), std::max(c.endWidth, 1.0f)),
                 c.color.a);
            break;
        case DrawKind::Text: {
            // The text colour is already in the label's pixels, so the record carries just the
            // alpha.
            const WebLabels::Label* label = labels_.Get(c, list.Text(c), list.Font(c));
            if (!label) break;
            const LabelStyle::Quad q = LabelStyle::Place(c, label->width, label->height, label->outline, label->scale);
            // Whole pixels keep the glyphs sharp.
            Push(0, static_cast<float>(label->texture),
                 Rect{0, 0, static_cast<float>(label->width), static_cast<float>(label->height)},
                 LabelStyle::WholePixelCorners(q), c.color.a);
            break;
        }
        }
    }
    tw_canvas_frame(packed_.data(), count_, list.clearColor.r, list.clearColor.g, list.clearColor.b);
    tw_gl_frame_drawn();
}

} // namespace engine
