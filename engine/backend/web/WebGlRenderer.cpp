/*
 * Turns a draw list into batches of textured quads and draws them with a single shader program.
 * Init sets up the context, program, buffers and white texel once; Submit then resets the frame's
 * state and passes the commands to Draw in list order. Draw applies the clip, finds the texture
 * and calls AddQuad, which collects vertices until the texture or the clip changes or the buffer
 * is full. Flush sends what has been collected, so it has to run before any state the waiting
 * quads depend on is changed.
 */
#include "engine/backend/web/WebGlRenderer.h"

#include "engine/core/Screen.h"
#include "engine/log/Log.h"
#include "engine/render/LabelStyle.h"
#include "engine/render/Textures.h"

#include <GLES2/gl2.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

extern "C" {
uint32_t tw_gl_texture_load(const char* path);
uint32_t tw_gl_texture_load_bytes(const uint8_t* bytes, int length);
int tw_gl_texture_size(uint32_t name, int* out);
void tw_gl_texture_free(uint32_t name);
void tw_gl_frame_drawn();
}

namespace engine {

namespace {
// Quads per draw call at most: their vertices stay within 16-bit indices.
constexpr int kMaxQuads = 16384;

// Maps canvas pixels to clip space, -1 to 1: on a canvas 800 wide, x = 200 becomes 200 / 800 * 2 -
// 1 = -0.5. y is not flipped, as both sides count upwards.
const char* kVertexShader = R"(
attribute vec2 aPos;
attribute vec2 aUv;
attribute vec4 aColor;
attribute vec4 aFlash;
uniform vec2 uScreen;
varying vec2 vUv;
varying vec4 vColor;
varying vec4 vFlash;
void main() {
    vUv = aUv;
    vColor = aColor;
    vFlash = aFlash;
    gl_Position = vec4(aPos / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// The tinted texel moves towards the flash colour by the flash amount; alpha stays the
// texel's times the tint's.
const char* kFragmentShader = R"(
precision mediump float;
uniform sampler2D uTexture;
varying vec2 vUv;
varying vec4 vColor;
varying vec4 vFlash;
void main() {
    vec4 t = texture2D(uTexture, vUv);
    gl_FragColor = vec4(mix(t.rgb * vColor.rgb, vFlash.rgb, vFlash.a), t.a * vColor.a);
}
)";

// Rounds to the nearest step and clamps: 0.5 gives 127.5 + 0.5 = 128, and 1.2 gives 255 instead of
// wrapping round.
uint8_t Byte(float v) { return static_cast<uint8_t>(std::clamp(v * 255.0f + 0.5f, 0.0f, 255.0f)); }

// Returns 0 with the compiler's message in `error` on failure; otherwise the caller owns the
// shader.
GLuint Compile(GLenum kind, const char* source, std::string& error) {
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[512] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        error = std::string("shader: ") + log;
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

// The middle of the 1x1 white texture, so a fill samples pure white and the tint alone decides its
// colour.
const std::array<Vector2, 4> kWhiteUv{Vector2{0.5f, 0.5f}, Vector2{0.5f, 0.5f}, Vector2{0.5f, 0.5f},
                                      Vector2{0.5f, 0.5f}};
} // namespace

// When Init fails, the half-built renderer is destroyed here, and its destructor gives back the
// context if one was made.
std::unique_ptr<WebGlRenderer> WebGlRenderer::Create(std::string& error) {
    std::unique_ptr<WebGlRenderer> r(new WebGlRenderer());
    if (!r->Init(error)) return nullptr;
    return r;
}

bool WebGlRenderer::Init(std::string& error) {
    EmscriptenWebGLContextAttributes attrs;
    emscripten_webgl_init_context_attributes(&attrs);
    // The page behind is black; the game draws every pixel of its canvas.
    attrs.alpha = EM_FALSE;
    // Commands are painted in list order, later ones over earlier ones, so no depth or stencil
    // buffer is needed.
    attrs.depth = EM_FALSE;
    attrs.stencil = EM_FALSE;
    attrs.antialias = EM_FALSE;
    attrs.premultipliedAlpha = EM_FALSE;
    attrs.powerPreference = EM_WEBGL_POWER_PREFERENCE_DEFAULT;
    attrs.majorVersion = 1;
    context_ = emscripten_webgl_create_context("#game", &attrs);
    if (context_ <= 0) {
        error = "this browser gives the page no WebGL";
        return false;
    }
    emscripten_webgl_make_context_current(context_);

    const GLuint vs = Compile(GL_VERTEX_SHADER, kVertexShader, error);
    const GLuint fs = vs ? Compile(GL_FRAGMENT_SHADER, kFragmentShader, error) : 0;
    if (!fs) return false;
    program_ = glCreateProgram();
    glAttachShader(program_, vs);
    glAttachShader(program_, fs);
    // Attribute locations take effect at the next link, so they are bound before glLinkProgram.
    // The numbers 0 to 3 must match the glVertexAttribPointer calls below.
    glBindAttribLocation(program_, 0, "aPos");
    glBindAttribLocation(program_, 1, "aUv");
    glBindAttribLocation(program_, 2, "aColor");
    glBindAttribLocation(program_, 3, "aFlash");
    glLinkProgram(program_);
    // The program keeps attached shaders alive; deleting them here just means they go when the
    // program does.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint linked = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &linked);
    if (!linked) {
        error = "the drawing shader does not link";
        return false;
    }
    glUseProgram(program_);
    screenUniform_ = glGetUniformLocation(program_, "uScreen");
    glUniform1i(glGetUniformLocation(program_, "uTexture"), 0);

    glGenBuffers(1, &buffer_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    // Storage for the largest batch is set aside once and Flush overwrites its start. A Vertex is
    // 24 bytes, so this is 24 * 4 * 16384 = 1572864 bytes.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(sizeof(Vertex) * 4 * kMaxQuads), nullptr, GL_DYNAMIC_DRAW);
    std::vector<uint16_t> quadIndices;
    quadIndices.reserve(6 * kMaxQuads);
    for (int q = 0; q < kMaxQuads; ++q) {
        const auto b = static_cast<uint16_t>(q * 4);
        // Two triangles per quad sharing the diagonal from corner 0 to corner 2: quad 1 gets 4, 5,
        // 6, 4, 6, 7. The last quad, 16383, ends at index 65535, the highest a uint16_t holds, so
        // kMaxQuads cannot grow without wider indices.
        for (int i : {0, 1, 2, 0, 2, 3}) quadIndices.push_back(static_cast<uint16_t>(b + i));
    }
    glGenBuffers(1, &indices_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(quadIndices.size() * sizeof(uint16_t)),
                 quadIndices.data(), GL_STATIC_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, u)));
    glEnableVertexAttribArray(2);
    // Normalised, so the bytes 0 to 255 reach the shader as 0 to 1. This undoes the scaling in
    // Byte.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(offsetof(Vertex, color)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(offsetof(Vertex, flash)));

    const uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

    glEnable(GL_BLEND);
    // Straight alpha, like the atlas pictures; the canvas keeps no alpha of its own.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    vertices_.reserve(4 * 4096);
    return true;
}

WebGlRenderer::~WebGlRenderer() {
    // Another renderer may have been installed since; that one must stay in place.
    if (Renderer::Current() == this) Renderer::Install(nullptr);
    for (auto& [id, t] : textures_) {
        if (t.name) tw_gl_texture_free(t.name);
    }
    if (context_ > 0) emscripten_webgl_destroy_context(context_);
}

Vector2 WebGlRenderer::MeasureText(std::string_view text, float pixelSize, std::string_view font) {
    return labels_.Measure(text, pixelSize, font);
}

int WebGlRenderer::loading() const {
    return static_cast<int>(std::count_if(textures_.begin(), textures_.end(),
                                          [](const auto& e) { return e.second.state == 0; }));
}

// Starts the load at the first request and asks again on each later one until the answer is no
// longer 0. Both outcomes are final: a failed picture stays at -1, so its error is logged once,
// and an id without info goes to -1 at once. The result is nullptr unless the picture is ready.
const WebGlRenderer::Texture* WebGlRenderer::TextureFor(TextureId id) {
    auto it = textures_.find(id);
    if (it == textures_.end()) {
        Texture t;
        if (const TextureInfo* info = Textures::Get(id)) {
            // A bundle's picture comes from its bytes, any other from its packaged file.
            t.name = info->bytes.empty()
                         ? tw_gl_texture_load(info->path.c_str())
                         : tw_gl_texture_load_bytes(info->bytes.data(), static_cast<int>(info->bytes.size()));
        } else {
            t.state = -1;
        }
        it = textures_.emplace(id, t).first;
    }
    Texture& t = it->second;
    if (t.state == 0) {
        int size[2] = {0, 0};
        const int answer = tw_gl_texture_size(t.name, size);
        if (answer > 0) {
            t.state = 1;
            t.width = size[0];
            t.height = size[1];
        } else if (answer < 0) {
            t.state = -1;
            const TextureInfo* info = Textures::Get(id);
            Log::Error("Picture " + (info ? info->path : std::to_string(id)) + " could not be loaded");
        }
    }
    return t.state == 1 ? &t : nullptr;
}

void WebGlRenderer::Submit(const DrawList& list) {
    stats_ = {};
    // At least 1, because the vertex shader divides by the screen size.
    width_ = std::max(Screen::width, 1);
    height_ = std::max(Screen::height, 1);
    emscripten_webgl_make_context_current(context_);
    glViewport(0, 0, width_, height_);
    // The scissor also limits glClear, so one left over from the last frame would leave part of
    // the canvas uncleared. clipped_ is reset with it to keep ApplyClip's record true.
    glDisable(GL_SCISSOR_TEST);
    clipped_ = false;
    glClearColor(list.clearColor.r, list.clearColor.g, list.clearColor.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glUseProgram(program_);
    glUniform2f(screenUniform_, static_cast<float>(width_), static_cast<float>(height_));
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    glActiveTexture(GL_TEXTURE0);
    batchTexture_ = 0;
    for (const DrawCommand& c : list.commands()) Draw(list, c);
    // The last batch has no following change to push it out.
    Flush();
    tw_gl_frame_drawn();
}

// The quads already collected belong to the old clip, so they are flushed before the scissor
// moves. An unchanged clip returns early and leaves the batch whole.
void WebGlRenderer::ApplyClip(const DrawCommand& c) {
    if (c.clipped == clipped_ && (!c.clipped || c.clip == clip_)) return;
    Flush();
    clipped_ = c.clipped;
    clip_ = c.clip;
    if (!clipped_) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    glEnable(GL_SCISSOR_TEST);
    // Rounding the edges rather than the size lets clips that share an edge meet without a gap. An
    // x range of 10.4 to 20.6 becomes 10 to 21, width 11. A negative size is a GL error, hence the
    // floor of 0.
    const int x0 = static_cast<int>(std::lround(c.clip.xMin()));
    const int y0 = static_cast<int>(std::lround(c.clip.yMin()));
    const int x1 = static_cast<int>(std::lround(c.clip.xMax()));
    const int y1 = static_cast<int>(std::lround(c.clip.yMax()));
    glScissor(x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
}

void WebGlRenderer::Draw(const DrawList& list, const DrawCommand& c) {
    // The flash keeps the sprite's own alpha, so a transparent tint hides a flashed sprite too.
    if (c.color.a <= 0) return;
    ApplyClip(c);
    switch (c.kind) {
    case DrawKind::TexturedQuad: {
        const Texture* t = TextureFor(c.texture);
        if (!t) {
            ++stats_.skipped;
            return;
        }
        // Source rectangles are in picture pixels and the shader wants 0 to 1: an xMin of 64 in a
        // picture 256 wide gives u0 = 0.25.
        const float w = static_cast<float>(std::max(t->width, 1));
        const float h = static_cast<float>(std::max(t->height, 1));
        const float u0 = c.source.xMin() / w;
        const float u1 = c.source.xMax() / w;
        const float v0 = c.source.yMin() / h;
        const float v1 = c.source.yMax() / h;
        AddQuad(t->name, c.corners, {Vector2{u0, v0}, Vector2{u1, v0}, Vector2{u1, v1}, Vector2{u0, v1}}, c.color,
                c.flashColor, std::clamp(c.flash, 0.0f, 1.0f));
        break;
    }
    case DrawKind::SolidQuad:
        AddQuad(white_, c.corners, kWhiteUv, c.color, Color::white(), 0);
        break;
    case DrawKind::Line: {
        // Without length there is no direction to widen the line across.
        if (c.corners[0] == c.corners[1]) return;
        DrawCommand wide = c;
        // Thinner than a pixel would flicker in and out between frames.
        wide.startWidth = std::max(c.startWidth, 1.0f);
        wide.endWidth = std::max(c.endWidth, 1.0f);
        AddQuad(white_, wide.LineCorners(), kWhiteUv, c.color, Color::white(), 0);
        break;
    }
    case DrawKind::Text: {
        const WebLabels::Label* label = labels_.Get(c, list.Text(c), list.Font(c));
        if (!label) return;
        const LabelStyle::Quad q = LabelStyle::Place(c, label->width, label->height, label->outline, label->scale);
        // The label's pixels already hold the text colour, so the tint is white and adds just the
        // alpha.
        const Color tint{1, 1, 1, c.color.a};
        // Whole pixels keep the glyphs sharp.
        AddQuad(label->texture, LabelStyle::WholePixelCorners(q),
                {Vector2{0, 0}, Vector2{1, 0}, Vector2{1, 1}, Vector2{0, 1}}, tint, Color::white(), 0);
        break;
    }
    }
}

// Starts a new batch when the texture differs or 65536 vertices, the buffer's capacity, are
// waiting. Flush draws with batchTexture_, so it must run before that is replaced.
void WebGlRenderer::AddQuad(uint32_t texture, const std::array<Vector2, 4>& p, const std::array<Vector2, 4>& uv,
                            const Color& color, const Color& flash, float flashAmount) {
    if (texture != batchTexture_ || vertices_.size() >= static_cast<std::size_t>(4 * kMaxQuads)) {
        Flush();
        // A batch split because it was full keeps its texture and counts as a draw call, not as a
        // texture change.
        if (texture != batchTexture_) ++stats_.textureChanges;
        batchTexture_ = texture;
    }
    const Vertex base{0, 0, 0, 0, {Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)},
                      {Byte(flash.r), Byte(flash.g), Byte(flash.b), Byte(flashAmount)}};
    for (int i = 0; i < 4; ++i) {
        Vertex v = base;
        v.x = p[i].x;
        v.y = p[i].y;
        v.u = uv[i].x;
        v.v = uv[i].y;
        vertices_.push_back(v);
    }
    ++stats_.quads;
}

// Needs the buffers and program that Submit has bound. Four vertices stand for six indices, so 8
// waiting vertices draw 12. The texture is bound here, not in AddQuad, so whatever else was bound
// while the batch was collected does not matter.
void WebGlRenderer::Flush() {
    if (vertices_.empty()) return;
    glBindTexture(GL_TEXTURE_2D, batchTexture_);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data());
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(vertices_.size() / 4 * 6), GL_UNSIGNED_SHORT, nullptr);
    ++stats_.drawCalls;
    vertices_.clear();
}

} // namespace engine
