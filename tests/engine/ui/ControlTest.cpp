// Control buttons and sliders: state machine, events, zoom, priorities against menus and pop-ups.

#include "../render/GLTestSupport.hpp"

#include "engine/nodes/Scale9Sprite.hpp"
#include "engine/nodes/Sprite.hpp"
#include "engine/render/TextureCache.hpp"
#include "engine/core/scene/Director.hpp"
#include "engine/core/scene/Scene.hpp"
#include "engine/ui/ControlButton.hpp"
#include "engine/ui/ControlSlider.hpp"
#include "engine/ui/Menu.hpp"
#include "engine/ui/MenuItemSprite.hpp"

#include <map>

using namespace engine;

namespace {

// Swallows every touch at the menus' priority, like a modal pop-up.
class Blocker : public Layer {
public:
    static Blocker* create() { return createAndInit<Blocker>(); }
    bool init() override {
        if (!Layer::init()) return false;
        setTouchMode(TouchMode::OneByOne);
        setTouchPriority(Menu::kMenuHandlerPriority);
        setTouchEnabled(true);
        return true;
    }
    // Returns true wherever the touch lands, so the layer claims touches across the whole window.
    // Neither its size nor its position matters.
    bool touchBegan(Touch*, Event*) override { return true; }
};

class ControlTest : public enginetest::GLTest {
protected:
    void SetUp() override {
        GLTest::SetUp();
        director()->setFrameSize(480, 800); // window 320 x 533.3 points
        // The zoom checks count frames, not time: they expect the scale to have arrived after ten
        // loops, which a wall clock could not promise on a slow or busy machine.
        director()->setFixedClock(true);
        // The picture sizes fix the numbers used below. At 30 x 20, a button centred at (100, 100)
        // covers x 85..115 and y 90..110. The two backgrounds have the same size, so swapping them
        // does not change the touch area.
        writePng("bg.png", 30, 20, [](int, int) { return Color4B(255, 255, 255, 255); });
        writePng("bg_hi.png", 30, 20, [](int, int) { return Color4B(255, 0, 0, 255); });
        writePng("thumb.png", 10, 10, [](int, int) { return Color4B(0, 0, 255, 255); });
        writePng("track.png", 100, 10, [](int, int) { return Color4B(9, 9, 9, 255); });
        scene = Scene::create();
        director()->runWithScene(scene);
        frames(1);
    }
    void TearDown() override {
        director()->end();
        // The director ends first and the cache is emptied while the GL fixture is still up, so
        // the base TearDown has to come last. Emptying the cache also keeps textures from carrying
        // over into the next test, which writes the same file names again.
        TextureCache::instance().removeAllTextures();
        GLTest::TearDown();
    }
    static Director* director() { return Director::getInstance(); }
    static void frames(int n) {
        for (int i = 0; i < n; ++i) director()->mainLoop();
    }
    // Phase 0 is down, 1 is move, 2 is lift and 3 is cancel; other values do nothing. The finger
    // id is always 0, so a gesture must finish with 2 or 3 before the next one starts.
    static void touch(int phase, float x, float y) {
        const int ids[] = {0};
        const Vec2 pts[] = {Vec2(x, y)};
        if (phase == 0) director()->handleTouchesBegin(ids, pts);
        if (phase == 1) director()->handleTouchesMove(ids, pts);
        if (phase == 2) director()->handleTouchesEnd(ids, pts);
        if (phase == 3) director()->handleTouchesCancel(ids, pts);
    }
    // A button centred at (100, 100) whose events are written into `log`.
    ControlButton* makeButton(std::vector<std::string>& log, int priority = 1) {
        ControlButton* b = ControlButton::create(Scale9Sprite::create("bg.png"));
        b->setBackgroundSpriteForState(Scale9Sprite::create("bg_hi.png"), ControlState::Highlighted);
        b->setPosition(Vec2(100, 100));
        b->setDefaultTouchPriority(priority);
        static const std::map<unsigned, const char*> names = {
            {kControlEventTouchDown, "down"},          {kControlEventTouchDragInside, "in"},
            {kControlEventTouchDragOutside, "out"},    {kControlEventTouchDragEnter, "enter"},
            {kControlEventTouchDragExit, "exit"},      {kControlEventTouchUpInside, "upIn"},
            {kControlEventTouchUpOutside, "upOut"},    {kControlEventTouchCancel, "cancel"}};
        // The handler keeps a reference to `log`, so the vector must outlive every event the
        // button sends. `names.at` throws on an event that is not in the table, so an unexpected
        // event cannot go unnoticed.
        b->addHandlerForControlEvents([&log](Control*, ControlEvent e) { log.push_back(names.at(e)); }, 0xFF);
        return b;
    }

    Scene* scene = nullptr;
};

} // namespace

TEST_F(ControlTest, ButtonEventsFollowTheFinger) {
    struct Case {
        std::vector<std::tuple<int, float, float>> steps;
        std::vector<std::string> events;
    };
    // In the second case, x 105 is still inside ("in"), the move to 200 leaves the button
    // ("exit"), the move to 210 stays outside ("out"), and the return gives "enter". The lift then
    // comes at (200, 200) with no move before it, so "upOut" follows without a second "exit".
    const std::vector<Case> cases = {
        {{{0, 100, 100}, {2, 101, 101}}, {"down", "upIn"}},
        {{{0, 100, 100}, {1, 105, 100}, {1, 200, 200}, {1, 210, 200}, {1, 100, 100}, {2, 200, 200}},
         {"down", "in", "exit", "out", "enter", "upOut"}},
        {{{0, 100, 100}, {3, 100, 100}}, {"down", "cancel"}},
        {{{0, 150, 100}, {2, 100, 100}}, {}}, // went down outside: not claimed
        {{{0, 115, 110}, {2, 115, 110}}, {"down", "upIn"}}, // the corner counts
    };
    for (const Case& c : cases) {
        std::vector<std::string> log;
        ControlButton* b = makeButton(log);
        scene->addChild(b);
        for (auto [phase, x, y] : c.steps) touch(phase, x, y);
        EXPECT_EQ(log, c.events);
        EXPECT_FALSE(b->isPushed());
        EXPECT_EQ(b->getState(), ControlState::Normal);
        // Each case builds its own button at the same spot. The old one must leave the scene
        // before the next touch-down, and before the `log` its handler refers to goes out of
        // scope.
        b->removeFromParent();
        frames(1);
    }
}

TEST_F(ControlTest, PressedButtonShowsItsHighlightedBackgroundAndZooms) {
    std::vector<std::string> log;
    ControlButton* b = makeButton(log);
    scene->addChild(b);
    Scale9Sprite* normal = b->getBackgroundSpriteForState(ControlState::Normal);
    Scale9Sprite* pressed = b->getBackgroundSpriteForState(ControlState::Highlighted);
    touch(0, 100, 100);
    EXPECT_EQ(b->getBackgroundSprite(), pressed);
    EXPECT_TRUE(pressed->isVisible());
    EXPECT_FALSE(normal->isVisible());
    frames(10);
    EXPECT_FLOAT_EQ(b->getScale(), 1.1f);
    touch(2, 100, 100);
    frames(10);
    EXPECT_FLOAT_EQ(b->getScale(), 1.0f);
    EXPECT_EQ(b->getBackgroundSprite(), normal);

    // Ten frames were enough to reach 1.1 above, so a scale still at 1.0 after the same wait shows
    // that no zoom was started.
    b->setZoomOnTouchDown(false);
    touch(0, 100, 100);
    frames(10);
    EXPECT_FLOAT_EQ(b->getScale(), 1.0f);
    touch(2, 100, 100);
}

TEST_F(ControlTest, PreferredSizeStretchesEveryBackground) {
    std::vector<std::string> log;
    ControlButton* b = makeButton(log);
    EXPECT_EQ(b->getContentSize(), Size(30, 20)); // the normal picture's own size
    b->setPreferredSize(Size(60, 40));
    EXPECT_EQ(b->getContentSize(), Size(60, 40));
    EXPECT_EQ(b->getBackgroundSpriteForState(ControlState::Highlighted)->getPreferredSize(), Size(60, 40));
    // This is the centre of the 60 x 40 button, half of each side. It only happens to match the 30
    // x 20 size of the original picture.
    EXPECT_EQ(b->getBackgroundSprite()->getPosition(), Vec2(30, 20));
}

TEST_F(ControlTest, DisabledOrHiddenButtonsTakeNoTouchAndKeepTheirLook) {
    std::vector<std::string> log;
    ControlButton* b = makeButton(log);
    Node* parent = Node::create();
    parent->addChild(b);
    scene->addChild(parent);
    b->setEnabled(false);
    EXPECT_EQ(b->getState(), ControlState::Disabled);
    touch(0, 100, 100);
    touch(2, 100, 100);
    b->setEnabled(true);
    // The button is enabled again first, so only the hidden parent can stop the second tap. The
    // button's own visible flag is left alone.
    parent->setVisible(false);
    touch(0, 100, 100);
    touch(2, 100, 100);
    EXPECT_TRUE(log.empty());

    // Disabled by its own touch-down: the lift keeps the disabled look.
    parent->setVisible(true);
    // This handler runs in the middle of the gesture, so the lift reaches a button that is already
    // disabled. Going back to Normal on release would undo the caller's setEnabled(false).
    b->addHandlerForControlEvents([](Control* c, ControlEvent) { c->setEnabled(false); }, kControlEventTouchDown);
    touch(0, 100, 100);
    touch(2, 100, 100);
    EXPECT_EQ(b->getState(), ControlState::Disabled);
}

TEST_F(ControlTest, APopUpAboveMenusBlocksThemAndDefaultControlsButNotControlsAddedInsideIt) {
    std::vector<std::string> below, inside;
    int menuChosen = 0;
    Node* box = Node::create();
    box->setContentSize(Size(40, 40));
    auto* item = MenuItemSprite::create(box, nullptr, nullptr, nullptr);
    item->setCallback([&](Ref*) { ++menuChosen; });
    item->setPosition(Vec2(200, 300));
    Menu* menu = Menu::create({item});
    // With the menu at the origin, the item's position is also its scene position, so the tap at
    // (200, 300) lands on its centre.
    menu->setPosition(Vec2(0, 0));
    scene->addChild(menu);
    scene->addChild(makeButton(below)); // default priority 1 at (100, 100)
    frames(1);

    // The pop-up has the same priority number as the menus, so the number alone does not put it
    // ahead; the test expects the layer added later to be asked first.
    Blocker* popUp = Blocker::create();
    scene->addChild(popUp);
    // At the default priority 1 this button would be blocked like the one below. It shares the
    // pop-up's number and must be asked before its parent, which would otherwise claim the touch.
    ControlButton* own = makeButton(inside, Menu::kMenuHandlerPriority);
    own->setPosition(Vec2(250, 100));
    popUp->addChild(own);
    for (Vec2 p : {Vec2(200, 300), Vec2(100, 100), Vec2(250, 100)}) {
        touch(0, p.x, p.y);
        touch(2, p.x, p.y);
    }
    EXPECT_EQ(menuChosen, 0);
    EXPECT_TRUE(below.empty());
    EXPECT_EQ(inside, (std::vector<std::string>{"down", "upIn"}));
}

TEST_F(ControlTest, SliderClampsAndReportsEveryValueSetFromCodeOrTouch) {
    ControlSlider* s = ControlSlider::create("track.png", "track.png", "thumb.png");
    ASSERT_TRUE(s);
    std::vector<float> reported;
    s->addHandlerForControlEvents(
        [&](Control* c, ControlEvent) { reported.push_back(static_cast<ControlSlider*>(c)->getValue()); },
        kControlEventValueChanged);
    s->setPosition(Vec2(160, 200)); // spans x 110..210
    scene->addChild(s);
    // Setting the same value twice reports twice, so handlers must cope with repeats. Values are
    // clamped before they are reported: 7 arrives as 1 and -1 as 0.
    s->setValue(0.5f);
    s->setValue(0.5f);
    s->setValue(7.0f);
    s->setValue(-1.0f);
    EXPECT_EQ(reported, (std::vector<float>{0.5f, 0.5f, 1.0f, 0.0f}));
    EXPECT_FLOAT_EQ(s->getThumbSprite()->getPositionX(), 0.0f);

    reported.clear();
    // The thumb rests at the left end, so this touch lands on the bare track and still sets the
    // value: (135 - 110) / 100 = 0.25. The lift at 185 has no move before it, yet reports 0.75 as
    // well.
    touch(0, 135, 200);
    touch(1, 300, 200); // beyond the end: clamped
    touch(2, 185, 200);
    EXPECT_EQ(reported, (std::vector<float>{0.25f, 1.0f, 0.75f}));
    EXPECT_FLOAT_EQ(s->getThumbSprite()->getPositionX(), 75.0f);
    EXPECT_FLOAT_EQ(s->getProgressSprite()->getContentSize().width, 75.0f);
}

TEST_F(ControlTest, ButtonsAndMenuItemsSkipATargetThatIsGone) {
    struct Target : Ref {
        int calls = 0;
        void pressed(Ref*, ControlEvent) { ++calls; }
        void chosen(Ref*) { ++calls; }
    };
    std::vector<std::string> log;
    ControlButton* button = makeButton(log);
    // The test holds the only reference, since neither the button nor the item may keep the target
    // alive. That is what lets the release below really destroy it.
    auto* target = new Target();
    button->addTargetWithActionForControlEvents(target, &Target::pressed,
                                                kControlEventTouchUpInside);
    MenuItemSprite* item = MenuItemSprite::create(Node::create(), nullptr, target, &Target::chosen);
    scene->addChild(button);
    scene->addChild(Menu::create({item}));
    button->sendActionsForControlEvents(kControlEventTouchUpInside);
    item->activate();
    EXPECT_EQ(target->calls, 2);
    // The target goes first (a sibling layer, a scene that was replaced):
    // the button's other handlers still run, nothing calls into freed memory.
    target->release();
    // `target->calls` can no longer be read, so the proof is the second "upIn" in the log and the
    // fact that both calls return normally.
    button->sendActionsForControlEvents(kControlEventTouchUpInside);
    item->activate();
    EXPECT_EQ(log, (std::vector<std::string>{"upIn", "upIn"}));
}
