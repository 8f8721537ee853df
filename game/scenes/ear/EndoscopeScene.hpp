#pragma once
// EndoscopeScene: the ear examination scene; for now it shows the treated patient figure over its background.

#include "engine/base/RefPtr.hpp"
#include "engine/base/Size.hpp"
#include "game/core/app/KVBaseScene.hpp"

namespace engine {
class Scene;
}

/// Takes over the figure the face scene stored in GameSharedService and shows
/// it in its stage layer over "changj1.png". The endoscope and its drag come later.
class EndoscopeScene : public KVBaseScene {
  public:
    /// Drops unused textures, then a scene of the layer (z 0), background (0) and stage layer (1); null on failure.
    static engine::Scene* scene();
    /// The scene layer (autoreleased), or null when its init fails.
    static EndoscopeScene* create();
    bool init() override;
    const char* className() const override { return "EndoscopeScene"; }
    /// Re-parents the carried figure into the stage layer, then the layer's own enter.
    void onEnter() override;

    /// The layer that shows the patient figure.
    engine::Layer* getStageLayer() const { return m_pStageLayer; }

  protected:
    EndoscopeScene() = default;

  private:
    engine::Size m_designSize;
    engine::RefPtr<engine::Node> m_pBackgroundLayer; ///< held until scene() has added it
    engine::RefPtr<engine::Layer> m_pStageHolder;    ///< held until scene() has added it
    engine::Layer* m_pStageLayer = nullptr;
};
