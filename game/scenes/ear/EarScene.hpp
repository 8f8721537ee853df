#pragma once
// EarScene: the ear examination scene (the treated figure behind a table, the endoscope dragged into the ear).

#include "engine/base/RefPtr.hpp"
#include "engine/base/Size.hpp"
#include "engine/base/Vec2.hpp"
#include "game/core/app/SceneBase.hpp"
#include "game/toolkit/PendingLayers.hpp"
#include "game/toolkit/TouchableSpriteDelegate.hpp"

#include <vector>
#include <string>

namespace engine {
class Layer;
class MenuItemImage;
class Scene;
class Sprite;
} // namespace engine

class TouchableSprite;

/// Where the endoscope is in its round trip; the next arrow and the target follow it.
enum class ScopeState {
    kAtRest,      ///< at home: the next arrow shows
    kHeld,        ///< in the child's hand: the target pulses on the ear
    kSlidingIn,   ///< its tip reached the target: on its way into the ear
    kSlidingHome  ///< let go elsewhere: on its way home, not to be caught
};

/// Shows the figure that the face scene stored in GameSharedService. The child
/// drags the endoscope (tag 409) until its tip (its bottom-right corner)
/// touches the pulsing target on the ear: the scope slides in and the inside
/// view opens. Dropped anywhere else it slides home. The next arrow (tag 202)
/// leads on to the result scene whenever the scope is at rest. Built anew on
/// every entry; it keeps nothing between visits.
/// The code is split by concern: EarScene.cpp (building) and
/// EndoscopeDrag.cpp (the drag protocol and the scene changes).
class EarScene : public SceneBase, public TouchableSpriteDelegate {
  public:
    static constexpr int kNextArrowTag = 202;
    static constexpr int kEndoscopeTag = 409;

    /// Drops unused textures, then a scene of the layer (z 0), background (0),
    /// stage (1), desk (2) and top (4) layers; null on failure.
    static engine::Scene* scene();
    /// The scene layer (autoreleased), or null when its init fails.
    static EarScene* create();
    /// The pictures the scene shows when it is built, for the scene before it to have decoded ahead.
    static std::vector<std::string> picturesShown();
    ~EarScene() override;
    /// The static layout: layers, top strip, next arrow, table, help picture.
    bool init() override;
    const char* className() const override { return "EarScene"; }
    /// Takes the figure over, creates the endoscope and the target, then the layer's own enter.
    void onEnter() override;

    // --- the drag protocol (the endoscope is the only tool) -------------------
    void didStartMovingSprite(TouchableSprite* tool) override;
    void didMoveSprite(TouchableSprite* tool) override;
    void didEndMovingSprite(TouchableSprite* tool) override;
    /// Keeps the endoscope's tip within 0.2..0.98 of its own width and 72..408 points up.
    void limitEndoscope(engine::Node* sprite);
    /// The scope has slid into the ear: the inside view fades in over 0.2 s.
    void endoscopeInEar();
    /// A tool is back at its home: touchable again, the next arrow shows.
    void toolBackHome(TouchableSprite* tool);
    /// The next arrow: "main_button.wav", then the result scene through a 0.3 s cross-fade.
    void arrowTapped(engine::Ref* item);

    // --- read access (scene dumps and tests) -----------------------------------
    int patientId() const { return m_patientId; }
    engine::Layer* getStageLayer() const { return m_stageLayer; }
    engine::Layer* getDeskLayer() const { return m_deskLayer; }
    engine::Layer* getTopLayer() const { return m_topLayer; }
    /// Height of the invisible top strip, points (the layout's vertical unit).
    float topStripHeight() const { return m_topStripHeight; }
    engine::Sprite* table() const { return m_table; }
    engine::MenuItemImage* nextArrow() const { return m_nextArrow; }
    engine::Sprite* helpPicture() const { return m_helpPicture; }
    engine::Sprite* targetMarker() const { return m_targetMarker; }
    /// The endoscope, or null before onEnter.
    TouchableSprite* endoscope() const;
    const std::vector<engine::Vec2>& homePositions() const { return m_homePositions; }
    ScopeState scopeState() const { return m_scopeState; }

  protected:
    EarScene() = default;

  private:
    void createLayers();
    void createTopStrip();
    void createNextArrow();
    void createTable();
    void createHelpPicture();
    void takeOverPatientFigure();
    void createEndoscope();
    /// `point` of the carried figure's head picture (points from its bottom-left
    /// corner) in the stage layer; `point` itself when there is no such head.
    engine::Vec2 onHead(const char* headPicture, const engine::Vec2& point) const;
    void createTargetMarker();
    void restartHelpPicture();
    /// Whether the endoscope's tip lies in the target's current (pulsing) box.
    bool tipReachesTarget(const TouchableSprite* tool) const;
    void slideIntoEar(TouchableSprite* tool);
    void sendHome(TouchableSprite* tool);
    /// Enters `state` and shows it: the arrow only at rest, the target only while held.
    void setScopeState(ScopeState state);

    ScopeState m_scopeState = ScopeState::kAtRest;
    int m_patientId = 0;
    float m_markerScale = 0.5f; ///< target artwork pixels -> points
    PendingLayers m_pendingLayers;
    engine::Layer* m_topLayer = nullptr;
    engine::Layer* m_stageLayer = nullptr;
    engine::Layer* m_deskLayer = nullptr;
    float m_topStripHeight = 0.0f;
    engine::Sprite* m_table = nullptr;
    std::vector<engine::Vec2> m_homePositions;            ///< same order as m_tools
    std::vector<engine::RefPtr<TouchableSprite>> m_tools; ///< the endoscope
    engine::MenuItemImage* m_nextArrow = nullptr;
    engine::Sprite* m_helpPicture = nullptr;
    engine::Sprite* m_targetMarker = nullptr;
};
