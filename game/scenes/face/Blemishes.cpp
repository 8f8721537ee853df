// The blemishes on the patient's head: the ones made with the face, the random ones, and their treatment state.

#include "game/scenes/face/Blemishes.hpp"

#include "engine/nodes/Sprite.hpp"
#include "game/scenes/face/FaceNodes.hpp"
#include "game/scenes/face/FaceRig.hpp"
#include "game/scenes/face/PatientLook.hpp"

#include <algorithm>
#include <cstdio>

using engine::Sprite;
using engine::Vec2;

namespace face {

namespace {

constexpr int kFreckleCount = 7;
constexpr int kOptionalOdds = 100; // an optional blemish is made when (random mod 100) > 50
constexpr int kOptionalThreshold = 50;
constexpr int kFaceZ = 1;
constexpr int kPatchZ = 2;
constexpr int kHairZ = 3;
constexpr std::uint8_t kMarkTreated = 250;
constexpr std::uint8_t kUntreated = 255;

bool luckyDraw() { return randomBelow(kOptionalOdds) > kOptionalThreshold; }

} // namespace

Blemishes::Blemishes() {
    for (int i = 0; i < kPatchCount; ++i)
        m_patchStageSprites.emplace_back(Sprite::create());
}

bool Blemishes::untreatedMark(const Sprite* s) { return s->getOpacity() > kMarkTreated; }

bool Blemishes::untreatedSpot(const Sprite* s) { return s->getOpacity() == kUntreated; }

Sprite* Blemishes::firstUnder(const SpriteList& list, const Vec2& point) {
    auto hit = std::find_if(list.begin(), list.end(),
                            [&](const auto& s) { return s->boundingBox().containsPoint(point); });
    return hit == list.end() ? nullptr : hit->get();
}

const SpriteList& Blemishes::listOrEmpty(const std::optional<SpriteList>& list) {
    static const SpriteList kEmpty;
    return list ? *list : kEmpty;
}

// --- made with the face ------------------------------------------------------------

void Blemishes::buildWithFace(const PatientLook& look, const FaceRig& rig) {
    m_head = rig.head();
    buildFreckles(look, rig);
    if (m_redNoseSprite) {
        // Only the picture comes back: the opacity records how far the nose was treated.
        showPicture(m_redNoseSprite.get(), "jzb.png");
    } else {
        m_redNoseSprite = pictureSprite("jzb.png");
        m_redNoseSprite->setAnchorPoint(Vec2(0.0f, 0.0f));
        m_redNoseSprite->setPosition(rig.fromHeadTop(look.redNose));
        m_head->addChild(m_redNoseSprite.get(), kFaceZ);
    }
    buildScalpPatches(look, rig);
    buildForeheadMarks(look, rig);
}

void Blemishes::buildFreckles(const PatientLook& look, const FaceRig& rig) {
    if (m_freckleSprites)
        return;
    m_freckleSprites.emplace();
    const Vec2 base = rig.fromHeadTop(look.freckles);
    const double bx = base.x, by = base.y;
    for (int i = 0; i < kFreckleCount; ++i) {
        Sprite* freckle = pictureSprite("queban.png");
        freckle->setAnchorPoint(Vec2(0.0f, 0.0f));
        m_head->addChild(freckle, kFaceZ);
        m_freckleSprites->emplace_back(freckle);
    }
    const engine::Size size = (*m_freckleSprites)[0]->getContentSize();
    const float w = size.width, h = size.height;
    SpriteList& f = *m_freckleSprites;
    f[0]->setPosition(base);
    f[1]->setPosition(Vec2(base.x + 1.8f * w, base.y + 0.7f * h));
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

void Blemishes::buildScalpPatches(const PatientLook& look, const FaceRig& rig) {
    if (m_scalpPatchSprites)
        return;
    m_scalpPatchSprites.emplace();
    static const char* const kSwellings[] = {"bt_hz", "bt1_hz", "bt2_hz"};
    for (int i = 0; i < kPatchCount; ++i) {
        Sprite* patch = pictureSprite(rig.facePicture(kSwellings[i]));
        patch->setAnchorPoint(Vec2(0.0f, 0.0f));
        patch->setPosition(rig.fromHeadTop(look.patches[i]));
        m_head->addChild(patch, kPatchZ);
        m_scalpPatchSprites->emplace_back(patch);
    }
}

void Blemishes::buildForeheadMarks(const PatientLook& look, const FaceRig&) {
    if (m_foreheadMarkSprites)
        return;
    m_foreheadMarkSprites.emplace();
    static const char* const kMarks[] = {"xian_1.png", "xian_2.png"};
    // Unlike the other face parts: centre anchor, measured up from the head's bottom edge.
    auto addMark = [this](const char* picture, const Vec2& artwork) {
        Sprite* mark = pictureSprite(picture);
        mark->setPosition(artwork * FaceRig::kFaceScale);
        m_head->addChild(mark, kFaceZ);
        m_foreheadMarkSprites->emplace_back(mark);
    };
    for (int i = 0; i < 2; ++i)
        addMark(kMarks[i], look.marks[i]);
    for (int i = 0; i < 2; ++i) {
        if (luckyDraw())
            addMark(kMarks[i], look.optionalMarks[i]);
    }
}

// --- random blemishes -----------------------------------------------------------------

Sprite* Blemishes::addBlemish(SpriteList& list, const char* picture, const Vec2& artwork, bool strip, float rotation,
                              int z) {
    Sprite* blemish = pictureSprite(picture);
    Vec2 position = artwork * 0.5f;
    if (strip)
        position.y += 0.6f * m_topStripHeight;
    blemish->setPosition(position);
    blemish->setRotation(rotation);
    m_head->addChild(blemish, z);
    list.emplace_back(blemish);
    return blemish;
}

void Blemishes::createAllDirtyThings(Sprite* head, float topStripHeight) {
    m_head = head;
    m_topStripHeight = topStripHeight;
    createBlisters();
    createPimples();
    createCuts();
    createHairs();
    createDirtAndWater();
    m_scarSprites.clear();
}

void Blemishes::createBlisters() {
    SpriteList& list = m_blisterSprites;
    addBlemish(list, "nongpao.png", Vec2(404, 435), false, 0, kFaceZ);
    if (luckyDraw())
        addBlemish(list, "nongpao1.png", Vec2(532, 435), true, 0, kFaceZ);
    if (luckyDraw())
        addBlemish(list, "nongpao2.png", Vec2(190, 280), true, 0, kFaceZ);
    addBlemish(list, "nongpao.png", Vec2(146, 405), false, 0, kFaceZ);
}

void Blemishes::createPimples() {
    SpriteList& list = m_pimpleSprites;
    addBlemish(list, "dd_1.png", Vec2(186, 354), true, 0, kFaceZ);
    if (luckyDraw())
        addBlemish(list, "dd_2.png", Vec2(430, 320), false, 0, kFaceZ);
    addBlemish(list, "dd_1.png", Vec2(522, 488), false, 0, kFaceZ);
    if (luckyDraw())
        addBlemish(list, "dd_2.png", Vec2(336, 600), false, 0, kFaceZ);
    addBlemish(list, "dd_1.png", Vec2(524, 600), false, 0, kFaceZ);
    if (luckyDraw())
        addBlemish(list, "dd_2.png", Vec2(240, 465), false, 0, kFaceZ);
}

void Blemishes::createCuts() {
    SpriteList& list = m_cutSprites;
    addBlemish(list, "sk_1.png", Vec2(463, 458), false, -40, kFaceZ);
    if (luckyDraw())
        addBlemish(list, "sk_2.png", Vec2(180, 457), false, -20, kFaceZ);
    addBlemish(list, "sk_2.png", Vec2(515, 437), false, 20, kFaceZ);
    if (luckyDraw())
        addBlemish(list, "sk_1.png", Vec2(131, 472), false, 30, kFaceZ);
}

void Blemishes::createHairs() {
    SpriteList& list = m_hairSprites;
    // The hair's root is its anchor: near the top centre, or the top-right corner for "mao3.png".
    auto hair = [this, &list](const char* picture, const Vec2& artwork, float rotation) {
        Sprite* h = addBlemish(list, picture, artwork, true, rotation, kHairZ);
        const bool curl = std::string(picture) == "mao3.png";
        h->setAnchorPoint(curl ? Vec2(1.0f, 0.96f) : Vec2(0.5f, 0.94f));
    };
    hair("mao1.png", Vec2(156, 278), 0);
    if (luckyDraw())
        hair("mao2.png", Vec2(204, 254), 45);
    hair("mao3.png", Vec2(433, 300), -50);
    if (luckyDraw())
        hair("mao2.png", Vec2(477, 288), -90);
    hair("mao3.png", Vec2(432, 289), -130);
    if (luckyDraw())
        hair("mao1.png", Vec2(175, 299), -120);
}

void Blemishes::createDirtAndWater() {
    SpriteList& dirt = m_dirtSprites;
    addBlemish(dirt, "zdx_1.png", Vec2(462, 410), false, 0, kFaceZ);
    addBlemish(dirt, "zdx_2.png", Vec2(110, 451), false, 0, kFaceZ);
    addBlemish(dirt, "zdx_3.png", Vec2(236, 425), false, 0, kFaceZ);
    addBlemish(dirt, "zdx_4.png", Vec2(384, 322), true, 0, kFaceZ);
    addBlemish(dirt, "zdx_5.png", Vec2(447, 354), false, 0, kFaceZ);
    addBlemish(dirt, "zdx_6.png", Vec2(194, 402), false, 0, kFaceZ);
    addBlemish(dirt, "zdx_7.png", Vec2(235, 310), false, 80, kFaceZ);
    // Index 0 is the left cheek's drops, 1 the right's; both start invisible.
    addBlemish(m_waterDropSprites, "water1.png", Vec2(213, 287), false, 0, kFaceZ)->setOpacity(0);
    addBlemish(m_waterDropSprites, "water2.png", Vec2(410, 286), false, 0, kFaceZ)->setOpacity(0);
}

// --- treatment state ----------------------------------------------------------------------

void Blemishes::removeBlister(const Sprite* blister) {
    std::erase_if(m_blisterSprites, [blister](const auto& s) { return s.get() == blister; });
}

void Blemishes::removeHair(Sprite* hair) {
    engine::RefPtr<Sprite> keep(hair);
    std::erase_if(m_hairSprites, [hair](const auto& s) { return s.get() == hair; });
    keep->removeFromParentAndCleanup(true);
}

int Blemishes::advancePatch(int i) {
    const int stage = ++m_patchStage[i];
    if (stage == kFinalPatchStage)
        m_patchDone[i] = true;
    return stage;
}

void Blemishes::setPatchStageSprite(int i, Sprite* sprite) { m_patchStageSprites[i] = sprite; }

std::string Blemishes::patchStagePicture(int i, int stage) const {
    static const char* const kFormats[] = {"_bt_%d.png", "_bt1_%d.png", "_bt2_%d.png"};
    char suffix[32];
    std::snprintf(suffix, sizeof suffix, kFormats[i], stage);
    char name[64];
    std::snprintf(name, sizeof name, "%s%s", patientLook(m_patientId).prefix, suffix);
    return name;
}

} // namespace face
