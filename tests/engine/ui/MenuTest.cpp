// Menu touch rules: claim, swallow, choose on lift over the same item, hidden and disabled items.

#include "../core/CoreFixture.hpp"

#include "engine/core/input/TargetedTouchDelegate.hpp"
#include "engine/ui/Menu.hpp"
#include "engine/ui/MenuItemSprite.hpp"

using namespace engine;

namespace {

Node* box(float w, float h) {
    Node* n = Node::create();
    n->setContentSize(Size(w, h));
    return n;
}

// Counts its own activations through a member callback.
class Counter : public Ref {
public:
    std::vector<int> chosen;
    void choose(Ref* sender) { chosen.push_back(static_cast<Node*>(sender)->getTag()); }
};

// A lower-priority handler that records whether it saw the touch.
class Behind : public Ref, public TargetedTouchDelegate {
public:
    int began = 0;
    bool touchBegan(Touch*, Event*) override {
        ++began;
        return true;
    }
};

class MenuTest : public coretest::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        counter = new Counter();
        scene = Scene::create();
        menu = Menu::create();
        menu->setPosition(Vec2(0, 0));
        a = addItem(1, Vec2(50, 50));
        b = addItem(2, Vec2(150, 50));
        scene->addChild(menu);
        runScene(scene);
    }
    void TearDown() override {
        counter->release();
        CoreTest::TearDown();
    }
    MenuItemSprite* addItem(int tag, Vec2 centre) {
        auto* item = MenuItemSprite::create(box(40, 40), box(40, 40), counter, &Counter::choose);
        item->setTag(tag);
        item->setPosition(centre);
        menu->addChild(item);
        return item;
    }

    Counter* counter = nullptr;
    Scene* scene = nullptr;
    Menu* menu = nullptr;
    MenuItemSprite* a = nullptr;
    MenuItemSprite* b = nullptr;
};

} // namespace

TEST_F(MenuTest, ChoosesOnLiftOverTheItemTheTouchWentDownOn) {
    int pressed = 0;
    a->setPressedCallback([&pressed, this](MenuItem* item) { pressed += item == a ? 1 : 100; });
    tap(0, 50, 50, 0);
    EXPECT_EQ(pressed, 1) << "the press is told before the lift chooses";
    EXPECT_TRUE(a->isSelected());
    tap(0, 60, 60, 2);
    EXPECT_EQ(counter->chosen, std::vector<int>{1});
    EXPECT_FALSE(a->isSelected());

    // Down on a, slide onto b, lift there: nothing is chosen.
    tap(0, 50, 50, 0);
    tap(0, 150, 50, 1);
    EXPECT_FALSE(a->isSelected());
    EXPECT_FALSE(b->isSelected());
    tap(0, 150, 50, 2);
    EXPECT_EQ(counter->chosen, std::vector<int>{1});

    // Leaving and coming back restores the pressed look and still chooses.
    tap(0, 50, 50, 0);
    tap(0, 100, 100, 1);
    tap(0, 51, 51, 1);
    EXPECT_TRUE(a->isSelected());
    tap(0, 51, 51, 2);
    EXPECT_EQ(counter->chosen, (std::vector<int>{1, 1}));
    EXPECT_EQ(pressed, 4) << "once per press, and again when the finger comes back";
}

TEST_F(MenuTest, EdgesOfAnItemCountAndCancelChoosesNothing) {
    tap(0, 70, 70, 0); // the item's top-right corner
    tap(0, 70, 70, 3);
    EXPECT_TRUE(counter->chosen.empty());
    EXPECT_FALSE(a->isSelected());
    EXPECT_EQ(menu->getSelectedItem(), nullptr);
}

TEST_F(MenuTest, SwallowsClaimedTouchesButLetsMissesThrough) {
    Behind behind;
    director()->getTouchDispatcher()->addTargetedDelegate(&behind, 0, true);
    tap(0, 50, 50, 0);
    tap(0, 50, 50, 2);
    EXPECT_EQ(behind.began, 0);
    tap(0, 300, 300, 0); // no item there
    tap(0, 300, 300, 2);
    EXPECT_EQ(behind.began, 1);
    director()->getTouchDispatcher()->removeDelegate(&behind);
}

TEST_F(MenuTest, HiddenOrDisabledItemsAndHiddenAncestorsTakeNoTouch) {
    Behind behind;
    director()->getTouchDispatcher()->addTargetedDelegate(&behind, 0, true);
    const std::vector<std::function<void()>> hide = {
        [&] { a->setEnabled(false); },
        [&] { a->setVisible(false); },
        [&] { menu->setVisible(false); },
        [&] { menu->setEnabled(false); },
    };
    for (const auto& step : hide) {
        step();
        tap(0, 50, 50, 0);
        tap(0, 50, 50, 2);
        a->setEnabled(true);
        a->setVisible(true);
        menu->setVisible(true);
        menu->setEnabled(true);
    }
    EXPECT_TRUE(counter->chosen.empty());
    EXPECT_EQ(behind.began, 4);
    director()->getTouchDispatcher()->removeDelegate(&behind);
}

TEST_F(MenuTest, NormalPictureCanBeSwappedAndDisabledPictureShows) {
    RefPtr<Node> first(a->getNormalImage()); // kept to see that it left the item
    Node* replacement = box(60, 30);
    a->setNormalImage(replacement);
    EXPECT_EQ(a->getNormalImage(), replacement);
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(a->getContentSize(), Size(60, 30));
    EXPECT_TRUE(replacement->isVisible());
    tap(0, 50, 50, 0);
    EXPECT_FALSE(replacement->isVisible()); // the pressed picture shows instead
    EXPECT_TRUE(a->getSelectedImage()->isVisible());
    tap(0, 50, 50, 2);
    EXPECT_TRUE(replacement->isVisible());
}

TEST_F(MenuTest, ACallbackMayRemoveItsOwnMenu) {
    a->setCallback([this](Ref*) { menu->removeFromParentAndCleanup(true); });
    tap(0, 50, 50, 0);
    tap(0, 50, 50, 2);
    frames(1);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    tap(0, 150, 50, 0); // the removed menu no longer listens
    tap(0, 150, 50, 2);
    EXPECT_TRUE(counter->chosen.empty());
}

TEST_F(MenuTest, TwoButtonsLiftedTogetherOnlyTheFirstActsWhenItLeavesTheScene) {
    // A second menu, as a scene with its buttons in two corners has.
    Menu* other = Menu::create();
    other->setPosition(Vec2(0, 0));
    auto* c = MenuItemSprite::create(box(40, 40), box(40, 40), counter, &Counter::choose);
    c->setTag(3);
    c->setPosition(Vec2(50, 250));
    other->addChild(c);
    scene->addChild(other);
    frames(1);
    a->setCallback([this](Ref* sender) {
        counter->choose(sender);
        director()->replaceScene(Scene::create());
    });
    const int ids[] = {0, 1};
    const Vec2 points[] = {Vec2(50, 50), Vec2(50, 250)};
    director()->handleTouchesBegin(ids, points);
    ASSERT_TRUE(a->isSelected());
    ASSERT_TRUE(c->isSelected());
    // Both fingers lift in one report: the first item asks for a new scene,
    // so the second lets go without being chosen.
    director()->handleTouchesEnd(ids, points);
    EXPECT_EQ(counter->chosen, std::vector<int>{1});
    EXPECT_FALSE(c->isSelected());
    EXPECT_EQ(other->getSelectedItem(), nullptr);
}
