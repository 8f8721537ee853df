#pragma once
// ResultScene: the result scene that shows the treated patient and offers album, e-mail, doodle and replay.

#include "engine/base/RefPtr.hpp"
#include "engine/base/Size.hpp"
#include "game/core/app/SceneBase.hpp"
#include "game/doodle/scene/DoodleSceneDelegate.hpp"
#include "game/toolkit/PendingLayers.hpp"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class ControlButton;
class Layer;
class Node;
class Scene;
class Sprite;
} // namespace engine

class BackgroundLayer;

/// Ends a treatment: the carried patient figure in front of "changj1.png"
/// under five twinkling stars, with the e-mail, album and replay buttons along
/// the bottom, the doodle button on its turning halo and the promotion button
/// at 80 % height. Everything is laid out in the 320 x 480 design box.
///
/// The engine scene holds, bottom to top: this layer (pinned bottom-right,
/// empty), the background layer, the picture layer (pinned top-left; the
/// picture node at z 1 with the figure, later the drawing at z 100), the star
/// layer (z 2), the bottom button layer (z 3, pinned bottom-right) and the
/// top-left button layer (z 3). The layers are retained here only until
/// scene() has added them; the scene owns them after that.
///
/// The doodle scene borrows the picture node (with the background moved into
/// it) and hands it back with its drawing; album and e-mail captures draw the
/// background and the picture layer, so they hold the figure and the drawing
/// and never the buttons or the stars.
class ResultScene : public SceneBase, public doodle::DoodleSceneDelegate {
  public:
    /// Stars twinkling at any time.
    static constexpr int kStarCount = 5;
    /// The background's z-order while it is inside the picture node, and afterwards in the scene.
    static constexpr int kZBackgroundInPicture = -500;
    /// The drawing's z-order in the picture layer.
    static constexpr int kZDrawing = 100;
    /// The e-mail attachment, in the writable directory.
    static constexpr const char* kMailFile = "screen.png";

    /// The scene built around GameSharedService's carried patient figure; null on failure.
    static engine::Scene* scene();
    /// The scene built around `patientNode` (may be null), which moves into the
    /// picture node at z 5, at (0, 0); null on failure.
    static engine::Scene* scene(engine::Node* patientNode);
    /// The scene layer (autoreleased), or null when its init fails.
    static ResultScene* create();
    /// The pictures the scene shows when it is built, for the scene before it to have decoded ahead.
    static std::vector<std::string> picturesShown();
    /// Promotion service, layers, buttons, stars; false only when the base init fails.
    bool init() override;
    const char* className() const override { return "ResultScene"; }
    /// Back from the doodle scene: a picture node it did not hand back is taken back here.
    void onEnter() override;

    /// "main_button.wav"; captures background and picture into "screen.png" and hands it to the mail composer.
    void clickEmail(engine::Ref* sender);
    /// "main_button.wav"; captures background and picture into getPicturePath() and hands it to the album.
    void clickAlbum(engine::Ref* sender);
    /// "main_button.wav"; drops the inside-view content and fades through black (0.2 s) to the title.
    void clickReplay(engine::Ref* sender);
    /// "main_button.wav"; pushes the doodle scene with this scene as its delegate.
    void clickDrawButton(engine::Ref* sender = nullptr);
    /// Opens the maker's promotion site.
    void clickPromotion(engine::Ref* sender = nullptr);
    /// The album file name: decimal "CAKE_PICTURE" (0 when absent) + ".png", no directory.
    std::string getPicturePath() const;

    /// Starts kStarCount stars in the star layer.
    void showStarAnimation();
    /// A star's twinkle is over: it goes, and a new one starts somewhere else.
    void removeStar(engine::Node* star);

    /// Lends the picture node, with the background moved into it at z -500 at its
    /// screen place, anchored so figure and room stay put in the doodle; null before init.
    engine::Node* backgroundNode(doodle::DoodleScene* doodleLayer) override;
    /// The drawing kept from the previous doodle visit, or null on the first.
    engine::Node* coverDoodleNode(doodle::DoodleScene* doodleLayer) override;
    /// Takes the picture node back (nothing happens without one), puts the
    /// background back into the scene and lays `coverNode`, when given, over the patient.
    void didDoodleFinish(engine::Node* backgroundNode, engine::Node* coverNode) override;

    /// The parts, for the host's checks and the tests (plain pointers; the scene owns them).
    BackgroundLayer* getBackgroundLayer() const { return m_backgroundLayer; }
    engine::Layer* getPictureLayer() const { return m_pictureLayer; }
    engine::Node* getPictureNode() const { return m_pictureNode.get(); }
    engine::Layer* getStarLayer() const { return m_starLayer; }
    engine::Layer* getLeftTopLayer() const { return m_leftTopLayer; }
    engine::Layer* getBottomLayer() const { return m_bottomLayer; }
    /// The doodle button's halo, or null when its picture is missing.
    engine::Sprite* getDrawButtonHalo() const { return m_drawHalo; }
    /// The promotion button, or null when its pictures are missing.
    engine::ControlButton* getPromotionButton() const { return m_promotionButton; }
    /// The latest drawing, or null before the first doodle.
    engine::Node* getDrawing() const { return m_drawing.get(); }

  protected:
    ResultScene() = default;

  private:
    void createLayers();
    void addBottomMenu();
    void addDrawButton();
    void addPromotionButton();
    void startStar(engine::Sprite* star);
    void addToEngineScene(engine::Scene* scene, engine::Node* patientNode);
    void captureInto(const std::string& fileName, std::function<void(const std::string& path, bool written)> handOver);
    /// Lays the doodle's drawing (screen points) over the patient, centred on `centre` of the picture layer.
    void takeDrawing(engine::Node* coverNode, const engine::Vec2& centre);
    /// Anchors and scales the picture node so the doodle scene, placing it at
    /// `doodlePlace`, shows it where it is on this screen.
    void keepPictureOnScreenIn(const engine::Vec2& doodlePlace);

    PendingLayers m_pendingLayers;

    BackgroundLayer* m_backgroundLayer = nullptr;
    engine::Layer* m_pictureLayer = nullptr;
    // Kept for the scene's whole life: while the doodle scene borrows it, a
    // doodle that leaves without handing it back must not take it along.
    engine::RefPtr<engine::Node> m_pictureNode;
    bool m_celebrated = false; ///< the arrival's cheer has run
    engine::Layer* m_starLayer = nullptr;
    engine::Layer* m_leftTopLayer = nullptr;
    engine::Layer* m_bottomLayer = nullptr;
    engine::Sprite* m_drawHalo = nullptr;               ///< child of the top-left layer
    engine::ControlButton* m_promotionButton = nullptr; ///< child of the top-left layer
    engine::RefPtr<engine::Node> m_drawing;             ///< the doodle scene's last drawing
};
