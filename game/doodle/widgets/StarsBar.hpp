#pragma once
// StarsBar: the decorative row of three stars above a panel's title.

#include "engine/core/scene/Node.hpp"

namespace doodle {

/// 320·s x 80·s points, anchor (0.5, 0.5), with the frames "ui_xx1.png",
/// "ui_xx2.png" and "ui_xx3.png" (from the common atlas). No behaviour.
class StarsBar : public engine::Node {
  public:
    static StarsBar* create() { return engine::createAndInit<StarsBar>(); }
    bool init() override;
    const char* className() const override { return "StarsBar"; }
};

} // namespace doodle
