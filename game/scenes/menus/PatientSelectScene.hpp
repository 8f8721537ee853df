#pragma once
// PatientSelectScene: the patient selection, six cards in a 2 x 3 grid and a home button.

#include "engine/base/RefPtr.hpp"
#include "engine/base/Size.hpp"
#include "game/core/app/SceneBase.hpp"
#include "game/toolkit/PendingLayers.hpp"

#include <string>
#include <vector>

namespace engine {
class Menu;
class MenuItemSprite;
class Scene;
} // namespace engine

/// Tapping card n (1..6) makes n the patient, resets the carried treatment
/// state and cross-fades (0.3 s) to the face treatment. The home button slides
/// in at the top left and leads back to the title.
class PatientSelectScene : public SceneBase {
  public:
    /// Grid measures, points: card width, row step, gap between the columns.
    static constexpr float kCardWidth = 150.0f;
    static constexpr float kRowStep = 138.0f;
    static constexpr float kColumnGap = 2.0f;
    /// Seconds after entering until the app-promotion service is prepared.
    static constexpr float kPromotionDelay = 1.2f;

    /// Scene of the "bj.png" background, the selection layer and the top layer; null on failure.
    static engine::Scene* scene();
    /// The selection layer (autoreleased), or null when its init fails.
    static PatientSelectScene* create();
    /// The pictures the scene shows when it is built, for the title scene to have decoded ahead.
    static std::vector<std::string> picturesShown();
    bool init() override;
    const char* className() const override { return "PatientSelectScene"; }
    /// Schedules the promotion call and slides the home button in.
    void onEnter() override;
    /// The child has left: a promotion call still pending is dropped.
    void onExitTransitionDidStart() override;

    /// `sender` is the tapped card; its tag is the patient id.
    void chooseCard(engine::Ref* sender);
    /// Plays "sub_button.wav" and shows the title at once.
    void clickHome(engine::Ref* sender = nullptr);

    /// The home button's item and the grid's menu.
    engine::MenuItemSprite* getHomeItem() const { return m_homeItem; }
    engine::Menu* getCardMenu() const { return m_cardMenu; }

  protected:
    PatientSelectScene() = default;

  private:
    void initPatientMenu();
    void initButton();
    void loadChartBoost(float dt);

    PendingLayers m_pendingLayers;
    engine::Layer* m_topLayer = nullptr;          ///< owned by the engine scene once scene() has added it
    engine::MenuItemSprite* m_homeItem = nullptr; ///< in the top layer's menu
    engine::Menu* m_cardMenu = nullptr;           ///< child
};
