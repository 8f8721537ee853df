#pragma once
// DisplayScene: the result scene that shows the treated patient and offers album, e-mail, doodle and replay.

#include "engine/base/RefPtr.hpp"
#include "engine/base/Size.hpp"
#include "game/core/app/KVBaseScene.hpp"

namespace engine {
class Node;
class Scene;
} // namespace engine

/// Ends a treatment: the carried patient figure in front of "changj1.png".
class DisplayScene : public KVBaseScene {
  public:
    /// The scene built around GameSharedService's carried patient figure; null on failure.
    static engine::Scene* scene();
    /// The scene built around `patientNode` (may be null); null on failure.
    static engine::Scene* scene(engine::Node* patientNode);
    /// The scene layer (autoreleased), or null when its init fails.
    static DisplayScene* create();
    /// The layout; false only when the base init fails.
    bool init() override;
    const char* className() const override { return "DisplayScene"; }

  protected:
    DisplayScene() = default;

  private:
    engine::Size m_designSize;
};
