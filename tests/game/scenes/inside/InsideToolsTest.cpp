// Inside-view tools: the tray, the lamp's laser, the suction tube, the insecticide can, the ointment, the joystick and the view.

#include "InsideSceneSupport.hpp"

#include "engine/nodes/ParticleSystem.hpp"

#include <algorithm>
#include <set>

using engine::Vec2;
using gametest::InsideSceneTest;

namespace {

engine::ParticleSystem* firstParticles(const engine::Node* parent) {
    for (engine::Node* child : parent->getChildren())
        if (auto* particles = dynamic_cast<engine::ParticleSystem*>(child))
            return particles;
    return nullptr;
}

engine::Sprite* lowest(const InsideScene::SpriteList& list) {
    return std::min_element(list.begin(), list.end(), [](const auto& a, const auto& b) {
               return a->getPositionY() < b->getPositionY();
           })->get();
}

} // namespace

TEST_F(InsideSceneTest, TheTrayPeeksUpFromTheBottomAndTheHelpsWaitInTheJoysticksCorner) {
    InsideScene* scene = open(1);
    const struct {
        InsideScene::Tool tool;
        const char* picture;
        Vec2 anchor;
        Vec2 home;
        const char* help;
    } cases[] = {
        // The lamp's top 45 % (108 of its 240 points) shows at rest, and the others by it.
        {InsideScene::kLamp, "ziwaideng2.png", Vec2(0.615f, 1), Vec2(48, 108), "help_14.png"},
        {InsideScene::kOintment, "yaogao2.png", Vec2(0.5f, 1), Vec2(105.6f, 108), "help_16.png"},
        {InsideScene::kInsecticide, "shachong1.png", Vec2(0, 0.89f), Vec2(147.2f, 108 - 0.13f * 150), "help_17.png"},
        {InsideScene::kSuction, "xiguan1.png", Vec2(1, 0.945f), Vec2(294.4f, 108 - 0.055f * 420), "help_15.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture);
        TouchableSprite* tool = scene->tools().tool(c.tool);
        ASSERT_TRUE(tool);
        EXPECT_EQ(tool->getPictureName(), c.picture);
        EXPECT_EQ(tool->getParent(), scene->toolLayer());
        EXPECT_EQ(tool->getZOrder(), 5);
        EXPECT_EQ(tool->getDelegate(), scene);
        EXPECT_EQ(tool->getAnchorPoint(), c.anchor);
        EXPECT_NEAR(tool->getPositionX(), c.home.x, 1e-3);
        EXPECT_NEAR(tool->getPositionY(), c.home.y, 1e-3);
        EXPECT_EQ(scene->tools().homePosition(c.tool), tool->getPosition());
        engine::Sprite* help = scene->tools().helpPicture(c.tool);
        EXPECT_EQ(help->getPictureName(), c.help);
        EXPECT_FALSE(help->isVisible());
        EXPECT_EQ(help->getZOrder(), 7);
        const engine::Size s = help->getContentSize();
        EXPECT_EQ(help->getPosition(), Vec2(320 - s.width / 2, 430 - s.height / 2));
    }
    // Made in the order suction, lamp, ointment, can.
    std::vector<std::string> helps;
    for (engine::Node* child : scene->topLayer()->getChildren())
        if (child->getZOrder() == 7)
            helps.push_back(static_cast<engine::Sprite*>(child)->getPictureName());
    EXPECT_EQ(helps, (std::vector<std::string>{"help_15.png", "help_14.png", "help_16.png", "help_17.png"}));
    engine::Sprite* beam = scene->tools().beam();
    EXPECT_EQ(beam->getPictureName(), "ziwaideng2_1.png");
    EXPECT_EQ(beam->getParent(), scene->tools().tool(InsideScene::kLamp));
    EXPECT_EQ(beam->getZOrder(), -1);
    EXPECT_EQ(beam->getAnchorPoint(), Vec2(0.5f, 0));
    EXPECT_EQ(beam->getPosition(), Vec2(32, 0.97f * 240));
    EXPECT_FALSE(beam->isVisible());
}

TEST_F(InsideSceneTest, TheLampsBeamBurnsABugOnceAndTheLampGoesHome) {
    InsideScene* scene = open(2, 21);
    TouchableSprite* lamp = scene->tools().tool(InsideScene::kLamp);
    grab(lamp);
    EXPECT_EQ(scene->currentTool(), lamp);
    EXPECT_TRUE(scene->tools().beam()->isVisible());
    EXPECT_TRUE(scene->tools().helpPicture(InsideScene::kLamp)->isVisible());
    EXPECT_FALSE(scene->view().joystickBase()->isVisible());
    EXPECT_EQ(countStarting(m_audio, "playEffect laser.mp3"), 1);
    seconds(1.6);
    EXPECT_EQ(countStarting(m_audio, "playEffect laser.mp3"), 2) << "again every 1.5 s";

    moveAnchorTo(lamp, Vec2(100, 450));
    EXPECT_NEAR(lamp->getPositionY(), 0.93f * 240, 1e-3) << "lifted no higher than 0.93 of its height";

    engine::Sprite* bug = lowest(scene->bugs().bugList());
    const int tag = bug->getTag();
    moveLocalTo(lamp, burnSpot(), worldOf(bug));
    ASSERT_EQ(scene->bugs().dyingList().size(), 1u);
    EXPECT_EQ(scene->bugs().dyingList()[0].get(), bug);
    EXPECT_EQ(countStarting(m_audio, "playEffect burn.mp3"), 1);
    engine::ParticleSystem* smoke = firstParticles(scene->tools().beam());
    ASSERT_TRUE(smoke);
    EXPECT_EQ(smoke->getPosition(), Vec2(40, 190));
    EXPECT_EQ(smoke->getZOrder(), -1);
    // A dying bug is not burnt twice.
    frames(1);
    moveLocalTo(lamp, burnSpot(), worldOf(bug));
    EXPECT_EQ(countStarting(m_audio, "playEffect burn.mp3"), 1);
    EXPECT_EQ(scene->bugs().dyingList().size(), 1u);
    seconds(0.12);
    EXPECT_FALSE(scene->content().node()->getChildByTag(tag));
    EXPECT_EQ(scene->bugs().bugList().size(), 3u);
    EXPECT_TRUE(scene->bugs().dyingList().empty());

    const unsigned lastSound = scene->tools().soundId(InsideScene::kLamp);
    release();
    EXPECT_TRUE(has(m_audio, "stopEffect " + std::to_string(lastSound)));
    EXPECT_FALSE(scene->tools().beam()->isVisible());
    EXPECT_FALSE(scene->tools().helpPicture(InsideScene::kLamp)->isVisible());
    EXPECT_TRUE(scene->view().joystickBase()->isVisible());
    EXPECT_TRUE(lamp->isTouchEnabled()) << "can be caught on its way home";
    seconds(1.6);
    EXPECT_EQ(countStarting(m_audio, "playEffect laser.mp3"), 2) << "no more laser sound";
    EXPECT_NEAR(lamp->getPositionX(), 48.0f, 1e-3);
    EXPECT_NEAR(lamp->getPositionY(), 108.0f, 1e-3);
}

TEST_F(InsideSceneTest, TheSuctionTubeDrawsInWhatLiesRightOfItsMouth) {
    InsideScene* scene = open(3, 22);
    TouchableSprite* tube = scene->tools().tool(InsideScene::kSuction);
    grab(tube);
    EXPECT_TRUE(scene->tools().helpPicture(InsideScene::kSuction)->isVisible());
    EXPECT_EQ(countStarting(m_audio, "playEffect shui.mp3"), 1);
    seconds(3.05);
    EXPECT_EQ(countStarting(m_audio, "playEffect shui.mp3"), 2) << "again every 3 s";
    moveAnchorTo(tube, Vec2(200, 500));
    EXPECT_NEAR(tube->getPositionY(), 0.86f * 420, 1e-3);

    engine::Sprite* body = lowest(scene->content().foreignBodyList());
    const int tag = body->getTag();
    const Vec2 mouth = worldOf(body) - Vec2(10, 0);
    moveAnchorTo(tube, mouth);
    EXPECT_TRUE(std::any_of(scene->content().suckedList().begin(), scene->content().suckedList().end(),
                            [body](const auto& s) { return s.get() == body; }));
    EXPECT_FALSE(std::any_of(scene->content().foreignBodyList().begin(), scene->content().foreignBodyList().end(),
                             [body](const auto& s) { return s.get() == body; }))
        << "the list is rebuilt at once";
    seconds(0.15);
    EXPECT_NEAR(body->getScale(), 0.65f, 0.05f);
    EXPECT_LT(distance(worldOf(body), mouth), 7.0f);
    seconds(0.17);
    EXPECT_FALSE(scene->content().node()->getChildByTag(tag));
    EXPECT_TRUE(scene->content().suckedList().empty());

    const unsigned lastSound = scene->tools().soundId(InsideScene::kSuction);
    release();
    EXPECT_TRUE(has(m_audio, "stopEffect " + std::to_string(lastSound)));
    EXPECT_FALSE(scene->tools().helpPicture(InsideScene::kSuction)->isVisible());
    seconds(0.31);
    EXPECT_NEAR(tube->getPositionY(), scene->tools().homePosition(InsideScene::kSuction).y, 1e-3);
}

TEST_F(InsideSceneTest, TheInsecticideCanPuffsAndKnocksBugsOutOfTheView) {
    InsideScene* scene = open(4, 23);
    TouchableSprite* can = scene->tools().tool(InsideScene::kInsecticide);
    grab(can);
    EXPECT_TRUE(scene->tools().helpPicture(InsideScene::kInsecticide)->isVisible());
    EXPECT_EQ(countStarting(m_audio, "playEffect penwu.mp3"), 1) << "a puff at once";
    engine::ParticleSystem* puff = firstParticles(can);
    ASSERT_TRUE(puff);
    EXPECT_EQ(puff->getZOrder(), -1);
    EXPECT_FLOAT_EQ(puff->getRotation(), 180.0f);
    EXPECT_NEAR(puff->getPositionX(), 0.05f * 72, 1e-3);
    EXPECT_NEAR(puff->getPositionY(), 0.89f * 150, 1e-3);
    std::set<std::string> pictures;
    for (int i = 0; i < 118; ++i) {
        pictures.insert(can->getPictureName());
        frames(1);
    }
    EXPECT_EQ(countStarting(m_audio, "playEffect penwu.mp3"), 3) << "at 0, 0.8 and 1.6 s";
    EXPECT_EQ(pictures, (std::set<std::string>{"shachong1.png", "shachong2.png"}));

    engine::Sprite* bug = lowest(scene->bugs().bugList());
    const int tag = bug->getTag();
    moveAnchorTo(can, worldOf(bug) + Vec2(30, 0));
    ASSERT_EQ(scene->bugs().dyingList().size(), 1u);
    EXPECT_EQ(scene->bugs().dyingList()[0].get(), bug);
    const float startY = bug->getPositionY();
    seconds(0.45);
    EXPECT_LT(bug->getPositionY(), startY - 20.0f) << "falling out of the view";
    seconds(0.17);
    EXPECT_FALSE(scene->content().node()->getChildByTag(tag));
    EXPECT_EQ(scene->bugs().bugList().size(), 3u);
    EXPECT_TRUE(scene->bugs().dyingList().empty());

    const unsigned lastSound = scene->tools().soundId(InsideScene::kInsecticide);
    const long puffs = countStarting(m_audio, "playEffect penwu.mp3");
    release();
    EXPECT_TRUE(has(m_audio, "stopEffect " + std::to_string(lastSound)));
    EXPECT_EQ(can->getPictureName(), "shachong1.png");
    seconds(1.0);
    EXPECT_EQ(countStarting(m_audio, "playEffect penwu.mp3"), puffs) << "no puffs once put down";
    EXPECT_EQ(can->getPictureName(), "shachong1.png");
    EXPECT_FALSE(scene->tools().helpPicture(InsideScene::kInsecticide)->isVisible());
}

TEST_F(InsideSceneTest, TheOintmentHealsAScarOnceAndItFadesAway) {
    InsideScene* scene = open(5, 24);
    TouchableSprite* tube = scene->tools().tool(InsideScene::kOintment);
    auto* scar = static_cast<StatefulSprite*>(scene->content().scarList()[1].get());
    const std::size_t sounds = m_audio.size();
    grab(tube);
    EXPECT_TRUE(scene->tools().helpPicture(InsideScene::kOintment)->isVisible());
    EXPECT_EQ(m_audio.size(), sounds) << "picking the tube up is silent";
    moveAnchorTo(tube, worldOf(scar) + Vec2(3, -2));
    EXPECT_TRUE(std::any_of(m_audio.begin() + sounds, m_audio.end(),
                            [](const std::string& line) { return line.rfind("playEffect ointment.wav", 0) == 0; }))
        << "the ointment squeezes with a sound";
    ASSERT_EQ(scar->getChildrenCount(), 1u);
    auto* blob = static_cast<engine::Sprite*>(scar->getChildren()[0]);
    EXPECT_EQ(blob->getPictureName(), "yao3.png");
    EXPECT_FLOAT_EQ(blob->getScale(), 0.0f);
    EXPECT_EQ(blob->getPosition(), Vec2(scar->getContentSize().width / 2, scar->getContentSize().height / 2));
    EXPECT_EQ(scar->state(), ScarState::kOintmentApplied);
    EXPECT_FALSE(scene->content().untreatedScarUnder(scar->getPosition(), scar->getContentSize())) << "treated for good";
    ASSERT_EQ(scene->content().treatedList().size(), 1u);
    moveAnchorTo(tube, worldOf(scar));
    EXPECT_EQ(scar->getChildrenCount(), 1u) << "never treated twice";
    EXPECT_EQ(scene->content().treatedList().size(), 1u);
    seconds(0.31);
    EXPECT_FLOAT_EQ(blob->getScale(), 1.0f);
    release();
    seconds(4.9);
    EXPECT_EQ(scar->getOpacity(), 255) << "the dab rests 5 s";
    seconds(2.15);
    EXPECT_EQ(scar->getOpacity(), 0);
    EXPECT_EQ(blob->getOpacity(), 0);
    EXPECT_EQ(scar->getParent(), scene->content().node()) << "faded, still there until the scene goes";
    EXPECT_EQ(scene->content().scarList().size(), 4u);
}

TEST_F(InsideSceneTest, TheJoystickMovesTheViewWithinItsLimits) {
    InsideScene* scene = open(1);
    TouchableSprite* knob = scene->view().joystickKnob();
    engine::Sprite* lens = scene->view().lens();
    const Vec2 centre = worldAnchor(knob);
    grab(knob);
    EXPECT_TRUE(scene->view().joystickBase()->isVisible());
    EXPECT_EQ(countStarting(m_audio, "playEffect machine1.mp3"), 1);
    // Less than half the travel: nothing moves.
    moveAnchorTo(knob, centre + Vec2(10, -10));
    frames(3);
    EXPECT_EQ(lens->getPosition(), Vec2(160, 240));

    moveAnchorTo(knob, centre + Vec2(20, 0));
    EXPECT_EQ(scene->view().lastKnobPosition(), centre + Vec2(20, 0));
    frames(1);
    EXPECT_EQ(lens->getPosition(), Vec2(163, 240));
    EXPECT_EQ(worldAnchor(scene->view().viewMask()), worldAnchor(lens));
    EXPECT_EQ(scene->view().viewMaskCopy()->getPosition(), lens->getPosition());
    frames(10);
    EXPECT_EQ(lens->getPosition(), Vec2(320 - 2.5f - 140, 240)) << "2.5 points plus half the lens from the side";

    // Out of the circle: the knob stays where it was.
    moveAnchorTo(knob, centre + Vec2(30, 0));
    EXPECT_EQ(worldAnchor(knob), centre + Vec2(20, 0));
    moveAnchorTo(knob, centre + Vec2(-5, 21));
    frames(40);
    EXPECT_EQ(lens->getPosition(), Vec2(177.5f, 480 - 50 - 140)) << "clear of the top 50 points";
    seconds(1.55);
    EXPECT_EQ(countStarting(m_audio, "playEffect machine1.mp3"), 2);

    const unsigned lastSound = scene->view().soundId();
    release();
    EXPECT_TRUE(has(m_audio, "stopEffect " + std::to_string(lastSound)));
    seconds(0.31);
    EXPECT_EQ(worldAnchor(knob), centre);
    EXPECT_EQ(scene->view().lastKnobPosition(), centre + Vec2(-5, 21)) << "the last accepted position stays";
    const Vec2 still = lens->getPosition();
    frames(5);
    EXPECT_EQ(lens->getPosition(), still);

    grab(knob);
    moveAnchorTo(knob, centre + Vec2(-15, -15));
    frames(120);
    EXPECT_EQ(lens->getPosition(), Vec2(142.5f, 142.5f));
    release();
}

TEST_F(InsideSceneTest, AHeldToolHidesTheJoystickSoTheKnobCannotBeGrabbed) {
    InsideScene* scene = open(1);
    TouchableSprite* knob = scene->view().joystickKnob();
    grab(scene->tools().tool(InsideScene::kLamp), 0);
    EXPECT_FALSE(scene->view().joystickBase()->isVisible());
    EXPECT_TRUE(scene->tools().helpPicture(InsideScene::kLamp)->isVisible()) << "the help shows in the base's place";
    grab(knob, 1);
    EXPECT_FALSE(knob->isDragging()) << "a hidden knob cannot be grabbed";
    EXPECT_EQ(countStarting(m_audio, "playEffect machine1.mp3"), 0);
}

// The tool sprite keeps its drag when a second finger comes down elsewhere,
// so the knob stays held while a tool is grabbed.
TEST_F(InsideSceneTest, KnobFirstThenAToolLeavesTheKnobUnlimitedAndTheViewFollowing) {
    InsideScene* scene = open(1);
    TouchableSprite* knob = scene->view().joystickKnob();
    TouchableSprite* lamp = scene->tools().tool(InsideScene::kLamp);
    const Vec2 centre = worldAnchor(knob);
    grab(knob, 0);
    grab(lamp, 1);
    EXPECT_EQ(scene->currentTool(), lamp);
    moveAnchorTo(knob, centre + Vec2(40, 0), 0);
    EXPECT_TRUE(knob->isDragging()) << "a drag under way goes on under the hidden base";
    EXPECT_EQ(worldAnchor(knob), centre + Vec2(40, 0));
    frames(1);
    EXPECT_EQ(scene->view().lens()->getPosition(), Vec2(163, 240)) << "the view still follows the knob";
    release(1);
    release(0);
}

TEST_F(InsideSceneTest, AToolCaughtOnItsWayHomeStaysInTheHand) {
    InsideScene* scene = open(1);
    TouchableSprite* tube = scene->tools().tool(InsideScene::kOintment);
    grab(tube);
    moveAnchorTo(tube, Vec2(200, 300));
    release();
    seconds(0.1);
    grab(tube);
    EXPECT_TRUE(tube->isDragging());
    moveAnchorTo(tube, Vec2(150, 200));
    seconds(0.3);
    EXPECT_NEAR(tube->getPositionX(), 150.0f, 1e-3) << "the slide home ends when the tool is caught";
    EXPECT_NEAR(tube->getPositionY(), 200.0f, 1e-3);
    release();
}

// With two fingers down, letting one tool go silences that tool only: the
// one still held keeps its own sound and its repeats.
TEST_F(InsideSceneTest, LettingOneToolGoStopsItsOwnSoundOnly) {
    struct Part {
        const char* name;
        TouchableSprite* (*sprite)(InsideScene*);
        unsigned (*soundId)(InsideScene*);
        const char* file;
        double repeat;
    };
    const Part lamp{"lamp", [](InsideScene* s) { return s->tools().tool(InsideScene::kLamp); },
                    [](InsideScene* s) { return s->tools().soundId(InsideScene::kLamp); }, "laser.mp3", 1.5};
    const Part suction{"suction", [](InsideScene* s) { return s->tools().tool(InsideScene::kSuction); },
                       [](InsideScene* s) { return s->tools().soundId(InsideScene::kSuction); }, "shui.mp3", 3.0};
    const Part can{"can", [](InsideScene* s) { return s->tools().tool(InsideScene::kInsecticide); },
                   [](InsideScene* s) { return s->tools().soundId(InsideScene::kInsecticide); }, "penwu.mp3", 0.8};
    const Part knob{"knob", [](InsideScene* s) { return s->view().joystickKnob(); },
                    [](InsideScene* s) { return s->view().soundId(); }, "machine1.mp3", 1.5};
    // {held on, let go}; the knob can only be grabbed first (a held tool hides it).
    const std::pair<Part, Part> cases[] = {{lamp, suction}, {suction, lamp}, {can, lamp}, {knob, lamp}, {lamp, can}};
    for (const auto& [kept, letGo] : cases) {
        SCOPED_TRACE(std::string(kept.name) + " held, " + letGo.name + " let go");
        InsideScene* scene = openAgain();
        grab(kept.sprite(scene), 0);
        grab(letGo.sprite(scene), 1);
        const unsigned keptId = kept.soundId(scene), letGoId = letGo.soundId(scene);
        ASSERT_NE(keptId, letGoId);
        release(1);
        EXPECT_TRUE(has(m_audio, "stopEffect " + std::to_string(letGoId)));
        EXPECT_FALSE(has(m_audio, "stopEffect " + std::to_string(keptId))) << "the held part sounds on";
        const long plays = countStarting(m_audio, std::string("playEffect ") + kept.file);
        seconds(kept.repeat + 0.1);
        EXPECT_EQ(countStarting(m_audio, std::string("playEffect ") + kept.file), plays + 1) << "and repeats";
        const unsigned keptLast = kept.soundId(scene);
        release(0);
        EXPECT_TRUE(has(m_audio, "stopEffect " + std::to_string(keptLast)));
        seconds(3.1);
        EXPECT_EQ(countStarting(m_audio, std::string("playEffect ") + kept.file), plays + 1) << "until let go";
    }
}
