#include "engine/render/Renderer.hpp"

#include "engine/base/Log.hpp"
#include "engine/render/Image.hpp"
#include "engine/render/Texture2D.hpp"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>

namespace engine {

namespace {

Renderer* s_current = nullptr;
std::uint64_t s_generation = 1;

/// GL takes an offset into the bound vertex buffer in a pointer argument.
const void* bufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr): the GL API's convention
}

const char* kVertexShader = R"(
attribute vec2 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
uniform vec4 u_projection;
varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;
void main() {
    gl_Position = vec4(a_position * u_projection.xy + u_projection.zw, 0.0, 1.0);
    v_color = a_color;
    v_texCoord = a_texCoord;
}
)";

const char* kTexturedFragment = R"(
precision mediump float;
uniform sampler2D u_texture;
varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;
void main() {
    gl_FragColor = texture2D(u_texture, v_texCoord) * v_color;
}
)";

const char* kColoredFragment = R"(
precision mediump float;
varying lowp vec4 v_color;
void main() {
    gl_FragColor = v_color;
}
)";

std::vector<GLushort> quadIndices(std::size_t quads) {
    std::vector<GLushort> indices(quads * 6);
    for (std::size_t i = 0; i < quads; ++i) {
        const auto base = static_cast<GLushort>(i * 4);
        const GLushort pattern[6] = {0, 1, 2, 2, 1, 3};
        for (int k = 0; k < 6; ++k) indices[i * 6 + k] = static_cast<GLushort>(base + pattern[k]);
    }
    return indices;
}

} // namespace

static_assert(Renderer::kMaxQuadsPerBatch * 4 <= 65536, "indices are 16-bit");
static_assert(sizeof(QuadVertex) == 20, "vertex layout is packed as the attribute pointers expect");

Renderer::Renderer() = default;

Renderer::~Renderer() {
    if (s_current == this) s_current = nullptr;
}

Renderer* Renderer::current() { return s_current; }

std::uint64_t Renderer::contextGeneration() { return s_generation; }

bool Renderer::init() {
    s_current = this;
    setSavesWork(std::getenv("CLINIC_RENDER_PLAIN") == nullptr);
    if (!buildGLObjects()) return false;
    m_callsTotal = 0;
    return true;
}

bool Renderer::buildGLObjects() {
    m_ready = false;
    if (!m_textured.build("textured", kVertexShader, kTexturedFragment) ||
        !m_colored.build("colored", kVertexShader, kColoredFragment)) {
        log("RENDER", "cannot build the quad programs");
        return false;
    }
    glGenBuffers(1, &m_vertexBuffer);
    glGenBuffers(1, &m_indexBuffer);
    m_state.reset();
    m_scissorOn = false;
    m_state.bindElementBuffer(m_indexBuffer);
    const std::vector<GLushort> indices = quadIndices(kMaxQuadsPerBatch);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLushort)),
                 indices.data(), GL_STATIC_DRAW);
    m_texturedProjectionDirty = m_coloredProjectionDirty = true;
    m_ready = true;
    applyTarget();
    m_queue.setExactOverSelf(measureExactOverSelf());
    return true;
}

// Draws a ramp of every channel value opaque, then over each row the same
// ramp at that row's opacity, and reads back which rows came out unchanged:
// the opacities at which this GPU's blending gives a texel back when it is
// drawn over itself. Rounding differs between GPUs, so it is measured, not assumed.
std::array<bool, 256> Renderer::measureExactOverSelf() {
    std::array<bool, 256> exact{};
    std::vector<std::uint8_t> ramp(std::size_t{256} * 4);
    for (int x = 0; x < 256; ++x) {
        std::uint8_t* p = &ramp[static_cast<std::size_t>(x) * 4];
        p[0] = static_cast<std::uint8_t>(x), p[1] = static_cast<std::uint8_t>(255 - x);
        p[2] = static_cast<std::uint8_t>(x * 7), p[3] = 255;
    }
    // Plain GL names, made and deleted here: no texture object outlives the probe.
    GLuint textures[2] = {0, 0};
    GLuint framebuffer = 0;
    glGenTextures(2, textures);
    for (int i = 0; i < 2; ++i) {
        m_state.bindTexture(textures[i]);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 256, i == 0 ? 1 : 256, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     i == 0 ? ramp.data() : nullptr);
    }
    glGenFramebuffers(1, &framebuffer);
    m_state.bindFramebuffer(framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, textures[1], 0);
    std::vector<std::uint8_t> read(std::size_t{256} * 256 * 4);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) {
        // The ramp over the whole target, then once more over each row at that row's opacity.
        std::vector<QuadVertex> vertices;
        const Quad whole = Quad::make(AffineTransform::identity(), Rect(0, 0, 256, 256), Color4B(255, 255, 255, 255));
        vertices.insert(vertices.end(), {whole.bl, whole.br, whole.tl, whole.tr});
        for (int k = 0; k < 256; ++k) {
            const auto c = static_cast<std::uint8_t>(k);
            const Quad row = Quad::make(AffineTransform::identity(), Rect(0, float(k), 256, 1), Color4B(c, c, c, c));
            vertices.insert(vertices.end(), {row.bl, row.br, row.tl, row.tr});
        }
        m_state.setViewport(0, 0, 256, 256);
        m_state.useProgram(m_textured.name());
        glUniform4f(m_textured.projectionLocation(), 2.0f / 256, 2.0f / 256, -1.0f, -1.0f);
        m_texturedProjectionDirty = true;
        m_state.bindTexture(textures[0]);
        m_state.setBlendFunc(BlendFunc::normal());
        m_state.bindArrayBuffer(m_vertexBuffer);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(QuadVertex)), vertices.data(),
                     GL_STREAM_DRAW);
        drawQuadRange(0, 1);
        drawQuadRange(1, 256);
        glReadPixels(0, 0, 256, 256, GL_RGBA, GL_UNSIGNED_BYTE, read.data());
        for (int k = 0; k < 256; ++k) {
            const auto row = read.begin() + static_cast<std::ptrdiff_t>(k) * 256 * 4;
            exact[static_cast<std::size_t>(k)] = std::equal(ramp.begin(), ramp.end(), row);
        }
    }
    m_state.bindFramebuffer(0);
    glDeleteFramebuffers(1, &framebuffer);
    for (GLuint name : textures) m_state.forgetTexture(name);
    glDeleteTextures(2, textures);
    m_targetBound = false;
    applyTarget();
    return exact;
}

void Renderer::shutdown() {
    if (!m_ready) return;
    dropQueued();
    m_textured.destroy();
    m_colored.destroy();
    glDeleteBuffers(1, &m_vertexBuffer);
    glDeleteBuffers(1, &m_indexBuffer);
    m_vertexBuffer = m_indexBuffer = 0;
    m_ready = false;
}

bool Renderer::recoverContext() {
    ++s_generation;
    s_current = this;
    dropQueued();
    m_textured.forget();
    m_colored.forget();
    m_vertexBuffer = m_indexBuffer = 0;
    m_targets.clear();
    Texture2D::forEachLive([](Texture2D* texture) { texture->forgetGLName(); });
    if (!buildGLObjects()) return false;
    bool allBack = true;
    Texture2D::forEachLive([&allBack](Texture2D* texture) { allBack = texture->reload() && allBack; });
    m_state.bindTexture(0);
    logInfo("RENDER", "GL context recovered (generation %llu)%s", static_cast<unsigned long long>(s_generation),
        allBack ? "" : ", some textures did not reload");
    return true;
}

void Renderer::resetState() {
    flush();
    m_state.reset();
    m_scissorOn = false;
    m_texturedProjectionDirty = m_coloredProjectionDirty = true;
    applyTarget();
}

void Renderer::setWindowTarget(std::uint32_t framebuffer, int pixelWidth, int pixelHeight, Size points) {
    setWindowTarget(framebuffer, pixelWidth, pixelHeight, points, PixelRect{0, 0, pixelWidth, pixelHeight});
}

void Renderer::setWindowTarget(std::uint32_t framebuffer, int pixelWidth, int pixelHeight, Size points,
                               PixelRect viewport) {
    flush();
    const int width = pixelWidth > 0 ? pixelWidth : 1;
    const int height = pixelHeight > 0 ? pixelHeight : 1;
    // A viewport reaching outside the framebuffer would draw where no pixel is: clamp it.
    viewport.x = std::clamp(viewport.x, 0, width - 1);
    viewport.y = std::clamp(viewport.y, 0, height - 1);
    viewport.width = std::clamp(viewport.width, 1, width - viewport.x);
    viewport.height = std::clamp(viewport.height, 1, height - viewport.y);
    m_window = Target{framebuffer, width, height,
                      Size(points.width > 0 ? points.width : 1.0f, points.height > 0 ? points.height : 1.0f),
                      viewport, TargetDrawing{}};
    if (m_targets.empty()) applyTarget();
}

void Renderer::bindWindowTarget() {
    flush();
    m_targets.clear();
    applyTarget();
}

void Renderer::pushTarget(std::uint32_t framebuffer, int pixelWidth, int pixelHeight, Size points) {
    flush();
    m_targets.push_back(Target{framebuffer, pixelWidth, pixelHeight, points, PixelRect{0, 0, pixelWidth, pixelHeight},
                               TargetDrawing{}});
    applyTarget();
}

void Renderer::popTarget() {
    flush();
    if (m_targets.empty()) {
        programmerError("RENDER", "popTarget() without a pushed target: pair every pushTarget() with one popTarget()");
        return;
    }
    m_targets.pop_back();
    applyTarget();
}

// Binding waits until GL needs the target: a render texture drawn into
// between frames (a brush dab) then never switches back to the window only to
// switch again, and on a GPU every framebuffer switch can cost a flush.
void Renderer::applyTarget() {
    m_targetBound = false;
    const Target& t = currentTarget();
    m_queue.setTarget(t.viewport, t.points);
    m_texturedProjectionDirty = m_coloredProjectionDirty = true;
}

void Renderer::bindTarget() {
    if (!m_ready || m_targetBound) return;
    const Target& t = currentTarget();
    m_state.bindFramebuffer(t.framebuffer);
    m_state.setViewport(t.viewport.x, t.viewport.y, t.viewport.width, t.viewport.height);
    m_targetBound = true;
}

Size Renderer::targetSizeInPoints() const { return (m_targets.empty() ? m_window : m_targets.back()).points; }
int Renderer::targetPixelWidth() const { return (m_targets.empty() ? m_window : m_targets.back()).pixelWidth; }
int Renderer::targetPixelHeight() const { return (m_targets.empty() ? m_window : m_targets.back()).pixelHeight; }
float Renderer::windowScale() const { return m_window.viewport.width / m_window.points.width; }

void Renderer::clear(const Color4F& color) {
    // The clear paints over everything still queued for this target.
    dropQueued();
    TargetDrawing& d = currentTarget().drawing;
    d = TargetDrawing();
    d.clear = TargetDrawing::Clear::Transparent;
    if (color.a > 0.0f) {
        d.clear = TargetDrawing::Clear::Painted;
        d.x1 = currentTarget().pixelWidth;
        d.y1 = currentTarget().pixelHeight;
    }
    if (!m_ready) return;
    bindTarget();
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Renderer::drawQuad(const Texture2D* texture, const Quad& quad, BlendFunc blend) {
    drawQuads(texture, &quad, 1, blend);
}

void Renderer::drawQuads(const Texture2D* texture, const Quad* quads, std::size_t count, BlendFunc blend) {
    if (texture && texture->name() == 0) return; // nothing to sample: draw nothing rather than black
    for (std::size_t i = 0; i < count; ++i) queueQuad(texture, quads[i], blend);
}

void Renderer::queueQuad(const Texture2D* texture, const Quad& quad, BlendFunc blend) {
    const PixelBox changed = m_queue.add(texture, quad, blend);
    if (changed.empty()) return;
    TargetDrawing& d = currentTarget().drawing;
    if (d.empty()) d.x0 = changed.x0, d.y0 = changed.y0, d.x1 = changed.x1, d.y1 = changed.y1;
    else
        d.x0 = std::min(d.x0, changed.x0), d.y0 = std::min(d.y0, changed.y0), d.x1 = std::max(d.x1, changed.x1),
        d.y1 = std::max(d.y1, changed.y1);
}

void Renderer::dropQueued() { m_queue.clear(); }

void Renderer::bindProgram(ShaderProgram& program, bool& projectionDirty) {
    m_state.useProgram(program.name());
    if (!projectionDirty) return;
    const Size points = targetSizeInPoints();
    glUniform4f(program.projectionLocation(), 2.0f / points.width, 2.0f / points.height, -1.0f, -1.0f);
    projectionDirty = false;
}

void Renderer::finish() {
    flush();
    if (m_ready) glFinish();
}

void Renderer::flush() {
    if (m_queue.empty()) return;
    if (m_ready) {
        m_queue.build(m_vertices, m_batches, kMaxQuadsPerBatch);
        bindTarget();
        m_state.bindArrayBuffer(m_vertexBuffer);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_vertices.size() * sizeof(QuadVertex)),
                     m_vertices.data(), GL_STREAM_DRAW);
        for (const DrawQueue::Batch& batch : m_batches) drawBatch(batch);
        setScissor(false, PixelBox{});
    }
    m_areaThisFrame += m_queue.area();
    dropQueued();
}

// Quads [first, first + count) of the vertex buffer, with the program,
// texture and blend function already set.
void Renderer::drawQuadRange(std::size_t firstQuad, std::size_t count) {
    m_state.bindArrayBuffer(m_vertexBuffer);
    m_state.bindElementBuffer(m_indexBuffer);
    const auto stride = static_cast<GLsizei>(sizeof(QuadVertex));
    const std::size_t base = firstQuad * 4 * sizeof(QuadVertex);
    glEnableVertexAttribArray(ShaderProgram::kPosition);
    glEnableVertexAttribArray(ShaderProgram::kColor);
    glEnableVertexAttribArray(ShaderProgram::kTexCoord);
    glVertexAttribPointer(ShaderProgram::kPosition, 2, GL_FLOAT, GL_FALSE, stride,
                          bufferOffset(base + offsetof(QuadVertex, x)));
    glVertexAttribPointer(ShaderProgram::kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          bufferOffset(base + offsetof(QuadVertex, color)));
    glVertexAttribPointer(ShaderProgram::kTexCoord, 2, GL_FLOAT, GL_FALSE, stride,
                          bufferOffset(base + offsetof(QuadVertex, u)));
    const auto indexCount = static_cast<GLsizei>(count * 6);
    glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_SHORT, nullptr);
}

void Renderer::drawBatch(const DrawQueue::Batch& batch) {
    if (batch.state.textured) {
        bindProgram(m_textured, m_texturedProjectionDirty);
        m_state.bindTexture(batch.state.texture->name());
    } else {
        bindProgram(m_colored, m_coloredProjectionDirty);
    }
    m_state.setBlendFunc(batch.state.blend);
    setScissor(batch.state.scissored, batch.state.scissor);
    drawQuadRange(batch.firstQuad, batch.quadCount);
#ifndef NDEBUG
    // Debug builds only: a GL error here means a bad texture or target upstream.
    if (const GLenum error = glGetError(); error != GL_NO_ERROR) {
        log("RENDER", "GL error 0x%x after a draw call", error);
        programmerError("RENDER", "a draw call raised a GL error: a texture, program or target in use was deleted or never made");
    }
#endif
    ++m_callsThisFrame;
    ++m_callsTotal;
}

void Renderer::beginFrame() { m_callsThisFrame = 0; }

namespace {

std::vector<std::function<void()>>& frameListeners() {
    static std::vector<std::function<void()>> s_listeners;
    return s_listeners;
}

} // namespace

void Renderer::addFrameListener(std::function<void()> listener) { frameListeners().push_back(std::move(listener)); }

void Renderer::endFrame() {
    flush();
    m_callsLastFrame = m_callsThisFrame;
    const double screen = double(m_window.pixelWidth) * double(m_window.pixelHeight);
    m_overdrawLastFrame = m_areaThisFrame / screen;
    m_areaThisFrame = 0.0;
    for (const auto& listener : frameListeners()) listener();
}

void Renderer::setScissor(bool on, const PixelBox& box) {
    if (!on) {
        if (m_scissorOn) glDisable(GL_SCISSOR_TEST);
        m_scissorOn = false;
        return;
    }
    if (!m_scissorOn) glEnable(GL_SCISSOR_TEST);
    m_scissorOn = true;
    glScissor(box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0);
}

const Renderer::TargetDrawing& Renderer::targetDrawing() const { return currentTarget().drawing; }

bool Renderer::readPixels(int x, int y, int width, int height, std::vector<std::uint8_t>& out) {
    flush();
    if (!m_ready || width <= 0 || height <= 0 || x < 0 || y < 0 || x + width > targetPixelWidth() ||
        y + height > targetPixelHeight()) {
        log("RENDER", "readPixels: %dx%d at (%d,%d) is outside the target", width, height, x, y);
        return false;
    }
    out.resize(static_cast<std::size_t>(width) * height * 4);
    bindTarget();
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, out.data());
    return true;
}

std::unique_ptr<Image> Renderer::readTargetImage() {
    std::vector<std::uint8_t> pixels;
    if (!readPixels(0, 0, targetPixelWidth(), targetPixelHeight(), pixels)) return nullptr;
    auto image = std::make_unique<Image>();
    if (!image->initWithRawData(pixels.data(), targetPixelWidth(), targetPixelHeight(), true)) return nullptr;
    image->flipVertically();
    return image;
}

void Renderer::textureWillBeDestroyed(const Texture2D* texture) {
    if (texture && m_queue.uses(texture)) flush();
    if (texture) m_state.forgetTexture(texture->name());
}

void Renderer::textureWillChange(const Texture2D* texture) {
    if (texture && m_queue.uses(texture)) flush();
}

} // namespace engine
