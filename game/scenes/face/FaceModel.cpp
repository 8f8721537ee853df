// The patient's face: building and refreshing it, its four expressions and the pupils that follow the finger.

#include "engine/actions/Actions.hpp"
#include "engine/nodes/Sprite.hpp"
#include "game/scenes/face/FaceNodes.hpp"
#include "game/scenes/face/MainOperateScene.hpp"
#include "game/scenes/face/PatientLook.hpp"

#include <cmath>

using engine::Sprite;
using engine::Vec2;
using face::PatientLook;

namespace {

constexpr int kBlinkSpread = 10;       // blink interval: 3 + (random mod 10) seconds
constexpr float kBlinkBase = 3.0f;
// Has to stay below kBlinkBase, so that the eyes have opened again before the shortest interval
// brings the next blink.
constexpr float kBlinkLength = 0.4f;   // seconds the eyes stay shut
constexpr int kExpressionFrames = 3;   // smile and pain: three equal frames
constexpr float kExpressionFrameTime = 0.3f;
constexpr float kPupilReach = 3.0f;    // world points between a pupil and its centre
constexpr float kPupilCentreShift = 0.15f; // centre offset from home, share of the pupil's size
constexpr float kPupilY = 0.48f;       // pupil height on its eye, share of the eye's height
constexpr int kFreckleCount = 7;
constexpr int kMarkOdds = 100;         // an optional mark is made when (random mod 100) > 50
constexpr int kMarkThreshold = 50;
constexpr int kFaceZ = 1;
constexpr int kPatchZ = 2;

} // namespace

// The look passed here supplies the positions, while facePicture goes by m_patientId. A direct
// call therefore needs m_patientId to hold the same number, or layout and pictures would belong to
// different patients.
void MainOperateScene::createWhiteBoyFirst() { buildFace(face::patientLook(1)); }
void MainOperateScene::createWhiteGirl() { buildFace(face::patientLook(2)); }
void MainOperateScene::createOldMan() { buildFace(face::patientLook(3)); }
void MainOperateScene::createWhiteBoySecond() { buildFace(face::patientLook(4)); }
void MainOperateScene::createXixueBoy() { buildFace(face::patientLook(5)); }
void MainOperateScene::createJiangshiBoy() { buildFace(face::patientLook(6)); }

// Any id outside 2 to 6, not just 1, gets the first look's layout.
void MainOperateScene::buildCurrentFace() {
    switch (m_patientId) {
    case 2: createWhiteGirl(); break;
    case 3: createOldMan(); break;
    case 4: createWhiteBoySecond(); break;
    case 5: createXixueBoy(); break;
    case 6: createJiangshiBoy(); break;
    default: createWhiteBoyFirst(); break;
    }
}

// Runs the whole build again. Steps whose nodes exist either return or put the neutral picture
// back, so nothing is added twice.
void MainOperateScene::refreshFace() { buildCurrentFace(); }

// The first call builds; later calls only bring back the neutral pictures.
void MainOperateScene::buildFace(const PatientLook& look) {
    // The head has to come first: the other steps attach their sprites to m_head, and fromHeadTop
    // needs m_headSize.
    buildHead(look);
    buildEyes(look);
    buildBrowsAndMouth(look);
    buildFreckles(look);
    buildRedNose(look);
    buildScalpPatches(look);
    buildForeheadMarks(look);
}

std::string MainOperateScene::facePicture(const char* part) const {
    return std::string(face::patientLook(m_patientId).prefix) + "_" + part + ".png";
}

Vec2 MainOperateScene::fromHeadTop(const Vec2& artwork) const {
    return Vec2(m_faceScale * artwork.x, m_headSize.height + m_faceScale * artwork.y);
}

Sprite* MainOperateScene::addFacePart(const std::string& picture, const Vec2& artwork, int z) {
    Sprite* part = face::pictureSprite(picture);
    part->setAnchorPoint(Vec2(0.0f, 0.0f));
    part->setPosition(fromHeadTop(artwork));
    m_head->addChild(part, z);
    return part;
}

void MainOperateScene::buildHead(const PatientLook& look) {
    if (m_head)
        return;
    m_head = face::pictureSprite(look.headPicture);
    m_head->setAnchorPoint(Vec2(0.0f, 0.0f));
    m_head->setPosition(Vec2((m_designSize.width - m_head->getContentSize().width) * 0.5f, 0.0f));
    m_figureLayer->addChild(m_head, kFaceZ);
    m_headSize = m_head->getContentSize();
}

void MainOperateScene::buildEyes(const PatientLook& look) {
    // The left eye stands for both eyes and both pupils, which are created together. This branch
    // undoes a blink; the pupils reappear where the finger last left them, not at their homes.
    if (m_leftEye) {
        face::showPicture(m_leftEye, facePicture("eye_left_1"));
        face::showPicture(m_rightEye, facePicture("eye_right_1"));
        m_leftPupil->setVisible(true);
        m_rightPupil->setVisible(true);
        return;
    }
    m_leftEye = addFacePart(facePicture("eye_left_1"), look.leftEye, kFaceZ);
    m_rightEye = addFacePart(facePicture("eye_right_1"), look.rightEye, kFaceZ);
    m_leftPupil = face::pictureSprite(facePicture("eyeb_left"));
    m_rightPupil = face::pictureSprite(facePicture("eyeb_right"));
    const engine::Size left = m_leftEye->getContentSize();
    const engine::Size right = m_rightEye->getContentSize();
    m_leftPupil->setPosition(Vec2(left.width * look.leftPupilX, left.height * kPupilY));
    m_rightPupil->setPosition(Vec2(right.width * look.rightPupilX, right.height * kPupilY));
    m_leftEye->addChild(m_leftPupil, 0);
    m_rightEye->addChild(m_rightPupil, 0);
    // Recorded once, before any move: followWithPupil measures from this fixed home, so repeated
    // moves cannot make the pupil drift.
    m_leftPupilHome = m_leftPupil->getPosition();
    m_rightPupilHome = m_rightPupil->getPosition();
}

void MainOperateScene::buildBrowsAndMouth(const PatientLook& look) {
    if (!m_leftBrow) {
        m_leftBrow = addFacePart(facePicture("brow_left_1"), look.leftBrow, kFaceZ);
        m_rightBrow = addFacePart(facePicture("brow_right_1"), look.rightBrow, kFaceZ);
    } else {
        face::showPicture(m_leftBrow, facePicture("brow_left_1"));
        face::showPicture(m_rightBrow, facePicture("brow_right_1"));
    }
    if (!m_mouth)
        m_mouth = addFacePart(facePicture("mouth_1"), look.mouth, kFaceZ);
    else
        face::showPicture(m_mouth, facePicture("mouth_1"));
}

void MainOperateScene::buildFreckles(const PatientLook& look) {
    // The list doubles as the built flag. A refresh leaves the freckles alone, whatever has
    // happened to them since.
    if (m_freckleSprites)
        return;
    m_freckleSprites.emplace();
    const Vec2 base = fromHeadTop(look.freckles);
    const double bx = base.x, by = base.y;
    for (int i = 0; i < kFreckleCount; ++i) {
        Sprite* freckle = face::pictureSprite("queban.png");
        freckle->setAnchorPoint(Vec2(0.0f, 0.0f));
        m_head->addChild(freckle, kFaceZ);
        m_freckleSprites->emplace_back(freckle);
    }
    // The seven freckles share one picture, so the first one's size is the unit of the pattern: at
    // 10 by 10, the second freckle lies 18 right of the base and 7 above it.
    const engine::Size size = (*m_freckleSprites)[0]->getContentSize();
    const float w = size.width, h = size.height;
    SpriteList& f = *m_freckleSprites;
    f[0]->setPosition(base);
    f[1]->setPosition(Vec2(base.x + 1.8f * w, base.y + 0.7f * h));
    // The anchor is the bottom left corner, so mirroring flips the picture over its left edge:
    // this freckle covers 0.8 to 1.8 widths from the base, not 1.8 to 2.8. A negative y scale
    // likewise makes a freckle hang below its position.
    f[1]->setScaleX(-1.0f);
    f[2]->setPosition(Vec2(float(bx + 1.5 * w), float(by + 1.9 * h)));
    f[3]->setPosition(Vec2(float(bx + 2.2 * w), float(by + 3.5 * h)));
    f[3]->setScaleY(-1.0f);
    f[4]->setPosition(Vec2(base.x + 2.8f * w, base.y + 1.9f * h));
    f[5]->setPosition(Vec2(base.x + 3.4f * w, base.y + 2.1f * h));
    f[5]->setScaleY(-1.0f);
    f[5]->setRotation(20.0f);
    f[6]->setPosition(Vec2(base.x + 4.0f * w, base.y + look.freckleK * h));
}

void MainOperateScene::buildRedNose(const PatientLook& look) {
    if (m_redNoseSprite) {
        // Only the picture comes back: the opacity records how far the nose was treated.
        face::showPicture(m_redNoseSprite, "jzb.png");
        return;
    }
    m_redNoseSprite = addFacePart("jzb.png", look.redNose, kFaceZ);
}

void MainOperateScene::buildScalpPatches(const PatientLook& look) {
    if (m_scalpPatchSprites)
        return;
    m_scalpPatchSprites.emplace();
    static const char* const kSwellings[] = {"bt_hz", "bt1_hz", "bt2_hz"};
    for (int i = 0; i < 3; ++i)
        m_scalpPatchSprites->emplace_back(addFacePart(facePicture(kSwellings[i]), look.patches[i], kPatchZ));
}

void MainOperateScene::buildForeheadMarks(const PatientLook& look) {
    // The early return also limits the random choice below to the first build, so a blink or a
    // smile cannot add marks.
    if (m_foreheadMarkSprites)
        return;
    m_foreheadMarkSprites.emplace();
    static const char* const kMarks[] = {"xian_1.png", "xian_2.png"};
    // Unlike the other face parts: centre anchor, measured up from the head's bottom edge.
    auto addMark = [this](const char* picture, const Vec2& artwork) {
        Sprite* mark = face::pictureSprite(picture);
        mark->setPosition(artwork * m_faceScale);
        m_head->addChild(mark, kFaceZ);
        m_foreheadMarkSprites->emplace_back(mark);
    };
    for (int i = 0; i < 2; ++i)
        addMark(kMarks[i], look.marks[i]);
    for (int i = 0; i < 2; ++i) {
        // Draws of 51 to 99 pass, which is 49 in 100; 50 itself fails. The list ends up with two
        // to four marks, and its third entry may be either optional one.
        if (face::randomBelow(kMarkOdds) > kMarkThreshold)
            addMark(kMarks[i], look.optionalMarks[i]);
    }
}

// --- expressions -------------------------------------------------------------

void MainOperateScene::playZhengChangAction() {
    // One draw fixes the interval for all repeats until this method runs again: a draw of 4 gives
    // a blink every 7 seconds, and the possible range is 3 to 12.
    const int spread = face::randomBelow(kBlinkSpread);
    schedule(schedule_selector(MainOperateScene::playZhayanAnimation), float(spread) + kBlinkBase);
}

void MainOperateScene::playZhayanAnimation(float) {
    // The pupils are separate sprites on top of the eyes and would otherwise stay visible on the
    // closed lids.
    m_leftPupil->setVisible(false);
    m_rightPupil->setVisible(false);
    face::showPicture(m_leftEye, facePicture("eye_left_2"));
    face::showPicture(m_rightEye, facePicture("eye_right_2"));
    scheduleOnce(schedule_selector(MainOperateScene::scheduleZhengChang), kBlinkLength);
}

void MainOperateScene::scheduleZhengChang(float) { refreshFace(); }

void MainOperateScene::playSmileAnimation() {
    // Has to come before the brows change: it ends a running pain loop, which would overwrite
    // them, and its refresh would set them back to neutral.
    stopAllAnimation();
    const PatientLook& look = face::patientLook(m_patientId);
    face::showPicture(m_leftBrow, look.smileBrowLeft ? look.smileBrowLeft : facePicture("brow_left_2"));
    face::showPicture(m_rightBrow, look.smileBrowRight ? look.smileBrowRight : facePicture("brow_right_2"));
    engine::Animate* smile = face::stillAnimation(facePicture("mouth_5"), kExpressionFrames, kExpressionFrameTime);
    m_mouth->runAction(engine::Sequence::create(
        {smile, engine::CallFunc::create(this, callfunc_selector(MainOperateScene::scheduleSmile))}));
}

void MainOperateScene::scheduleSmile() {
    refreshFace();
    playZhengChangAction();
}

void MainOperateScene::playTongkuAnimation() {
    const std::pair<Sprite*, const char*> parts[] = {
        {m_mouth, "mouth_4"}, {m_leftBrow, "brow_left_4"}, {m_rightBrow, "brow_right_4"}};
    // The loops have no end of their own and run until stopAllAnimation. Each part is handled
    // separately, so a missing picture leaves just that part without its loop.
    for (const auto& [part, picture] : parts) {
        engine::Animate* pain = face::stillAnimation(facePicture(picture), kExpressionFrames, kExpressionFrameTime);
        if (pain)
            part->runAction(engine::RepeatForever::create(pain));
    }
}

// Actions go before the refresh, since a loop still running would put its picture back over the
// neutral one. A smile cut off here never reaches scheduleSmile. The blink timer belongs to the
// scene and keeps running.
void MainOperateScene::stopAllAnimation() {
    m_mouth->stopAllActions();
    m_leftBrow->stopAllActions();
    m_rightBrow->stopAllActions();
    m_leftBrow->unscheduleAllSelectors();
    m_rightBrow->unscheduleAllSelectors();
    refreshFace();
}

// --- pupils ------------------------------------------------------------------

void MainOperateScene::moveYanzhuToFollowToucheEvent(const Vec2& point, engine::Node* node) {
    if (!m_leftEye)
        return;
    const Vec2 target = node ? node->convertToWorldSpace(point) : point;
    followWithPupil(m_leftEye, m_leftPupil, m_leftPupilHome, target);
    followWithPupil(m_rightEye, m_rightPupil, m_rightPupilHome, target);
}

void MainOperateScene::followWithPupil(Sprite* eye, Sprite* pupil, const Vec2& home, const Vec2& target) {
    const engine::Size size = pupil->getContentSize();
    const Vec2 centre(home.x + kPupilCentreShift * size.width,
                      float(double(home.y) + 0.15 * double(size.height)));
    const Vec2 worldCentre = eye->convertToWorldSpace(centre);
    const Vec2 next = calculateRoundPosition(target, worldCentre);
    // A finger right on the centre gives no direction: the pupil stays where it is.
    if (next == worldCentre)
        return;
    pupil->setPosition(eye->convertToNodeSpace(next));
}

// Gives the point kPupilReach away from the centre in the target's direction, however far the
// target is: from (100, 100) towards (130, 140) the offset is (30, 40), its length 50 and the
// result (101.8, 102.4). A target nearer than 3 points is overshot.
Vec2 MainOperateScene::calculateRoundPosition(const Vec2& target, const Vec2& centre) {
    const Vec2 offset = target - centre;
    const float length = std::sqrt(offset.x * offset.x + offset.y * offset.y);
    if (!(length > 0.0f) || !std::isfinite(length))
        return centre;
    return centre + offset * kPupilReach / length;
}
