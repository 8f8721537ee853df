#pragma once
// ParticleSystem: an emitter of short-lived textured quads defined by a particle plist.

#include "engine/base/Color4F.hpp"
#include "engine/base/RefPtr.hpp"
#include "engine/render/BlendFunc.hpp"
#include "engine/render/Texture2D.hpp"
#include "engine/core/scene/Node.hpp"

#include <string>
#include <vector>

namespace engine {

class PlistValue;

/// Emits particles at its origin, in its own space: the system's position,
/// rotation and scale (and its parents') apply to every particle, which move
/// with it. Random values come from lrand48 (never seeded here).
///
/// Plist keys read (the common particle designer format): emitterType (0
/// gravity, 1 radius), maxParticles, duration (-1 = for ever),
/// particleLifespan(+Variance), angle(+Variance), startParticleSize(+Variance),
/// finishParticleSize(+Variance; -1 = same as start), rotationStart(+Variance),
/// rotationEnd(+Variance), startColor{Red,Green,Blue,Alpha}(+Variance…),
/// finishColor…(+Variance…), sourcePositionVariancex/y, blendFuncSource,
/// blendFuncDestination, textureFileName (next to the plist, else through the
/// texture cache); gravity mode: speed(+Variance), gravityx/y,
/// radialAcceleration / radialAccelVariance, tangentialAcceleration /
/// tangentialAccelVariance; radius mode: maxRadius(+Variance), minRadius
/// (+minRadiusVariance), rotatePerSecond(+Variance). sourcePositionx/y are
/// editor coordinates and are ignored (the node's position places the
/// emitter); embedded textureImageData is not supported.
class ParticleSystem : public Node {
public:
    enum class Mode { Gravity = 0, Radius = 1 };

    /// A running system from a plist resource, or null when it cannot be read.
    static ParticleSystem* create(const std::string& plistFile);
    virtual bool initWithFile(const std::string& plistFile);
    /// From an already parsed definition; `directory` locates its texture.
    virtual bool initWithDictionary(const PlistValue& dict, const std::string& directory);
    const char* className() const override { return "ParticleSystem"; }

    /// Removes the system from its parent once it has stopped and its last particle died; false.
    void setAutoRemoveOnFinish(bool autoRemove) { m_autoRemove = autoRemove; }
    bool isAutoRemoveOnFinish() const { return m_autoRemove; }
    /// Stops emitting; living particles run out.
    void stopSystem();
    /// Restarts emission from time 0 and drops every particle.
    void resetSystem();
    /// Whether it still emits.
    bool isActive() const { return m_active; }
    std::size_t getParticleCount() const { return m_particles.size(); }
    int getTotalParticles() const { return m_maxParticles; }
    /// Seconds of emission; -1 = for ever.
    float getDuration() const { return m_duration; }
    void setDuration(float seconds) { m_duration = seconds; }
    Texture2D* getTexture() const { return m_texture.get(); }
    void setTexture(Texture2D* texture) { m_texture = texture; }
    BlendFunc getBlendFunc() const { return m_blend; }
    void setBlendFunc(BlendFunc blend) { m_blend = blend; }
    Mode getEmitterMode() const { return m_mode; }

    void onEnter() override;
    void update(float dt) override;
    void draw(Renderer& renderer, const AffineTransform& worldTransform) override;

protected:
    ParticleSystem() = default;

private:
    struct Particle {
        Vec2 pos;
        Color4F color, deltaColor;
        float size = 0, deltaSize = 0;
        float rotation = 0, deltaRotation = 0;
        float timeToLive = 0;
        Vec2 dir;                 ///< gravity mode: velocity, points/s
        float radialAccel = 0, tangentialAccel = 0;
        float angle = 0, degreesPerSecond = 0; ///< radius mode, radians
        float radius = 0, deltaRadius = 0;
    };
    struct Range {
        float value = 0, variance = 0;
    };

    void readDictionary(const PlistValue& dict);
    void emit();
    void initParticle(Particle& p);
    void step(Particle& p, float dt);

    Mode m_mode = Mode::Gravity;
    int m_maxParticles = 0;
    float m_duration = -1;
    Range m_life, m_angle, m_speed, m_startSize, m_endSize, m_startSpin, m_endSpin;
    Range m_radialAccel, m_tangentialAccel, m_startRadius, m_endRadius, m_rotatePerSecond;
    Color4F m_startColor, m_startColorVar, m_endColor, m_endColorVar;
    Vec2 m_gravity, m_posVar;
    BlendFunc m_blend = BlendFunc::normal();
    RefPtr<Texture2D> m_texture;

    std::vector<Particle> m_particles;
    float m_emitCounter = 0;
    float m_elapsed = 0;
    bool m_active = true;
    bool m_autoRemove = false;
};

} // namespace engine
