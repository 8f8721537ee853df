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

Renderer::Renderer() { m_vertices.reserve(kMaxQuadsPerBatch * 4); }

Renderer::~Renderer() {
    if (s_current == this) s_current = nullptr;
}

Renderer* Renderer::current() { return s_current; }

std::uint64_t Renderer::contextGeneration() { return s_generation; }

bool Renderer::init() {
    s_current = this;
    m_savesWork = std::getenv("CLINIC_RENDER_PLAIN") == nullptr;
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
    return true;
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

namespace {

// Factors under which a transparent source (0, 0, 0, 0) leaves the
// destination exactly as it is: such texels need not be drawn at all.
bool keepsDestinationUnderNothing(BlendFunc blend) {
    return blend.dst == BlendFactor::One || blend.dst == BlendFactor::OneMinusSrcAlpha ||
           blend.dst == BlendFactor::OneMinusSrcColor;
}

bool sameColor(const Quad& q) {
    return q.bl.color == q.br.color && q.bl.color == q.tl.color && q.bl.color == q.tr.color;
}

bool invisible(const Quad& q) { return sameColor(q) && q.bl.color == Color4B(0, 0, 0, 0); }

// New texture range [n0, n1] of the range [c0, c1] (either direction) cut to
// [lo, hi]; false when nothing is left.
bool cutRange(float c0, float c1, float lo, float hi, float& n0, float& n1) {
    if (c0 <= c1) {
        n0 = std::max(c0, lo);
        n1 = std::min(c1, hi);
        return n0 < n1;
    }
    n0 = std::min(c0, hi);
    n1 = std::max(c1, lo);
    return n1 < n0;
}

// Linear filtering reaches one texel past the painted ones when a picture
// is drawn scaled; two keep every blended edge.
constexpr int kPaintedMargin = 2;

} // namespace

// The target pixels a textured quad can change: the box of its texture's
// painted texels (plus the filtering margin) mapped through the quad. Drawing
// the unchanged quad with a scissor there gives exactly the same pixels, as
// the same fragments are computed; the rest sampled only transparent texels.
// Only upright texture rectangles on a parallelogram (every sprite, nine-slice
// piece and particle) are looked at, and only large quads are worth a draw
// call of their own. False when the quad changes nothing.
bool Renderer::scissorForPaintedBox(const Texture2D& texture, const Quad& q, Scissor& scissor) const {
    scissor = Scissor{};
    const Texture2D::PaintedBox& box = texture.paintedBox();
    if (box.empty()) return false;
    const int pw = texture.pixelsWide(), ph = texture.pixelsHigh();
    if (box.x0 <= 0 && box.y0 <= 0 && box.x1 >= pw && box.y1 >= ph) return true;
    const bool uprightUV = q.bl.u == q.tl.u && q.br.u == q.tr.u && q.bl.v == q.br.v && q.tl.v == q.tr.v;
    const float ex = q.tl.x + q.br.x - q.bl.x - q.tr.x, ey = q.tl.y + q.br.y - q.bl.y - q.tr.y;
    const bool parallelogram = std::fabs(ex) < 1e-3f && std::fabs(ey) < 1e-3f;
    if (!uprightUV || !parallelogram || q.bl.u == q.br.u || q.bl.v == q.tl.v) return true;
    const float u0 = q.bl.u, u1 = q.br.u, v0 = q.bl.v, v1 = q.tl.v;
    float nu0, nu1, nv0, nv1;
    if (!cutRange(u0, u1, float(box.x0 - kPaintedMargin) / pw, float(box.x1 + kPaintedMargin) / pw, nu0, nu1) ||
        !cutRange(v0, v1, float(box.y0 - kPaintedMargin) / ph, float(box.y1 + kPaintedMargin) / ph, nv0, nv1))
        return false;
    const float s0 = (nu0 - u0) / (u1 - u0), s1 = (nu1 - u0) / (u1 - u0);
    const float t0 = (nv0 - v0) / (v1 - v0), t1 = (nv1 - v0) / (v1 - v0);
    const Target& t = currentTarget();
    const PixelRect& v = t.viewport;
    const float sx = v.width / t.points.width, sy = v.height / t.points.height;
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    for (float s : {s0, s1}) {
        for (float r : {t0, t1}) {
            const float x = v.x + (q.bl.x + s * (q.br.x - q.bl.x) + r * (q.tl.x - q.bl.x)) * sx;
            const float y = v.y + (q.bl.y + s * (q.br.y - q.bl.y) + r * (q.tl.y - q.bl.y)) * sy;
            minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y), maxY = std::max(maxY, y);
        }
    }
    // Scissor boxes are framebuffer pixels: the viewport's offset (bars) is in them.
    Scissor cut{std::max(v.x, int(std::floor(minX)) - 1), std::max(v.y, int(std::floor(minY)) - 1),
                std::min(v.x + v.width, int(std::ceil(maxX)) + 1), std::min(v.y + v.height, int(std::ceil(maxY)) + 1)};
    if (cut.x0 >= cut.x1 || cut.y0 >= cut.y1) return false;
    // The whole quad's box on the target, to see whether the cut is worth a call.
    const float qx0 = v.x + std::min({q.bl.x, q.br.x, q.tl.x, q.tr.x}) * sx;
    const float qx1 = v.x + std::max({q.bl.x, q.br.x, q.tl.x, q.tr.x}) * sx;
    const float qy0 = v.y + std::min({q.bl.y, q.br.y, q.tl.y, q.tr.y}) * sy;
    const float qy1 = v.y + std::max({q.bl.y, q.br.y, q.tl.y, q.tr.y}) * sy;
    const double whole = double(std::min(qx1, float(v.x + v.width)) - std::max(qx0, float(v.x))) *
                         double(std::min(qy1, float(v.y + v.height)) - std::max(qy0, float(v.y)));
    const double target = double(v.width) * v.height;
    const double kept = double(cut.x1 - cut.x0) * (cut.y1 - cut.y0);
    if (whole < kScissorMinShare * target || kept > kScissorMaxKept * whole) return true;
    scissor = cut;
    scissor.on = true;
    return true;
}

void Renderer::queueQuad(const Texture2D* texture, const Quad& quad, BlendFunc blend) {
    if (!m_savesWork) {
        queue(texture, blend, texture != nullptr, Scissor{});
        const QuadVertex* v = &quad.bl;
        m_vertices.insert(m_vertices.end(), v, v + 4);
        m_batches.back().vertexCount += 4;
        m_queuedArea += pixelArea(quad, Scissor{});
        return;
    }
    if (keepsDestinationUnderNothing(blend)) {
        if (invisible(quad)) return;
    }
    Scissor scissor;
    if (texture && keepsDestinationUnderNothing(blend) && !scissorForPaintedBox(*texture, quad, scissor)) return;
    const bool opaque = isOpaque(texture, quad, blend);
    // Painted over completely: what lies under it would never be seen.
    if (opaque && coversTarget(quad)) dropQueued();
    queue(texture, opaque ? BlendFunc::disabled() : blend, texture != nullptr, scissor);
    const QuadVertex* v = &quad.bl;
    m_vertices.insert(m_vertices.end(), v, v + 4);
    m_batches.back().vertexCount += 4;
    m_queuedArea += pixelArea(quad, scissor);
}

// Every pixel the quad writes ends with alpha 1 and "over" would replace the
// destination exactly, so blending can be off.
bool Renderer::isOpaque(const Texture2D* texture, const Quad& quad, BlendFunc blend) const {
    if (blend != BlendFunc::normal() && blend != BlendFunc::disabled()) return false;
    if (texture && !texture->isOpaque()) return false;
    return quad.bl.color.a == 255 && quad.br.color.a == 255 && quad.tl.color.a == 255 && quad.tr.color.a == 255;
}

bool Renderer::coversTarget(const Quad& q) const {
    const bool upright = q.bl.x == q.tl.x && q.br.x == q.tr.x && q.bl.y == q.br.y && q.tl.y == q.tr.y;
    if (!upright) return false;
    const Size points = targetSizeInPoints();
    return std::min(q.bl.x, q.br.x) <= 0.0f && std::max(q.bl.x, q.br.x) >= points.width &&
           std::min(q.bl.y, q.tl.y) <= 0.0f && std::max(q.bl.y, q.tl.y) >= points.height;
}

// The quad's area in target pixels, cut to the target by its bounding box;
// also grows the target's drawn box.
double Renderer::pixelArea(const Quad& q, const Scissor& scissor) {
    Target& t = currentTarget();
    const PixelRect& v = t.viewport;
    const float sx = v.width / t.points.width, sy = v.height / t.points.height;
    const float ox = float(v.x), oy = float(v.y);
    const float xs[4] = {ox + q.bl.x * sx, ox + q.br.x * sx, ox + q.tl.x * sx, ox + q.tr.x * sx};
    const float ys[4] = {oy + q.bl.y * sy, oy + q.br.y * sy, oy + q.tl.y * sy, oy + q.tr.y * sy};
    const float minX = std::min({xs[0], xs[1], xs[2], xs[3]}), maxX = std::max({xs[0], xs[1], xs[2], xs[3]});
    const float minY = std::min({ys[0], ys[1], ys[2], ys[3]}), maxY = std::max({ys[0], ys[1], ys[2], ys[3]});
    float cx0 = std::max(minX, ox), cx1 = std::min(maxX, ox + v.width);
    float cy0 = std::max(minY, oy), cy1 = std::min(maxY, oy + v.height);
    if (scissor.on) {
        cx0 = std::max(cx0, float(scissor.x0)), cx1 = std::min(cx1, float(scissor.x1));
        cy0 = std::max(cy0, float(scissor.y0)), cy1 = std::min(cy1, float(scissor.y1));
    }
    if (cx0 >= cx1 || cy0 >= cy1) return 0.0;
    TargetDrawing& d = t.drawing;
    const int x0 = static_cast<int>(std::floor(cx0)), x1 = static_cast<int>(std::ceil(cx1));
    const int y0 = static_cast<int>(std::floor(cy0)), y1 = static_cast<int>(std::ceil(cy1));
    if (d.empty()) d.x0 = x0, d.y0 = y0, d.x1 = x1, d.y1 = y1;
    else d.x0 = std::min(d.x0, x0), d.y0 = std::min(d.y0, y0), d.x1 = std::max(d.x1, x1), d.y1 = std::max(d.y1, y1);
    // Shoelace over bl, br, tr, tl.
    const double area = 0.5 * std::fabs((xs[0] * ys[1] - xs[1] * ys[0]) + (xs[1] * ys[3] - xs[3] * ys[1]) +
                                        (xs[3] * ys[2] - xs[2] * ys[3]) + (xs[2] * ys[0] - xs[0] * ys[2]));
    const double box = double(maxX - minX) * double(maxY - minY);
    return box > 0.0 ? area * (double(cx1 - cx0) * double(cy1 - cy0)) / box : 0.0;
}

void Renderer::dropQueued() {
    m_vertices.clear();
    m_batches.clear();
    m_queuedArea = 0.0;
}

void Renderer::queue(const Texture2D* texture, BlendFunc blend, bool textured, const Scissor& scissor) {
    if (!m_batches.empty() && !scissor.on) {
        const Batch& open = m_batches.back();
        if (open.texture == texture && open.blend == blend && open.textured == textured && !open.scissor.on &&
            open.vertexCount < kMaxQuadsPerBatch * 4)
            return;
    }
    m_batches.push_back(Batch{texture, blend, textured, scissor, m_vertices.size(), 0});
}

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
    if (m_vertices.empty()) {
        m_batches.clear();
        return;
    }
    if (m_ready) {
        bindTarget();
        m_state.bindArrayBuffer(m_vertexBuffer);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_vertices.size() * sizeof(QuadVertex)),
                     m_vertices.data(), GL_STREAM_DRAW);
        for (const Batch& batch : m_batches) {
            if (batch.vertexCount > 0) drawBatch(batch);
        }
        setScissor(Scissor{});
    }
    m_areaThisFrame += m_queuedArea;
    dropQueued();
}

void Renderer::drawBatch(const Batch& batch) {
    if (batch.textured) {
        bindProgram(m_textured, m_texturedProjectionDirty);
        m_state.bindTexture(batch.texture->name());
    } else {
        bindProgram(m_colored, m_coloredProjectionDirty);
    }
    m_state.setBlendFunc(batch.blend);
    setScissor(batch.scissor);
    m_state.bindArrayBuffer(m_vertexBuffer);
    m_state.bindElementBuffer(m_indexBuffer);
    const auto stride = static_cast<GLsizei>(sizeof(QuadVertex));
    const std::size_t base = batch.firstVertex * sizeof(QuadVertex);
    glEnableVertexAttribArray(ShaderProgram::kPosition);
    glEnableVertexAttribArray(ShaderProgram::kColor);
    glEnableVertexAttribArray(ShaderProgram::kTexCoord);
    glVertexAttribPointer(ShaderProgram::kPosition, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(base + offsetof(QuadVertex, x)));
    glVertexAttribPointer(ShaderProgram::kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(base + offsetof(QuadVertex, color)));
    glVertexAttribPointer(ShaderProgram::kTexCoord, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(base + offsetof(QuadVertex, u)));
    const auto indexCount = static_cast<GLsizei>(batch.vertexCount / 4 * 6);
    glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_SHORT, nullptr);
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

void Renderer::endFrame() {
    flush();
    m_callsLastFrame = m_callsThisFrame;
    const double screen = double(m_window.pixelWidth) * double(m_window.pixelHeight);
    m_overdrawLastFrame = m_areaThisFrame / screen;
    m_areaThisFrame = 0.0;
}

void Renderer::setScissor(const Scissor& scissor) {
    if (!scissor.on) {
        if (m_scissorOn) glDisable(GL_SCISSOR_TEST);
        m_scissorOn = false;
        return;
    }
    if (!m_scissorOn) glEnable(GL_SCISSOR_TEST);
    m_scissorOn = true;
    glScissor(scissor.x0, scissor.y0, scissor.x1 - scissor.x0, scissor.y1 - scissor.y0);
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

bool Renderer::uses(const Texture2D* texture) const {
    for (const Batch& batch : m_batches) {
        if (batch.texture == texture) return true;
    }
    return false;
}

void Renderer::textureWillBeDestroyed(const Texture2D* texture) {
    if (texture && uses(texture)) flush();
    if (texture) m_state.forgetTexture(texture->name());
}

void Renderer::textureWillChange(const Texture2D* texture) {
    if (texture && uses(texture)) flush();
}

} // namespace engine
