// The pop-up layer against real menus, and the shake sprite's threshold and arming.

#include "GameTestSupport.hpp"

#include "engine/core/input/Acceleration.hpp"
#include "engine/ui/Menu.hpp"
#include "engine/ui/MenuItemImage.hpp"
#include "game/toolkit/TouchShield.hpp"
#include "game/toolkit/ShakeSprite.hpp"
#include "game/toolkit/ShakeSpriteDelegate.hpp"

using popups::TouchShield;

namespace {

// A scene with one menu button at (160, 200) that counts its taps.
class PopLayerTest : public gametest::GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        m_scene = engine::Scene::create();
        engine::MenuItemImage* button = engine::MenuItemImage::create("stare1.png", "stare2.png", nullptr, nullptr);
        ASSERT_TRUE(button) << "stare1.png missing";
        button->setCallback([this](engine::Ref*) { ++m_taps; });
        engine::Menu* menu = engine::Menu::create({button});
        menu->setPosition(160, 200);
        m_scene->addChild(menu);
        runScene(m_scene);
    }
    TouchShield* addPopup(engine::Node* parent, bool selfDismiss) {
        TouchShield* popup = TouchShield::create();
        popup->setIsSelfDismiss(selfDismiss);
        parent->addChild(popup, 10);
        return popup;
    }

    engine::Scene* m_scene = nullptr;
    int m_taps = 0;
};

} // namespace

TEST_F(PopLayerTest, ButtonWorksWithoutPopup) {
    tap(160, 200);
    EXPECT_EQ(m_taps, 1);
}

TEST_F(PopLayerTest, WithoutSelfDismissEveryTouchIsSwallowedUntilTheOwnerRemovesIt) {
    TouchShield* popup = addPopup(m_scene, false);
    EXPECT_STREQ(popup->className(), "TouchShield");
    EXPECT_EQ(popup->getContentSize(), director()->getWinSize());
    EXPECT_EQ(popup->getOpacity(), 0);
    for (int i = 0; i < 3; ++i)
        tap(160, 200);
    EXPECT_EQ(m_taps, 0);
    EXPECT_EQ(popup->getParent(), m_scene);
    popup->closeView(nullptr);
    frames(1);
    tap(160, 200);
    EXPECT_EQ(m_taps, 1);
}

TEST_F(PopLayerTest, SelfDismissingPopupGoesWithTheFirstTouchWhichIsSwallowed) {
    engine::Sprite* companion = engine::Sprite::create("stare1.png");
    m_scene->addChild(companion);
    TouchShield* popup = addPopup(m_scene, true);
    popup->setBackgroundSprite(companion);
    engine::RefPtr<TouchShield> watch(popup);
    tap(160, 200);
    EXPECT_EQ(m_taps, 0) << "the dismissing touch must not reach the button";
    EXPECT_EQ(watch->getParent(), nullptr);
    EXPECT_EQ(m_scene->getChildrenCount(), 1u) << "the companion sprite leaves with the layer";
    tap(160, 200);
    EXPECT_EQ(m_taps, 1);
}

TEST_F(PopLayerTest, PopupInsideAHiddenParentBlocksNothing) {
    engine::Layer* hidden = engine::Layer::create();
    hidden->setVisible(false);
    m_scene->addChild(hidden, 10);
    TouchShield* popup = addPopup(hidden, true);
    tap(160, 200);
    EXPECT_EQ(m_taps, 1);
    EXPECT_EQ(popup->getParent(), hidden);
}

namespace {

class ShakeJournal : public engine::Ref, public ShakeSpriteDelegate {
  public:
    int reports = 0;
    bool disarm = false;
    void shakeDetected(ShakeSprite* sprite) override {
        ++reports;
        if (disarm)
            sprite->setAccelerometerEnabled(false);
    }
};

class ShakeSpriteTest : public gametest::GameTest {
  protected:
    ShakeSprite* addShaker() {
        ShakeSprite* sprite = ShakeSprite::spriteWithFileName("niezi2.png");
        EXPECT_TRUE(sprite) << "niezi2.png missing";
        sprite->setDelegate(&m_journal);
        m_scene->addChild(sprite);
        return sprite;
    }
    static void sample(double x, double y, double z) {
        director()->handleAcceleration(engine::Acceleration{x, y, z, 0.0});
    }
    void SetUp() override {
        GameTest::SetUp();
        m_scene = engine::Scene::create();
        runScene(m_scene);
    }

    engine::Scene* m_scene = nullptr;
    ShakeJournal m_journal;
};

} // namespace

TEST_F(ShakeSpriteTest, ThresholdIsReachedAtExactlyOneAndAHalfG) {
    struct Case {
        double x, y, z;
        bool reports;
    } cases[] = {
        {0, -1, 0, false}, {1.49, 0, 0, false}, {1.5, 0, 0, true},
        {0, -1.5, 0, true}, {0, 0, 1.5, true},  {-2, 0, 0, true},
    };
    ShakeSprite* sprite = addShaker();
    EXPECT_TRUE(sprite->getAccelerometerStatu());
    for (const Case& c : cases) {
        m_journal.reports = 0;
        sample(c.x, c.y, c.z);
        frames(1);
        EXPECT_EQ(m_journal.reports > 0, c.reports) << c.x << ", " << c.y << ", " << c.z;
    }
}

TEST_F(ShakeSpriteTest, ReportsEveryFrameUntilDisarmedAndKeepsItsReadings) {
    ShakeSprite* sprite = addShaker();
    sample(2, 0, 0);
    frames(3);
    EXPECT_EQ(m_journal.reports, 3);

    m_journal.reports = 0;
    m_journal.disarm = true;
    frames(3);
    EXPECT_EQ(m_journal.reports, 1) << "the delegate disarms it in the callback";
    sample(0, -1, 0); // not stored while disarmed
    EXPECT_FLOAT_EQ(sprite->readingX(), 200.0f);

    // Re-armed, the old strong reading reports again on the very next frame.
    m_journal.disarm = false;
    sprite->setAccelerometerEnabled(true);
    frames(1);
    EXPECT_EQ(m_journal.reports, 2);
    sample(0, -1, 0);
    m_journal.reports = 0;
    frames(2);
    EXPECT_EQ(m_journal.reports, 0);
}

TEST_F(ShakeSpriteTest, OnlyASpriteInTheSceneReceivesSamples) {
    ShakeSprite* outside = ShakeSprite::spriteWithFileName("niezi2.png");
    ASSERT_TRUE(outside);
    outside->setDelegate(&m_journal);
    engine::RefPtr<ShakeSprite> keep(outside);
    sample(3, 0, 0);
    frames(2);
    EXPECT_EQ(m_journal.reports, 0);
    EXPECT_FLOAT_EQ(outside->readingX(), 0.0f);

    // In the scene it is the receiver; leaving gives the accelerometer up.
    m_scene->addChild(outside);
    EXPECT_EQ(director()->getAccelerometer()->getDelegate(), outside);
    outside->removeFromParent();
    EXPECT_EQ(director()->getAccelerometer()->getDelegate(), nullptr);
}

TEST_F(ShakeSpriteTest, DisarmingDoesNotTakeTheAccelerometerFromAnotherReceiver) {
    ShakeSprite* first = addShaker();
    ShakeSprite* second = addShaker();
    EXPECT_EQ(director()->getAccelerometer()->getDelegate(), second);
    first->setAccelerometerEnabled(false);
    EXPECT_EQ(director()->getAccelerometer()->getDelegate(), second);
    EXPECT_STREQ(first->className(), "ShakeSprite");
}
