#include "engine/nodes/ParticleSystem.hpp"

#include "engine/assets/FileUtils.hpp"
#include "engine/assets/PlistReader.hpp"
#include "engine/base/Log.hpp"
#include "engine/nodes/Sprite.hpp"
#include "engine/render/Quad.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/TextureCache.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;

/// Uniform in [-1, 1) from the C library's 48-bit generator.
float randomMinus1To1() { return static_cast<float>(lrand48()) / 1073741824.0f - 1.0f; }

float vary(float value, float variance) { return value + variance * randomMinus1To1(); }

float num(const PlistValue& dict, const char* key, float fallback = 0.0f) { return dict[key].asFloat(fallback); }

Color4F color(const PlistValue& dict, const std::string& prefix) {
    return Color4F(num(dict, (prefix + "Red").c_str()), num(dict, (prefix + "Green").c_str()),
                   num(dict, (prefix + "Blue").c_str()), num(dict, (prefix + "Alpha").c_str()));
}

Color4F varyColor(const Color4F& c, const Color4F& var) {
    auto one = [](float v, float d) { return std::clamp(vary(v, d), 0.0f, 1.0f); };
    return Color4F(one(c.r, var.r), one(c.g, var.g), one(c.b, var.b), one(c.a, var.a));
}

// Colours are premultiplied everywhere, so the designers' SRC_ALPHA source
// factor (meant for straight alpha) would apply alpha twice: use ONE.
BlendFunc blendFrom(const PlistValue& dict) {
    const auto src = static_cast<std::uint32_t>(dict["blendFuncSource"].asInt(1));
    const auto dst = static_cast<std::uint32_t>(dict["blendFuncDestination"].asInt(0x0303));
    if (!isBlendFactor(src) || !isBlendFactor(dst)) return BlendFunc::normal();
    BlendFunc blend{static_cast<BlendFactor>(src), static_cast<BlendFactor>(dst)};
    if (blend.src == BlendFactor::SrcAlpha) blend.src = BlendFactor::One;
    return blend;
}

} // namespace

ParticleSystem* ParticleSystem::create(const std::string& plistFile) {
    ParticleSystem* system = new ParticleSystem();
    if (system->initWithFile(plistFile)) return static_cast<ParticleSystem*>(system->autorelease());
    delete system;
    return nullptr;
}

bool ParticleSystem::initWithFile(const std::string& plistFile) {
    const std::string path = FileUtils::instance().fullPathForFilename(plistFile);
    if (path.empty()) {
        log("PARTICLE", "cannot find '%s'", plistFile.c_str());
        return false;
    }
    const PlistValue dict = PlistReader::parseFile(path);
    if (!dict.isDict()) {
        log("PARTICLE", "'%s' is not a particle definition", plistFile.c_str());
        return false;
    }
    return initWithDictionary(dict, FileUtils::directoryOf(path));
}

bool ParticleSystem::initWithDictionary(const PlistValue& dict, const std::string& directory) {
    if (!Node::init()) return false;
    readDictionary(dict);
    if (m_maxParticles <= 0) {
        log("PARTICLE", "definition has no particles (maxParticles %d)", m_maxParticles);
        return false;
    }
    const std::string textureName = dict["textureFileName"].asString();
    // The name comes from a file: it may only name a file beside it or in the resource folders.
    if (!textureName.empty() && !FileUtils::isPlainResourceName(textureName)) {
        log("PARTICLE", "texture name '%s' refused: absolute or with '..'", textureName.c_str());
    } else if (!textureName.empty()) {
        const std::string local = directory + textureName;
        m_texture = FileUtils::instance().isFileExist(local) ? TextureCache::instance().addImageWithScale(local, 1.0f)
                                                             : TextureCache::instance().addImage(textureName);
    }
    if (!m_texture) log("PARTICLE", "no texture '%s': particles are drawn as squares", textureName.c_str());
    m_particles.reserve(static_cast<std::size_t>(m_maxParticles));
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return true;
}

void ParticleSystem::readDictionary(const PlistValue& d) {
    m_mode = d["emitterType"].asInt(0) == 1 ? Mode::Radius : Mode::Gravity;
    m_maxParticles = static_cast<int>(std::min<std::int64_t>(d["maxParticles"].asInt(0), 10000));
    m_duration = num(d, "duration", -1);
    m_life = {num(d, "particleLifespan"), num(d, "particleLifespanVariance")};
    m_angle = {num(d, "angle"), num(d, "angleVariance")};
    m_startSize = {num(d, "startParticleSize"), num(d, "startParticleSizeVariance")};
    m_endSize = {num(d, "finishParticleSize", -1), num(d, "finishParticleSizeVariance")};
    m_startSpin = {num(d, "rotationStart"), num(d, "rotationStartVariance")};
    m_endSpin = {num(d, "rotationEnd"), num(d, "rotationEndVariance")};
    m_startColor = color(d, "startColor");
    m_startColorVar = color(d, "startColorVariance");
    m_endColor = color(d, "finishColor");
    m_endColorVar = color(d, "finishColorVariance");
    m_posVar = Vec2(num(d, "sourcePositionVariancex"), num(d, "sourcePositionVariancey"));
    m_blend = blendFrom(d);
    m_speed = {num(d, "speed"), num(d, "speedVariance")};
    m_gravity = Vec2(num(d, "gravityx"), num(d, "gravityy"));
    m_radialAccel = {num(d, "radialAcceleration"), num(d, "radialAccelVariance")};
    m_tangentialAccel = {num(d, "tangentialAcceleration"), num(d, "tangentialAccelVariance")};
    m_startRadius = {num(d, "maxRadius"), num(d, "maxRadiusVariance")};
    m_endRadius = {num(d, "minRadius"), num(d, "minRadiusVariance")};
    m_rotatePerSecond = {num(d, "rotatePerSecond"), num(d, "rotatePerSecondVariance")};
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void ParticleSystem::stopSystem() {
    m_active = false;
    m_elapsed = m_duration;
    m_emitCounter = 0;
}

void ParticleSystem::resetSystem() {
    m_active = true;
    m_elapsed = 0;
    m_emitCounter = 0;
    m_particles.clear();
}

void ParticleSystem::emit() {
    if (static_cast<int>(m_particles.size()) >= m_maxParticles) return;
    Particle p;
    initParticle(p);
    if (p.timeToLive > 0) m_particles.push_back(p);
}

void ParticleSystem::initParticle(Particle& p) {
    p.timeToLive = std::max(0.0f, vary(m_life.value, m_life.variance));
    if (p.timeToLive <= 0) return;
    p.pos = Vec2(m_posVar.x * randomMinus1To1(), m_posVar.y * randomMinus1To1());
    const Color4F start = varyColor(m_startColor, m_startColorVar);
    const Color4F end = varyColor(m_endColor, m_endColorVar);
    const float ttl = p.timeToLive;
    p.color = start;
    p.deltaColor = Color4F((end.r - start.r) / ttl, (end.g - start.g) / ttl, (end.b - start.b) / ttl,
                           (end.a - start.a) / ttl);
    p.size = std::max(0.0f, vary(m_startSize.value, m_startSize.variance));
    const float endSize = m_endSize.value == -1 ? p.size : std::max(0.0f, vary(m_endSize.value, m_endSize.variance));
    p.deltaSize = (endSize - p.size) / ttl;
    p.rotation = vary(m_startSpin.value, m_startSpin.variance);
    p.deltaRotation = (vary(m_endSpin.value, m_endSpin.variance) - p.rotation) / ttl;
    const float angle = vary(m_angle.value, m_angle.variance) * kPi / 180.0f;
    if (m_mode == Mode::Gravity) {
        const float speed = vary(m_speed.value, m_speed.variance);
        p.dir = Vec2(std::cos(angle), std::sin(angle)) * speed;
        p.radialAccel = vary(m_radialAccel.value, m_radialAccel.variance);
        p.tangentialAccel = vary(m_tangentialAccel.value, m_tangentialAccel.variance);
        return;
    }
    const float startRadius = vary(m_startRadius.value, m_startRadius.variance);
    const float endRadius = m_endRadius.value == -1 ? startRadius : vary(m_endRadius.value, m_endRadius.variance);
    p.radius = startRadius;
    p.deltaRadius = (endRadius - startRadius) / ttl;
    p.angle = angle;
    p.degreesPerSecond = vary(m_rotatePerSecond.value, m_rotatePerSecond.variance) * kPi / 180.0f;
}

void ParticleSystem::step(Particle& p, float dt) {
    if (m_mode == Mode::Gravity) {
        const Vec2 radial = p.pos.normalized();
        const Vec2 tangential = Vec2(-radial.y, radial.x) * p.tangentialAccel;
        p.dir += (radial * p.radialAccel + tangential + m_gravity) * dt;
        p.pos += p.dir * dt;
    } else {
        p.angle += p.degreesPerSecond * dt;
        p.radius += p.deltaRadius * dt;
        p.pos = Vec2(-std::cos(p.angle) * p.radius, -std::sin(p.angle) * p.radius);
    }
    p.color.r += p.deltaColor.r * dt;
    p.color.g += p.deltaColor.g * dt;
    p.color.b += p.deltaColor.b * dt;
    p.color.a += p.deltaColor.a * dt;
    p.size = std::max(0.0f, p.size + p.deltaSize * dt);
    p.rotation += p.deltaRotation * dt;
    p.timeToLive -= dt;
}

void ParticleSystem::update(float dt) {
    if (m_active && m_life.value > 0) {
        const float rate = m_life.value / static_cast<float>(m_maxParticles); // seconds per particle
        m_emitCounter += dt;
        while (static_cast<int>(m_particles.size()) < m_maxParticles && m_emitCounter > rate) {
            emit();
            m_emitCounter -= rate;
        }
        if (static_cast<int>(m_particles.size()) >= m_maxParticles) m_emitCounter = std::min(m_emitCounter, rate);
    }
    m_elapsed += dt;
    if (m_active && m_duration != -1 && m_elapsed >= m_duration) stopSystem();
    for (Particle& p : m_particles) step(p, dt);
    m_particles.erase(std::remove_if(m_particles.begin(), m_particles.end(),
                                     [](const Particle& p) { return p.timeToLive <= 0; }),
                      m_particles.end());
    if (!m_active && m_particles.empty() && m_autoRemove && getParent()) {
        unscheduleUpdate();
        removeFromParentAndCleanup(true);
    }
}

void ParticleSystem::draw(Renderer& renderer, const AffineTransform& worldTransform) {
    if (m_particles.empty()) return;
    std::vector<Quad> quads;
    quads.reserve(m_particles.size());
    const float fade = getOpacity() / 255.0f;
    for (const Particle& p : m_particles) {
        const float a = std::clamp(p.color.a, 0.0f, 1.0f) * fade;
        auto channel = [a](float c) { return static_cast<std::uint8_t>(std::clamp(c, 0.0f, 1.0f) * a * 255.0f + 0.5f); };
        const Color4B c(channel(p.color.r), channel(p.color.g), channel(p.color.b),
                        static_cast<std::uint8_t>(a * 255.0f + 0.5f));
        // Particle space: centred on the particle, turned clockwise by its rotation.
        const float radians = -p.rotation * kPi / 180.0f;
        AffineTransform local{std::cos(radians), std::sin(radians), -std::sin(radians), std::cos(radians), p.pos.x,
                              p.pos.y};
        const float half = p.size * 0.5f;
        quads.push_back(Quad::make(worldTransform.concat(local), Rect(-half, -half, p.size, p.size), c, 0, 1, 1, 0));
    }
    renderer.drawQuads(m_texture.get(), quads.data(), quads.size(), m_blend);
}

} // namespace engine
