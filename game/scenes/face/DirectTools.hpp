#pragma once
// DirectTools: the eight face tools that cure a blemish just by being dragged over it.

#include "engine/base/RefPtr.hpp"
#include "engine/nodes/LayerColor.hpp"
#include "engine/nodes/ParticleSystem.hpp"
#include "engine/base/Vec2.hpp"
#include "game/scenes/face/Workbench.hpp"

namespace engine {
class LayerColor;
class Node;
class ParticleSystem;
class Sprite;
} // namespace engine

class TouchableSprite;

namespace face {

/// Lamp (forehead marks), laser pen (freckles), spray bottle (red nose),
/// pimple remover (pimples into scars), ointment (scars), band-aid (cuts),
/// water hose (dirt, wetting the cheeks) and towel (drying them): each tool's
/// decorations, pick-up, rule and release.
class DirectTools {
  public:
    explicit DirectTools(const Workbench& bench) : m_bench(bench) {}

    /// Lamp glow and its hit box, laser dot and beam, the hose's grip area.
    void decorate();
    /// Whether tool `index` is one of these eight.
    static bool isDirectTool(int index);

    /// Lamp light, laser light or water on; true when the tool has such an effect.
    bool pickUp(TouchableSprite* tool, int index);
    /// The tool's rule, once per movement event; true when the spray bottle sprayed the nose.
    bool move(TouchableSprite* tool, int index);
    /// Lights off, spray bottle reset, water off (unless `sceneBusy`).
    void release(int index, bool sceneBusy);
    /// The hose has flown home: a water that kept running while the scene was busy stops now.
    void hoseHome();
    /// Spray bottle back to its idle picture with no spray running.
    void resetSprayBottle();
    /// The band-aid is rising into the tray (every tool waits meanwhile).
    bool busy() const { return m_bandAidRising; }

    /// The keys of the spray bottle's and the hose's timers on the scene node.
    static constexpr const char* kSprayIdleTimer = "spray idle";
    static constexpr const char* kWaterSoundTimer = "water sound";

    engine::Sprite* lampGlow() const { return m_lampGlow; }
    engine::LayerColor* lampHitBox() const { return m_lampHitBox; }
    engine::Sprite* laserDot() const { return m_laserDot; }
    engine::Sprite* laserBeam() const { return m_laserBeam; }
    unsigned waterSoundId() const { return m_waterSoundId; }
    bool isWaterOn() const { return m_waterOn; }

  private:
    void showSprayBottleIdle();
    void bandAidRisen(engine::Node* bandAid);
    void playHoseSound();
    static void dropDried(engine::Node* drop);
    engine::Vec2 toolPointInHead(const engine::Node* tool) const;
    void lampLight(bool on);
    void fadeForeheadMarks();
    void laserLight(bool on);
    void burnFreckle(TouchableSprite* pen);
    bool sprayNose(TouchableSprite* bottle);
    void popPimples(TouchableSprite* remover);
    void healScars(TouchableSprite* ointment);
    void coverCuts(TouchableSprite* bandAid);
    void waterOn(TouchableSprite* hose);
    void waterOff();
    void washDirt(TouchableSprite* hose);
    void wetSideUnder(TouchableSprite* hose);
    void dryWaterDrops(TouchableSprite* towel);

    Workbench m_bench;
    engine::Sprite* m_lampGlow = nullptr;
    engine::LayerColor* m_lampHitBox = nullptr;
    engine::Sprite* m_laserDot = nullptr;
    engine::Sprite* m_laserBeam = nullptr;
    bool m_noseSpraying = false;
    bool m_bandAidRising = false;
    engine::RefPtr<engine::ParticleSystem> m_waterParticle;
    engine::RefPtr<engine::LayerColor> m_waterHitBox;
    unsigned m_waterSoundId = 0;
    bool m_waterOn = false;
};

} // namespace face
