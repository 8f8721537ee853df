#pragma once
// MainOperateScene: the face treatment scene (for now the background and the patient's head).

#include "engine/base/RefPtr.hpp"
#include "engine/base/Size.hpp"
#include "game/core/app/KVBaseScene.hpp"

namespace engine {
class Scene;
class Sprite;
} // namespace engine

/// Shows the chosen patient's head in the figure layer over the "changj2.png" background.
class MainOperateScene : public KVBaseScene {
  public:
    /// Scene of the scene layer, the background and the figure layer; null on failure.
    static engine::Scene* scene();
    /// The scene layer (autoreleased), or null when its init fails.
    static MainOperateScene* create();
    bool init() override;
    const char* className() const override { return "MainOperateScene"; }

    /// The patient's head, or null when its picture is missing.
    engine::Sprite* getHead() const { return m_pHead; }

  protected:
    MainOperateScene() = default;

  private:
    engine::Size m_designSize;
    engine::RefPtr<engine::Layer> m_pFigureLayer; ///< held until scene() has added it
    engine::Sprite* m_pHead = nullptr;            ///< child of the figure layer
};
