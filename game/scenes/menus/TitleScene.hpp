#pragma once
// TitleScene: the title scene with the play button, the music switch and the promotion button.

#include "engine/base/RefPtr.hpp"
#include "engine/base/Size.hpp"
#include "game/core/app/SceneBase.hpp"
#include "game/toolkit/PendingLayers.hpp"

#include <string>
#include <vector>

namespace engine {
class ControlButton;
class MenuItemSprite;
class Scene;
} // namespace engine

/// The first scene after launch and the one replay returns to. Laid out in
/// the 320 x 480 design box: the title layer (this) pinned to the bottom
/// middle, the music switch's layer to the top-right corner of the window.
class TitleScene : public SceneBase {
  public:
    /// Scene of the "pt1.png" background, the title layer and the right-top layer; null on failure.
    static engine::Scene* scene();
    /// The title layer (autoreleased), or null when its init fails.
    static TitleScene* create();
    /// The pictures the scene shows when it is built, for the scene before it to have decoded ahead.
    static std::vector<std::string> picturesShown();
    /// The layout; false only when the base init fails.
    bool init() override;
    const char* className() const override { return "TitleScene"; }

    /// Plays "sub_button.wav" and shows the patient selection at once.
    void clickPlay(engine::Ref* sender = nullptr);
    /// Music on -> stopped and "sound_3.png"; off -> "game.mp3" looping from its start and "sound_1.png".
    void clickMusic(engine::Ref* sender = nullptr);
    /// Opens the maker's promotion site.
    void clickPromotion(engine::Ref* sender = nullptr);

    /// The music switch's menu item.
    engine::MenuItemSprite* getMusicItem() const { return m_musicItem; }
    /// The promotion button, or null when its pictures are missing.
    engine::ControlButton* getPromotionButton() const { return m_promotionButton; }

  protected:
    TitleScene() = default;

  private:
    void addTitle();
    void addPlayButton();
    void addMusicButton();
    void addPromotionButton();
    void showMusicState(bool musicOn);

    PendingLayers m_pendingLayers;
    engine::Layer* m_rightTopLayer = nullptr;          ///< owned by the engine scene once scene() has added it
    engine::Layer* m_middleTopLayer = nullptr;         ///< the title; owned likewise
    engine::Layer* m_leftTopLayer = nullptr;           ///< the promotion badge; owned likewise
    engine::MenuItemSprite* m_musicItem = nullptr;     ///< in the right-top layer's menu
    engine::ControlButton* m_promotionButton = nullptr; ///< child
};
