#pragma once
// FaceRig: the patient's head with eyes, pupils, brows and mouth, its expressions, its blinking and the pupils that follow the finger.

#include "engine/base/Size.hpp"
#include "engine/base/Vec2.hpp"

#include <functional>
#include <string>

namespace engine {
class Node;
class Sprite;
} // namespace engine

namespace face {

struct PatientLook;

/// Face parts are plain references: the head owns them, the figure layer owns the head.
class FaceRig {
  public:
    /// Artwork pixels to points in the head's space.
    static constexpr float kFaceScale = 0.5f;

    /// The blink timer's key on the scene node.
    static constexpr const char* kBlinkTimer = "blink";

    /// `scene` runs the blink timers and keeps the smile's ending alive;
    /// `neutralFace` brings the neutral pictures back after a blink or a smile.
    FaceRig(engine::Node& scene, std::function<void()> neutralFace)
        : m_scene(scene), m_neutralFace(std::move(neutralFace)) {}

    /// Whose pictures the face shows (1..6); set before the first build.
    void setPatient(int patientId) { m_patientId = patientId; }
    /// First call: the head in `figureLayer` (z 1), eyes with pupils, brows and
    /// mouth. Later calls only bring back the neutral pictures and the pupils.
    void build(const PatientLook& look, engine::Node* figureLayer, float designWidth);
    /// `artwork` (pixels, y negative down from the head's top edge) in the head's space.
    engine::Vec2 fromHeadTop(const engine::Vec2& artwork) const;
    /// A face picture of this patient: prefix + "_" + part + ".png".
    std::string facePicture(const char* part) const;

    /// (Re)starts the periodic blink every 3 + (random mod 10) seconds.
    void startBlinking();
    /// One blink: eyes shut and pupils hidden; the neutral face returns 0.4 s later.
    void blink();
    /// Smile brows and a 0.9 s smiling mouth, then the neutral face and a new blink timer.
    void smile();
    /// The pain face on mouth and brows, until stopExpressions().
    void showPain();
    /// Stops mouth and brow animations (the blink timer keeps running).
    void stopExpressions();
    /// Turns both pupils toward `point`, given in `node`'s space (world space when null).
    void turnPupilsToward(const engine::Vec2& point, engine::Node* node);
    /// The point 3 world points from `centre` toward `target`; `centre` itself when they coincide.
    static engine::Vec2 calculateRoundPosition(const engine::Vec2& target, const engine::Vec2& centre);

    engine::Sprite* head() const { return m_head; }
    engine::Size headSize() const { return m_headSize; }
    engine::Sprite* leftEye() const { return m_leftEye; }
    engine::Sprite* rightEye() const { return m_rightEye; }
    engine::Sprite* leftPupil() const { return m_leftPupil; }
    engine::Sprite* rightPupil() const { return m_rightPupil; }
    engine::Sprite* leftBrow() const { return m_leftBrow; }
    engine::Sprite* rightBrow() const { return m_rightBrow; }
    engine::Sprite* mouth() const { return m_mouth; }
    engine::Vec2 leftPupilHome() const { return m_leftPupilHome; }
    engine::Vec2 rightPupilHome() const { return m_rightPupilHome; }

  private:
    void buildHead(const PatientLook& look, engine::Node* figureLayer, float designWidth);
    void buildEyes(const PatientLook& look);
    void buildBrowsAndMouth(const PatientLook& look);
    engine::Sprite* addFacePart(const std::string& picture, const engine::Vec2& artwork);
    void followWithPupil(engine::Sprite* eye, engine::Sprite* pupil, const engine::Vec2& home,
                         const engine::Vec2& target);

    engine::Node& m_scene;
    std::function<void()> m_neutralFace;
    int m_patientId = 0;
    engine::Sprite* m_head = nullptr;
    engine::Size m_headSize;
    engine::Sprite* m_leftEye = nullptr;
    engine::Sprite* m_rightEye = nullptr;
    engine::Sprite* m_leftPupil = nullptr;
    engine::Sprite* m_rightPupil = nullptr;
    engine::Sprite* m_leftBrow = nullptr;
    engine::Sprite* m_rightBrow = nullptr;
    engine::Sprite* m_mouth = nullptr;
    engine::Vec2 m_leftPupilHome;
    engine::Vec2 m_rightPupilHome;
};

} // namespace face
