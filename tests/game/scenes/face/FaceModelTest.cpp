// The patient face: build and refresh, expressions and their timing, pupils that follow the finger.

#include "FaceSceneSupport.hpp"


using engine::Vec2;
using gametest::FaceSceneTest;

namespace {

// Expected values for one patient. The smile's brow pictures are written out in full because their
// numbers follow no common rule: most patients use 2 on both sides, the girl uses 3 on both, and
// boy2 uses 2 on the left and 3 on the right.
struct Patient {
    int id;
    const char* prefix;
    Vec2 leftEye;    // artwork pixels from the head's top
    float leftPupil; // share of the eye's width
    float rightPupil;
    const char* smileLeft;
    const char* smileRight;
};

const Patient kPatients[] = {
    {1, "boy1", Vec2(105, -512), 0.52f, 0.48f, "boy1_brow_left_2.png", "boy1_brow_right_2.png"},
    {2, "girl", Vec2(116, -526), 0.52f, 0.48f, "girl_brow_left_3.png", "girl_brow_right_3.png"},
    {3, "old", Vec2(103, -500), 0.51f, 0.49f, "old_brow_left_2.png", "old_brow_right_2.png"},
    {4, "boy2", Vec2(110, -515), 0.52f, 0.48f, "boy2_brow_left_2.png", "boy2_brow_right_3.png"},
    {5, "xxg", Vec2(107, -522), 0.52f, 0.48f, "xxg_brow_left_2.png", "xxg_brow_right_2.png"},
    {6, "js", Vec2(112, -518), 0.52f, 0.48f, "js_brow_left_2.png", "js_brow_right_2.png"},
};

// Joins prefix and part into a picture name: "boy1" with "eye_left_1" gives "boy1_eye_left_1.png".
std::string named(const Patient& p, const char* part) { return std::string(p.prefix) + "_" + part + ".png"; }

} // namespace

TEST_F(FaceSceneTest, EachFaceIsBuiltOnceAndLaterCallsOnlyBringTheNeutralPicturesBack) {
    for (const Patient& p : kPatients) {
        SCOPED_TRACE(p.prefix);
        FaceScene* scene = open(p.id);
        engine::Sprite* head = scene->rig().head();
        const float h = head->getContentSize().height;
        // Artwork pixels are halved to get points, and the negative y counts down from the head's
        // top. For boy1, (105, -512) becomes (52.5, h - 256).
        EXPECT_EQ(scene->rig().leftEye()->getPosition(), Vec2(0.5f * p.leftEye.x, h + 0.5f * p.leftEye.y));
        const engine::Size eye = scene->rig().leftEye()->getContentSize();
        // A pupil's home is in its eye's own space, as a share of the eye's size. The horizontal
        // share differs between the eyes, while the vertical one checked for the left eye is 0.48
        // for every patient.
        EXPECT_FLOAT_EQ(scene->rig().leftPupilHome().x, eye.width * p.leftPupil);
        EXPECT_FLOAT_EQ(scene->rig().rightPupilHome().x, scene->rig().rightEye()->getContentSize().width * p.rightPupil);
        EXPECT_FLOAT_EQ(scene->rig().leftPupilHome().y, eye.height * 0.48f);

        // Disturb what a refresh must restore, and what it must leave alone.
        scene->blink();
        scene->showPain();
        frames(2);
        // An opacity that a fresh build would not give, so that a nose reset or rebuilt by the
        // second call would be noticed.
        scene->blemishes().redNoseSprite()->setOpacity(101);
        // The counts are taken after the disturbance and just before the second build, so any
        // sprite added twice shows up as a difference.
        const std::size_t children = head->getChildrenCount();
        const std::size_t marks = scene->blemishes().foreheadMarkSprites().size();
        scene->buildFace();

        EXPECT_EQ(head->getChildrenCount(), children);
        EXPECT_EQ(countPictures(head, "queban.png"), 7);
        EXPECT_EQ(countPictures(head, "jzb.png"), 1);
        // Which of the three pictures each spot gets may vary, so only their sum is fixed.
        EXPECT_EQ(countPictures(head, named(p, "bt_hz")) + countPictures(head, named(p, "bt1_hz")) +
                      countPictures(head, named(p, "bt2_hz")), 3);
        EXPECT_EQ(scene->blemishes().foreheadMarkSprites().size(), marks);
        EXPECT_GE(marks, 2u);
        EXPECT_LE(marks, 4u);
        EXPECT_EQ(picture(scene->rig().leftEye()), named(p, "eye_left_1"));
        EXPECT_EQ(picture(scene->rig().rightEye()), named(p, "eye_right_1"));
        EXPECT_TRUE(scene->rig().leftPupil()->isVisible());
        EXPECT_TRUE(scene->rig().rightPupil()->isVisible());
        EXPECT_EQ(picture(scene->blemishes().redNoseSprite()), "jzb.png");
        EXPECT_EQ(scene->blemishes().redNoseSprite()->getOpacity(), 101) << "a partly treated nose keeps its opacity";
        // Each patient gets a director that has been shut down first, so no scene or timer of the
        // previous face runs on into the next.
        director()->end();
    }
}

TEST_F(FaceSceneTest, SmileUsesEachPatientsBrowsForNineTenthsOfASecond) {
    for (const Patient& p : kPatients) {
        SCOPED_TRACE(p.prefix);
        FaceScene* scene = open(p.id);
        scene->playSmileAnimation();
        frames(1);
        EXPECT_EQ(picture(scene->rig().leftBrow()), p.smileLeft);
        EXPECT_EQ(picture(scene->rig().rightBrow()), p.smileRight);
        EXPECT_EQ(picture(scene->rig().mouth()), named(p, "mouth_5"));
        // One frame plus 51 makes 0.867 s, still within the smile; six more make 0.967 s, past its
        // end. The two checks therefore enclose the 0.9 s.
        seconds(0.85);
        EXPECT_EQ(picture(scene->rig().mouth()), named(p, "mouth_5"));
        seconds(0.1);
        EXPECT_EQ(picture(scene->rig().mouth()), named(p, "mouth_1"));
        EXPECT_EQ(picture(scene->rig().leftBrow()), named(p, "brow_left_1"));
        EXPECT_TRUE(scene->isScheduled(face::FaceRig::kBlinkTimer));
        director()->end();
    }
}

TEST_F(FaceSceneTest, PainLastsUntilStoppedAndTheEyesStayAsTheyAre) {
    FaceScene* scene = open(2);
    scene->showPain();
    // Four seconds is well beyond the length of a smile, so an expression that ended by itself
    // would have been replaced by now.
    seconds(4.0);
    EXPECT_EQ(picture(scene->rig().mouth()), "girl_mouth_4.png");
    EXPECT_EQ(picture(scene->rig().leftBrow()), "girl_brow_left_4.png");
    EXPECT_EQ(picture(scene->rig().rightBrow()), "girl_brow_right_4.png");
    scene->stopAllAnimation();
    // The neutral pictures are back without a frame being run in between. The extra second below
    // shows that no leftover action brings the pain back.
    EXPECT_EQ(picture(scene->rig().mouth()), "girl_mouth_1.png");
    EXPECT_EQ(picture(scene->rig().rightBrow()), "girl_brow_right_1.png");
    EXPECT_EQ(scene->rig().mouth()->numberOfRunningActions(), 0u);
    seconds(1.0);
    EXPECT_EQ(picture(scene->rig().mouth()), "girl_mouth_1.png");
}

TEST_F(FaceSceneTest, BlinkComesEveryThreePlusRandomSecondsAndLastsFourTenths) {
    for (long seed : {1L, 7L, 42L}) {
        SCOPED_TRACE(seed);
        // Set-up draws two forehead marks, then blisters 2, pimples 3, cuts 2, hairs 3; the blink draws next.
        srand48(seed);
        // The twelve draws are 2 + 2 + 3 + 2 + 3 from the set-up, thrown away so that the next one
        // is the blink's. Any change to the number or order of random draws during set-up must be
        // matched here.
        for (int i = 0; i < 12; ++i)
            lrand48();
        // The remainder is 0 to 9, so the interval lies between 3 and 12 s; a draw ending in 4
        // gives 7 s.
        const double interval = double(lrand48() % 10) + 3.0;
        FaceScene* scene = open(5, seed);
        const double start = director()->getTotalTime();
        // Runs frame by frame until the left pupil is hidden and returns the time since the start.
        // The 30 s limit keeps a blink that never comes from looping forever, and leaves room for
        // two intervals of at most 12 s.
        auto closedAt = [&] {
            while (scene->rig().leftPupil()->isVisible() && director()->getTotalTime() - start < 30.0)
                frames(1);
            return director()->getTotalTime() - start;
        };
        EXPECT_NEAR(closedAt(), interval, 0.05);
        EXPECT_EQ(picture(scene->rig().leftEye()), "xxg_eye_left_2.png");
        EXPECT_FALSE(scene->rig().rightPupil()->isVisible());
        // The eyes are still shut after 0.38 s and open 0.05 s later, which puts the end of the
        // blink at about 0.4 s.
        seconds(0.38);
        EXPECT_FALSE(scene->rig().leftPupil()->isVisible());
        seconds(0.05);
        EXPECT_TRUE(scene->rig().leftPupil()->isVisible());
        EXPECT_EQ(picture(scene->rig().leftEye()), "xxg_eye_left_1.png");
        // Measured from the start, not from the first blink: the interval is drawn once and
        // repeats, and the time the eyes are shut is not added to it.
        EXPECT_NEAR(closedAt(), 2 * interval, 0.05);
        director()->end();
    }
}

TEST_F(FaceSceneTest, PupilsSitThreeWorldPointsFromTheirCentresTowardTheFinger) {
    FaceScene* scene = open(1);
    auto centre = [](engine::Sprite* eye, engine::Sprite* pupil, Vec2 home) {
        // The centre lies 0.15 of the pupil's size to the right of and above its home; a pupil 20
        // points wide has it 3 points to the right.
        const engine::Size s = pupil->getContentSize();
        return eye->convertToWorldSpace(Vec2(home.x + 0.15f * s.width, home.y + 0.15f * s.height));
    };
    const Vec2 left = centre(scene->rig().leftEye(), scene->rig().leftPupil(), scene->rig().leftPupilHome());
    const Vec2 right = centre(scene->rig().rightEye(), scene->rig().rightPupil(), scene->rig().rightPupilHome());
    const Vec2 homeWorld = scene->rig().leftEye()->convertToWorldSpace(scene->rig().leftPupilHome());
    // Far in four directions, and a finger right on the left pupil's home.
    for (const Vec2 finger : {Vec2(2, 500), Vec2(318, 520), Vec2(160, 300), Vec2(300, 20), homeWorld}) {
        SCOPED_TRACE(testing::Message() << finger.x << "," << finger.y);
        touch(0, finger.x, finger.y);
        touch(2, finger.x, finger.y);
        for (auto [eye, pupil, c] : {std::tuple(scene->rig().leftEye(), scene->rig().leftPupil(), left),
                                      std::tuple(scene->rig().rightEye(), scene->rig().rightPupil(), right)}) {
            const Vec2 at = eye->convertToWorldSpace(pupil->getPosition());
            EXPECT_NEAR((at - c).length(), 3.0f, 1e-3f);
            const Vec2 toFinger = finger - c;
            // The cross product is zero when both vectors lie on one line. It grows with the
            // finger's distance, so the tolerance does too, which allows the pupil to be 0.01
            // points off the line at any distance.
            EXPECT_NEAR((at - c).x * toFinger.y - (at - c).y * toFinger.x, 0.0f, 1e-2f * toFinger.length())
                << "points at the finger";
            // The cross product alone would also accept a pupil pointing directly away from the
            // finger; a positive dot product rules that out.
            EXPECT_GT((at - c).x * toFinger.x + (at - c).y * toFinger.y, 0.0f);
        }
    }
    // Exactly on the centre there is no direction: the pupil stays put.
    const Vec2 before = scene->rig().leftPupil()->getPosition();
    touch(0, left.x, left.y);
    touch(2, left.x, left.y);
    EXPECT_EQ(scene->rig().leftPupil()->getPosition(), before);
    EXPECT_EQ(FaceScene::calculateRoundPosition(Vec2(5, 5), Vec2(5, 5)), Vec2(5, 5));
    // The second argument is the centre. The finger is 100 points straight above it, and the
    // result is 3 points along that direction: (5, 5 + 3).
    EXPECT_EQ(FaceScene::calculateRoundPosition(Vec2(5, 105), Vec2(5, 5)), Vec2(5, 8));
}
