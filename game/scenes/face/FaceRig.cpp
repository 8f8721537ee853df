// The patient's face: building and refreshing it, its expressions, its blinking and the pupils that follow the finger.

#include "game/scenes/face/FaceRig.hpp"

#include "engine/core/actions/Actions.hpp"
#include "engine/nodes/Sprite.hpp"
#include "game/scenes/face/FaceNodes.hpp"
#include "game/scenes/face/PatientLook.hpp"

#include <cmath>

using engine::Sprite;
using engine::Vec2;

namespace face {

namespace {

constexpr int kBlinkSpread = 10;       // blink interval: 3 + (random mod 10) seconds
constexpr float kBlinkBase = 3.0f;
constexpr float kBlinkLength = 0.4f;   // seconds the eyes stay shut
constexpr int kExpressionFrames = 3;   // smile and pain: three equal frames
constexpr float kExpressionFrameTime = 0.3f;
constexpr float kPupilReach = 3.0f;    // world points between a pupil and its centre
// Used for the horizontal offset only; followWithPupil applies the same share vertically as a
// literal 0.15 in double, so a change here has to be matched there.
constexpr float kPupilCentreShift = 0.15f; // centre offset from home, share of the pupil's size
constexpr float kPupilY = 0.48f;       // pupil height on its eye, share of the eye's height
constexpr int kFaceZ = 1;

} // namespace

// The first call builds; later calls only bring back the neutral pictures.
void FaceRig::build(const PatientLook& look, engine::Node* figureLayer, float designWidth) {
    // The head must come first: eyes, brows and mouth become its children, and fromHeadTop places
    // them by the head size that buildHead stores.
    buildHead(look, figureLayer, designWidth);
    buildEyes(look);
    buildBrowsAndMouth(look);
}

// The namespace qualifier is needed, since the plain name would find this member again instead of
// the two-argument function.
std::string FaceRig::facePicture(const char* part) const { return face::facePicture(m_patientId, part); }

// With a head 600 points high, artwork (100, -200) lands at (50, 500): half scale, measured down
// from the top edge.
Vec2 FaceRig::fromHeadTop(const Vec2& artwork) const {
    return Vec2(kFaceScale * artwork.x, m_headSize.height + kFaceScale * artwork.y);
}

Sprite* FaceRig::addFacePart(const std::string& picture, const Vec2& artwork) {
    Sprite* part = pictureSprite(picture);
    part->setAnchorPoint(Vec2(0.0f, 0.0f));
    part->setPosition(fromHeadTop(artwork));
    m_head->addChild(part, kFaceZ);
    return part;
}

void FaceRig::buildHead(const PatientLook& look, engine::Node* figureLayer, float designWidth) {
    // Later calls must not touch the position, because FaceScene::placeHead moves the head after
    // the first build and buildFace runs again at every expression change.
    if (m_head)
        return;
    m_head = pictureSprite(look.headPicture);
    m_head->setAnchorPoint(Vec2(0.0f, 0.0f));
    m_head->setPosition(Vec2((designWidth - m_head->getContentSize().width) * 0.5f, 0.0f));
    figureLayer->addChild(m_head, kFaceZ);
    m_headSize = m_head->getContentSize();
}

void FaceRig::buildEyes(const PatientLook& look) {
    // The left eye stands for all four sprites, which are made together. The refresh undoes a
    // blink but leaves the pupils' positions alone, so the gaze survives it.
    if (m_leftEye) {
        showPicture(m_leftEye, facePicture("eye_left_1"));
        showPicture(m_rightEye, facePicture("eye_right_1"));
        m_leftPupil->setVisible(true);
        m_rightPupil->setVisible(true);
        return;
    }
    m_leftEye = addFacePart(facePicture("eye_left_1"), look.leftEye);
    m_rightEye = addFacePart(facePicture("eye_right_1"), look.rightEye);
    m_leftPupil = pictureSprite(facePicture("eyeb_left"));
    m_rightPupil = pictureSprite(facePicture("eyeb_right"));
    const engine::Size left = m_leftEye->getContentSize();
    const engine::Size right = m_rightEye->getContentSize();
    m_leftPupil->setPosition(Vec2(left.width * look.leftPupilX, left.height * kPupilY));
    m_rightPupil->setPosition(Vec2(right.width * look.rightPupilX, right.height * kPupilY));
    m_leftEye->addChild(m_leftPupil, 0);
    m_rightEye->addChild(m_rightPupil, 0);
    // The homes stay fixed from here on. followWithPupil measures from them, not from the current
    // position, so repeated turns cannot make a pupil drift.
    m_leftPupilHome = m_leftPupil->getPosition();
    m_rightPupilHome = m_rightPupil->getPosition();
}

void FaceRig::buildBrowsAndMouth(const PatientLook& look) {
    if (!m_leftBrow) {
        m_leftBrow = addFacePart(facePicture("brow_left_1"), look.leftBrow);
        m_rightBrow = addFacePart(facePicture("brow_right_1"), look.rightBrow);
    } else {
        showPicture(m_leftBrow, facePicture("brow_left_1"));
        showPicture(m_rightBrow, facePicture("brow_right_1"));
    }
    if (!m_mouth)
        m_mouth = addFacePart(facePicture("mouth_1"), look.mouth);
    else
        showPicture(m_mouth, facePicture("mouth_1"));
}

// --- expressions -------------------------------------------------------------

void FaceRig::startBlinking() {
    // The draw gives 0 to 9, so the interval is 3 to 12 whole seconds. It is drawn once per call
    // and stays the same until the next one.
    m_scene.scheduleEvery(kBlinkTimer, float(randomBelow(kBlinkSpread)) + kBlinkBase, [this] { blink(); });
}

void FaceRig::blink() {
    m_leftPupil->setVisible(false);
    m_rightPupil->setVisible(false);
    showPicture(m_leftEye, facePicture("eye_left_2"));
    showPicture(m_rightEye, facePicture("eye_right_2"));
    // At 0.4 s the eyes reopen well before the next blink, at least 3 s away. The callback
    // refreshes the whole face, so brows and mouth turn neutral too.
    m_scene.scheduleAfter("blink end", kBlinkLength, [this] { m_neutralFace(); });
}

void FaceRig::smile() {
    const PatientLook& look = patientLook(m_patientId);
    showPicture(m_leftBrow, look.smileBrowLeft ? look.smileBrowLeft : facePicture("brow_left_2"));
    showPicture(m_rightBrow, look.smileBrowRight ? look.smileBrowRight : facePicture("brow_right_2"));
    engine::Animate* smiling = stillAnimation(facePicture("mouth_5"), kExpressionFrames, kExpressionFrameTime);
    // The ending is part of the mouth's action, so stopExpressions cancels it as well; a caller
    // that cuts a smile short has to restart the blinking itself, as FaceScene::didEndMovingSprite
    // does.
    m_mouth->runAction(engine::Sequence::create({smiling, engine::CallFunc::create(&m_scene, [this] {
                                                     m_neutralFace();
                                                     startBlinking();
                                                 })}));
}

void FaceRig::showPain() {
    const std::pair<Sprite*, const char*> parts[] = {
        {m_mouth, "mouth_4"}, {m_leftBrow, "brow_left_4"}, {m_rightBrow, "brow_right_4"}};
    for (const auto& [part, picture] : parts) {
        engine::Animate* pain = stillAnimation(facePicture(picture), kExpressionFrames, kExpressionFrameTime);
        // A missing picture leaves that part as it is, while the others still show pain.
        if (pain)
            part->runAction(engine::RepeatForever::create(pain));
    }
}

// Only halts the actions; the last picture stays until a build call, which
// FaceScene::stopAllAnimation makes right after. The face must have been built, as the parts are
// used unchecked.
void FaceRig::stopExpressions() {
    m_mouth->stopAllActions();
    m_leftBrow->stopAllActions();
    m_rightBrow->stopAllActions();
    m_leftBrow->unscheduleAllSelectors();
    m_rightBrow->unscheduleAllSelectors();
}

// --- pupils ------------------------------------------------------------------

void FaceRig::turnPupilsToward(const Vec2& point, engine::Node* node) {
    if (!m_leftEye)
        return;
    const Vec2 target = node ? node->convertToWorldSpace(point) : point;
    followWithPupil(m_leftEye, m_leftPupil, m_leftPupilHome, target);
    followWithPupil(m_rightEye, m_rightPupil, m_rightPupilHome, target);
}

void FaceRig::followWithPupil(Sprite* eye, Sprite* pupil, const Vec2& home, const Vec2& target) {
    const engine::Size size = pupil->getContentSize();
    // For a home of (40, 48) and a 20 by 20 pupil the centre is (43, 51).
    const Vec2 centre(home.x + kPupilCentreShift * size.width,
                      float(double(home.y) + 0.15 * double(size.height)));
    // The reach is measured in world space, so it stays 3 world points however the figure layer is
    // scaled; the result is converted back because the pupil is the eye's child.
    const Vec2 worldCentre = eye->convertToWorldSpace(centre);
    const Vec2 next = calculateRoundPosition(target, worldCentre);
    // A finger right on the centre gives no direction: the pupil stays where it is.
    if (next == worldCentre)
        return;
    pupil->setPosition(eye->convertToNodeSpace(next));
}

Vec2 FaceRig::calculateRoundPosition(const Vec2& target, const Vec2& centre) {
    const Vec2 offset = target - centre;
    const float length = std::sqrt(offset.x * offset.x + offset.y * offset.y);
    // The negated test also catches NaN, which a plain comparison with zero would let through to
    // the division. Returning the centre unchanged is the signal followWithPupil checks for.
    if (!(length > 0.0f) || !std::isfinite(length))
        return centre;
    // Centre (10, 10) and target (13, 14) give length 5 and the result (11.8, 12.4). The distance
    // is 3 even for a nearer target, so the point may lie beyond it.
    return centre + offset * kPupilReach / length;
}

} // namespace face
