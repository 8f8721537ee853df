#pragma once
// DrawPenCanvas: the two-layer surface the child paints on, turning finger moves into rows of dabs.

#include "engine/base/RefPtr.hpp"
#include "engine/base/Vec2.hpp"
#include "engine/core/input/StandardTouchDelegate.hpp"
#include "engine/nodes/RenderTexture.hpp"
#include "engine/nodes/Sprite.hpp"
#include "game/doodle/brushes/Brush.hpp"

namespace doodle {

/// An untextured sprite holding the main layer (the picture) and, above it,
/// the auxiliary layer (the cores of the highlighter and the two-colour pen
/// while a finger is down, merged into the picture when it lifts). Dab
/// positions are the touches' world points, which is right because the scene
/// puts the canvas's lower-left corner at the screen's. The scene registers
/// it as a standard touch delegate; it never registers itself.
class DrawPenCanvas : public engine::Sprite, public engine::StandardTouchDelegate {
  public:
    /// A canvas of `width` x `height` points, or null.
    static DrawPenCanvas* create(float width, float height);
    /// Sizes the canvas, makes both layers and sets a grey (166, 166, 166) NormalPen.
    virtual bool init(float width, float height);
    ~DrawPenCanvas() override;
    const char* className() const override { return "DrawPenCanvas"; }

    /// The current brush (never null after init).
    virtual Brush* getBrush() const { return m_brush.get(); }
    /// Makes `brush` current and builds its dab sprites; the current brush again does nothing.
    virtual void setBrush(Brush* brush);

    void touchesBegan(engine::TouchSet* touches, engine::Event* event) override;
    void touchesMoved(engine::TouchSet* touches, engine::Event* event) override;
    void touchesEnded(engine::TouchSet* touches, engine::Event* event) override;

    virtual engine::Sprite* getBrushSprite1() const { return m_brushSprite1.get(); }
    virtual void setBrushSprite1(engine::Sprite* sprite) { m_brushSprite1 = sprite; }
    virtual engine::Sprite* getBrushSprite2() const { return m_brushSprite2.get(); }
    virtual void setBrushSprite2(engine::Sprite* sprite) { m_brushSprite2 = sprite; }
    virtual engine::Sprite* getBrushSprite3() const { return m_brushSprite3.get(); }
    virtual void setBrushSprite3(engine::Sprite* sprite) { m_brushSprite3 = sprite; }
    /// The main layer (the picture); the setter only stores the pointer.
    virtual engine::RenderTexture* getRenderTexture() const { return m_renderTexture; }
    virtual void setRenderTexture(engine::RenderTexture* texture) { m_renderTexture = texture; }
    /// The auxiliary layer; the setter only stores the pointer.
    virtual engine::RenderTexture* getAuxRenderTexture() const { return m_auxRenderTexture; }
    virtual void setAuxRenderTexture(engine::RenderTexture* texture) { m_auxRenderTexture = texture; }

    /// Paints `node` once into the main layer, centred on the canvas (it keeps
    /// that position). Null does nothing.
    void setStartNode(engine::Node* node);
    /// Fills both layers with (r, g, b, a), components 0..1.
    void clear(float r, float g, float b, float a);

    /// A finger went down at `point` (world points): one dab per layer step.
    void touchBeganAtPoint(const engine::Vec2& point);
    /// A finger moved from `previous` to `current`: rows of dabs per layer step.
    void touchMovedAtPoint(const engine::Vec2& previous, const engine::Vec2& current);
    /// Stamps `sprite` every `spacing` points from `from` towards `to`, `to`
    /// itself excluded; one dab when they are less than a point apart. Call
    /// while a layer is drawing. A spacing below 1 is taken as 1.
    void drawLine(const engine::Vec2& from, const engine::Vec2& to, engine::Sprite* sprite, int spacing,
                  bool randomRotation);

    /// Where the previous dab row ended; (0, 0) when no stroke is in progress.
    const engine::Vec2& getLastPoint() const { return m_lastPoint; }
    /// The chalk's dab spacing for its current sprite, at least 1.
    int chalkSpacing() const;

  protected:
    DrawPenCanvas() = default;

  private:
    void buildBrushSprites(Brush* brush);
    engine::RenderTexture* makeLayer(float width, float height);
    static void drawDab(engine::Sprite* sprite, const engine::Vec2& point);
    void randomlyTint(engine::Sprite* sprite);
    void beginAtMain(int type, const engine::Vec2& p);
    void moveInMain(int type, const engine::Vec2& from, const engine::Vec2& to);
    bool usesAuxLayer(int type) const;
    void mergeAuxLayer();

    engine::RefPtr<Brush> m_brush;
    engine::RefPtr<engine::Sprite> m_brushSprite1;
    engine::RefPtr<engine::Sprite> m_brushSprite2;
    engine::RefPtr<engine::Sprite> m_brushSprite3;
    engine::RenderTexture* m_renderTexture = nullptr;    ///< child
    engine::RenderTexture* m_auxRenderTexture = nullptr; ///< child, above the main layer
    engine::Vec2 m_lastPoint;
};

} // namespace doodle
