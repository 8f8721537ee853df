#pragma once
// TweezersProcedure: the tweezers grip a hair and the player shakes the device to pull it out.

#include "engine/base/RefPtr.hpp"
#include "engine/nodes/Sprite.hpp"

#include <vector>
#include "game/scenes/face/Workbench.hpp"

namespace engine {
class Node;
class Sprite;
} // namespace engine

class ShakeSprite;
class ShakeSpriteDelegate;
class TouchableSprite;

namespace face {

/// Hair on the face -> gripped (every tool waits, a shake hint, a stand-in
/// shake sprite replaces the tweezers) -> shaken out -> off the face and the list.
class TweezersProcedure {
  public:
    explicit TweezersProcedure(const Workbench& bench) : m_bench(bench) {}

    /// Movement rule: grips the first hair under the tweezers not pulled yet;
    /// true when one was found. `shakeDelegate` hears the shake.
    bool grip(TouchableSprite* tweezers, ShakeSpriteDelegate* shakeDelegate);
    /// Shaken enough: the hint goes and the stand-in flies to the tweezers' tray place.
    void shakenOut(ShakeSprite* standIn);
    /// The tweezers (or their stand-in) are home; true when a pull has just ended.
    bool returned();
    /// From the grip until the tweezers are home every tool waits.
    bool busy() const { return m_pulling; }

    ShakeSprite* shakeTweezers() const { return m_shakeTweezers; }

  private:
    /// The stand-in has reached the hair: it closes and straightens it.
    void tweezersAtHair();
    /// The hair now hangs from the tweezers instead of the face.
    void hairLifted();
    /// The grip is done: shaking counts from now on.
    void tweezersDown();
    void showShakeHint();
    void bounceShakeTip(engine::Node* tip);

    Workbench m_bench;
    ShakeSprite* m_shakeTweezers = nullptr;
    engine::RefPtr<engine::Sprite> m_heldHair;
    std::vector<engine::RefPtr<engine::Sprite>> m_pulledHairs;
    bool m_pulling = false;
};

} // namespace face
