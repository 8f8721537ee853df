// Inside view set-up and saved content: frames per patient, layers and layout, fresh content, re-use across visits, placement.

#include "InsideSceneSupport.hpp"

#include "engine/core/actions/Actions.hpp"
#include "game/scenes/inside/InsideNodes.hpp"
#include "game/toolkit/BackgroundLayer.hpp"

#include <set>

using engine::Rect;
using engine::Vec2;
using gametest::InsideSceneTest;

namespace {

// Centre of the rings on which items are placed, in the content node's coordinates.
const Vec2 kCentre(160.0f, 250.0f);

// Turns a node's rotation, which runs opposite to the ring angle, into an angle from 0 to 360.
// Rotation -30 gives 750 and so 30, and rotation 90 gives 630 and so 270. Adding 720 first keeps
// the remainder positive for rotations up to 720.
float ringAngle(float rotation) { return std::fmod(-rotation + 720.0f, 360.0f); }

/// The placement's test rectangle of an item at its angle (the view's pi).
Rect ringTestRect(const engine::Sprite* item, float degrees) {
    // The width is scaled by |cos| and the height by |sin| of the ring angle, so a 40 x 20 item at
    // 60 degrees is tested as about 20 x 17.3 round its position. This has to match the rectangle
    // used for placement, or the overlap test would judge a different shape.
    const float a = inside::radians(degrees);
    const float c = std::fabs(std::cos(a)), s = std::fabs(std::sin(a));
    const engine::Size size = item->getContentSize();
    const Vec2 p = item->getPosition();
    return Rect(p.x - 0.5f * size.width * c, p.y - 0.5f * size.height * s, size.width * c, size.height * s);
}

} // namespace

TEST_F(InsideSceneTest, EachPatientSeesTheirOwnFrameBehindTheLayers) {
    const struct {
        int patient;
        const char* frame;
    } cases[] = {{1, "xwj.png"}, {2, "xwj.png"}, {3, "xwj.png"}, {4, "xwj.png"}, {5, "xwj2.png"}, {6, "xwj1.png"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.patient);
        InsideScene* scene = open(c.patient);
        // Each patient needs content of their own, and the saved view would otherwise be carried
        // into the next case.
        GameSharedService::getGameInstance()->clearInsideView();
        EXPECT_STREQ(InsideScene::framePicture(c.patient), c.frame);
        // Siblings are listed from back to front. The scene is itself one of the layers, above the
        // tools and below the top layer.
        const auto& layers = director()->getRunningScene()->getChildren();
        ASSERT_EQ(layers.size(), 5u);
        // Must stop the test on a mismatch, because the next line casts without checking.
        ASSERT_STREQ(layers[0]->className(), "BackgroundLayer");
        EXPECT_EQ(static_cast<BackgroundLayer*>(layers[0])->getBackgroundSprite()->getPictureName(), c.frame);
        EXPECT_EQ(layers[1], scene->contentLayer());
        EXPECT_EQ(layers[2], scene->toolLayer());
        EXPECT_EQ(layers[3], scene);
        EXPECT_EQ(layers[4], scene->topLayer());
        EXPECT_EQ(layers[4]->getZOrder(), 4);
    }
}

TEST_F(InsideSceneTest, LensMasksJoystickAndBackButtonSitWhereTheLayoutSays) {
    InsideScene* scene = open(1);
    // 320 x 533.3 window: three layers on the bottom edge, the top layer hanging from the top.
    EXPECT_EQ(scene->getPosition(), Vec2(0, 0));
    EXPECT_EQ(scene->contentLayer()->getPosition(), Vec2(0, 0));
    EXPECT_EQ(scene->toolLayer()->getPosition(), Vec2(0, 0));
    // 533.3 - 480 leaves the top layer about 53.3 points up, so places counted from the top of a
    // 480-point layout keep their distance from the window's top edge.
    EXPECT_NEAR(scene->topLayer()->getPositionY(), kWindowHeight - 480.0f, 1e-3);

    EXPECT_EQ(scene->view().lens()->getPictureName(), "jingtou2.png");
    EXPECT_EQ(scene->view().lens()->getParent(), scene);
    EXPECT_EQ(scene->view().lens()->getZOrder(), 5);
    EXPECT_EQ(scene->view().lens()->getPosition(), Vec2(160, 240));
    // There are two masks at the same place: a faint copy in the scene's own layer and a full one
    // in the tool layer beneath it.
    EXPECT_EQ(scene->view().viewMaskCopy()->getParent(), scene);
    EXPECT_EQ(scene->view().viewMaskCopy()->getOpacity(), 75);
    EXPECT_EQ(scene->view().viewMask()->getParent(), scene->toolLayer());
    EXPECT_EQ(scene->view().viewMask()->getOpacity(), 255);
    EXPECT_EQ(worldAnchor(scene->view().viewMask()), worldAnchor(scene->view().lens()));

    engine::Sprite* base = scene->view().joystickBase();
    EXPECT_EQ(base->getPictureName(), "anjian2.png");
    EXPECT_EQ(base->getParent(), scene->topLayer());
    EXPECT_EQ(base->getZOrder(), 6);
    const engine::Size b = base->getContentSize();
    // The right edge touches x = 320 and the top edge y = 430, both in the top layer's
    // coordinates.
    EXPECT_EQ(base->getPosition(), Vec2(320 - b.width / 2, 430 - b.height / 2));
    TouchableSprite* knob = scene->view().joystickKnob();
    EXPECT_EQ(knob->getPictureName(), "anjian1.png");
    EXPECT_EQ(knob->getParent(), base);
    EXPECT_EQ(knob->getZOrder(), 5);
    EXPECT_EQ(knob->getPosition(), Vec2(b.width / 2, b.height / 2));
    EXPECT_EQ(knob->getDelegate(), scene);
    // Kept in window coordinates, unlike the knob's own position, which is relative to the base.
    EXPECT_EQ(scene->view().lastKnobPosition(), worldAnchor(knob));
    // The knob's centre may travel until its rim is 2.5 points inside the base's rim. With a base
    // 100 wide and a knob 40 wide that is 50 - 20 - 2.5 = 27.5.
    EXPECT_FLOAT_EQ(scene->view().knobRadius(), b.width / 2 - knob->getContentSize().width / 2 - 2.5f);

    engine::MenuItemImage* back = scene->backButton();
    // Flush with the left edge and level with the joystick, whatever the size of the button
    // picture.
    EXPECT_EQ(back->getPosition(), Vec2(back->getContentSize().width / 2, base->getPositionY()));
    EXPECT_EQ(back->getParent()->getZOrder(), 6);
}

// A window taller than a phone's shows the phone's view in its middle: the
// lens, its masks, the content and the tool layer rise by half the extra
// height; the tools rest on the bottom edge, the joystick and the back
// button hang from the top, none of them over a target, and the lifted lamp
// and tube still reach the highest bug and foreign body.
TEST_F(InsideSceneTest, OnATallWindowTheViewStandsInTheMiddleAndTheControlsKeepToTheirEdges) {
    // The lift is half the height beyond 533.33 at a width of 320. 1080 x 1920 gives a height of
    // 568.89 and so 17.78, and 1080 x 2400 gives 711.11 and so 88.89. At 1080 x 2700 the extra
    // height no longer counts, so the lift stays at 88.89, while 768 x 1024 is shorter than the
    // phone and gets none.
    const struct {
        int width, height;
        float lift; ///< points the view box rises
    } cases[] = {{480, 800, 0.0f},       {768, 1024, 0.0f},      {1080, 1920, 17.78f},
                 {1080, 2400, 88.89f},   {1080, 2700, 88.89f}}; // the last one laid out as 9:20
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        // The surface has to change before the scene is built, because the positions checked below
        // come from a scene laid out for the new size.
        useSurface(c.width, c.height);
        InsideScene* scene = openAgain();
        const engine::Size win = director()->getWinSize();
        // The factor that fits the 320 x 480 layout into the window. It is 1 where the window is
        // 320 wide and at least 480 high.
        const float s = std::min(win.width / 320.0f, win.height / 480.0f);
        for (const engine::Node* layer : {static_cast<engine::Node*>(scene), static_cast<engine::Node*>(scene->contentLayer()),
                                          static_cast<engine::Node*>(scene->toolLayer())})
            EXPECT_NEAR(layer->getPositionY(), c.lift, 0.01f);
        EXPECT_NEAR(worldAnchor(scene->view().lens()).y, c.lift + s * 240.0f, 0.01f);
        EXPECT_EQ(worldAnchor(scene->view().viewMask()), worldAnchor(scene->view().lens()));
        EXPECT_NEAR(scene->topLayer()->getPositionY(), win.height - s * 480.0f, 0.01f) << "hanging from the top";
        TouchableSprite* lamp = scene->tools().tool(InsideScene::kLamp);
        EXPECT_NEAR(worldAnchor(lamp).y, s * 0.45f * 240.0f, 0.01f) << "the tray stays on the bottom edge";

        // Two opposite corners are enough here as long as the parents only move and scale their
        // children.
        const auto worldBox = [](const engine::Node* node) {
            const Rect box = node->boundingBox();
            const Vec2 low = node->getParent()->convertToWorldSpace(Vec2(box.minX(), box.minY()));
            const Vec2 high = node->getParent()->convertToWorldSpace(Vec2(box.maxX(), box.maxY()));
            return Rect(low.x, low.y, high.x - low.x, high.y - low.y);
        };
        const Rect controls[] = {worldBox(scene->view().joystickBase()), worldBox(scene->backButton())};
        float highestBody = 0.0f;
        for (engine::Node* item : scene->content().node()->getChildren()) {
            for (const Rect& control : controls)
                EXPECT_FALSE(control.intersectsRect(worldBox(item))) << "a control covers a target";
            // Only items tagged below the first bug tag set the height that the tube has to reach.
            if (item->getTag() < InsideScene::kBugTag)
                highestBody = std::max(highestBody, worldAnchor(item).y);
        }

        // Lifted as far as they go: the lamp's burning spot and the top of the tube's band.
        lamp->setPosition(Vec2(160, 2000));
        // Setting a position directly skips the movement limits. The drag callback applies them
        // and pulls the lamp back from y = 2000 to its highest allowed place.
        scene->didMoveSprite(lamp);
        // Bugs circle at radii below 110, so this point lies above the highest place that one can
        // reach.
        const float highestBug = scene->contentLayer()->convertToWorldSpace(kCentre + Vec2(0, 110)).y;
        EXPECT_GE(lamp->convertToWorldSpace(burnSpot()).y, highestBug);
        TouchableSprite* tube = scene->tools().tool(InsideScene::kSuction);
        tube->setPosition(Vec2(100, 2000));
        scene->didMoveSprite(tube);
        EXPECT_GE(worldAnchor(tube).y + s * 20.0f, highestBody);
    }
}

// The shared state holds the content node from the first visit on, which lets the content outlive
// its scene. Each of the three kinds has its own run of tags and its own list.
TEST_F(InsideSceneTest, AFirstVisitFillsNewContentAndHandsItToTheSharedState) {
    InsideScene* scene = open(2, 11);
    engine::Node* content = scene->content().node();
    EXPECT_EQ(GameSharedService::getGameInstance()->m_insideViewNode.get(), content);
    EXPECT_EQ(content->getParent(), scene->contentLayer());
    EXPECT_EQ(content->getZOrder(), 2);
    EXPECT_EQ(content->getPosition(), Vec2(0, 0));
    // Five foreign bodies, four bugs and four scars.
    EXPECT_EQ(content->getChildrenCount(), 13u);
    EXPECT_EQ(countTags(InsideScene::kForeignBodyTag, 5), 5);
    EXPECT_EQ(countTags(InsideScene::kBugTag, 4), 4);
    EXPECT_EQ(countTags(InsideScene::kScarTag, 4), 4);
    EXPECT_EQ(scene->content().foreignBodyList().size(), 5u);
    EXPECT_EQ(scene->bugs().bugList().size(), 4u);
    EXPECT_EQ(scene->content().scarList().size(), 4u);
    // These lists hold items whose removal is under way, so new content must start with none.
    EXPECT_TRUE(scene->bugs().dyingList().empty() && scene->content().suckedList().empty() && scene->content().treatedList().empty());

    const std::set<std::string> bodies = {"zdx_1.png", "zdx_2.png", "zdx_3.png", "zdx_4.png",
                                          "zdx_5.png", "zdx_6.png", "zdx_7.png"};
    for (int i = 0; i < 5; ++i) {
        auto* body = dynamic_cast<engine::Sprite*>(content->getChildByTag(InsideScene::kForeignBodyTag + i));
        ASSERT_TRUE(body);
        EXPECT_EQ(body->getZOrder(), 2);
        EXPECT_TRUE(bodies.count(body->getPictureName())) << body->getPictureName();
        EXPECT_EQ(scene->content().foreignBodyList()[i].get(), body) << "listed in tag order";
        const float d = distance(body->getPosition(), kCentre);
        // Foreign bodies may lie nearly anywhere, at radii from 2 up to 119, while the scars below
        // keep to the outer band from 85 to 119. The extra hundredth allows for rounding.
        EXPECT_GE(d, 1.99f);
        EXPECT_LT(d, 119.01f);
    }
    for (int i = 0; i < 4; ++i) {
        auto* scar = dynamic_cast<StatefulSprite*>(content->getChildByTag(InsideScene::kScarTag + i));
        ASSERT_TRUE(scar);
        EXPECT_EQ(scar->getZOrder(), 1);
        EXPECT_EQ(scar->state(), ScarState::kUntreated);
        EXPECT_TRUE(scar->getPictureName() == "bh1.png" || scar->getPictureName() == "bh2.png");
        const Vec2 p = scar->getPosition();
        const float d = distance(p, kCentre);
        EXPECT_GE(d, 84.99f);
        EXPECT_LT(d, 119.01f);
        // Turned along its radius (the view's pi is 3.14, so allow a fraction of a degree).
        float along = std::atan2(p.y - kCentre.y, p.x - kCentre.x) * 180.0f / 3.14f;
        // atan2 gives -180 to 180, and this shifts it into the range of ringAngle, so -90 becomes
        // 270.
        along = std::fmod(along + 360.0f, 360.0f);
        const float diff = std::fabs(along - ringAngle(scar->getRotation()));
        // Takes the shorter way round, so 359.9 and 0.1 count as 0.2 apart.
        EXPECT_LT(std::min(diff, 360.0f - diff), 0.5f);
    }
    EXPECT_STREQ(content->getChildByTag(InsideScene::kBugTag)->className(), "BugSprite");
}

TEST_F(InsideSceneTest, NoPlacedItemTouchesTheOnesPlacedBeforeIt) {
    for (long seed : {1L, 2L, 3L, 4L}) {
        SCOPED_TRACE(seed);
        InsideScene* scene = open(1, seed);
        // Without this the next seed would reuse the saved content and test the same placement
        // again.
        GameSharedService::getGameInstance()->clearInsideView();
        // Scars are compared only with scars and foreign bodies only with foreign bodies, so an
        // item of one kind may lie over one of the other.
        for (const InsideScene::SpriteList* list : {&scene->content().scarList(), &scene->content().foreignBodyList()}) {
            for (std::size_t j = 1; j < list->size(); ++j) {
                // Each item is tested only against those before it in the list, which is the order
                // of placement. Later ones were not there yet when its spot was chosen.
                const InsideScene::SpriteList before(list->begin(), list->begin() + long(j));
                engine::Sprite* item = (*list)[j].get();
                // Scars carry their angle in their rotation; foreign bodies are recomputed from their place.
                const Vec2 p = item->getPosition();
                const float degrees = list == &scene->content().scarList()
                                          ? ringAngle(item->getRotation())
                                          : std::atan2(p.y - kCentre.y, p.x - kCentre.x) * 180.0f / 3.14f;
                EXPECT_FALSE(InsideScene::overlapsAny(before, ringTestRect(item, degrees))) << j;
            }
        }
    }
}

TEST_F(InsideSceneTest, LaterVisitsReuseTheSavedNodeAndRestartItsBugs) {
    InsideScene* first = open(4, 5);
    // The raw pointer remains valid after the scene has gone because the shared state keeps its
    // own reference to the node.
    engine::Node* content = first->content().node();
    // Positions are copied out now, since the first scene and its lists no longer exist after the
    // back button.
    std::vector<Vec2> bodies;
    for (const auto& body : first->content().foreignBodyList())
        bodies.push_back(body->getPosition());
    tapBack();
    EXPECT_EQ(countStarting(m_audio, "playEffect sub_button.wav"), 1);
    EXPECT_STREQ(director()->getRunningScene()->className(), "Scene") << "no transition";
    auto* ear = dynamic_cast<EarScene*>(running("EarScene"));
    ASSERT_TRUE(ear);
    EXPECT_EQ(ear->endoscope()->getPosition(), ear->homePositions()[0]) << "a fresh ear scene";
    EXPECT_FALSE(ear->targetMarker()->isVisible());
    EXPECT_TRUE(ear->nextArrow()->isVisible());
    EXPECT_EQ(content->getParent(), nullptr) << "the old scene is gone; the shared state keeps the node";

    director()->replaceScene(InsideScene::scene());
    frames(1);
    InsideScene* second = current();
    EXPECT_EQ(second->content().node(), content);
    EXPECT_EQ(content->getParent(), second->contentLayer());
    EXPECT_EQ(content->getChildrenCount(), 13u);
    ASSERT_EQ(second->content().foreignBodyList().size(), 5u);
    // Foreign bodies must come back exactly where they were. Bugs are left out of this check
    // because they jump to a new radius on every return.
    for (std::size_t i = 0; i < bodies.size(); ++i)
        EXPECT_EQ(second->content().foreignBodyList()[i]->getPosition(), bodies[i]);
    EXPECT_EQ(second->bugs().bugList().size(), 4u);
    EXPECT_EQ(second->content().scarList().size(), 4u);
    for (const auto& bug : second->bugs().bugList())
        EXPECT_EQ(bug->numberOfRunningActions(), 2u) << "crawling and circling again";
}

// Puts one item of each kind into its removal animation and leaves before any has ended. Such
// items are still children of the saved node, so leaving and returning must finish their removal,
// or they would appear again untouched.
TEST_F(InsideSceneTest, LeavingWhileItemsAreBeingRemovedRemovesThemForGood) {
    InsideScene* scene = open(3, 8);
    // The suction tube's mouth 10 points left of the lowest foreign body.
    const auto lowest = [](const InsideScene::SpriteList& list) {
        return std::min_element(list.begin(), list.end(), [](const auto& a, const auto& b) {
                   return a->getPositionY() < b->getPositionY();
               })->get();
    };
    engine::Sprite* body = lowest(scene->content().foreignBodyList());
    // Tags are noted while the items exist, because after the revisit the pointers may no longer
    // be used.
    const int bodyTag = body->getTag();
    TouchableSprite* tube = scene->tools().tool(InsideScene::kSuction);
    // Each tool gets its own finger, 0 to 2, so all three can be held at the same time.
    grab(tube, 0);
    moveAnchorTo(tube, worldOf(body) - Vec2(10, 0), 0);
    // The body enters the list with the move itself. If the tool had missed, the later check for
    // its absence would test nothing.
    ASSERT_EQ(scene->content().suckedList().size(), 1u);
    // The ointment on a scar.
    engine::Sprite* scar = scene->content().scarList()[0].get();
    const int scarTag = scar->getTag();
    TouchableSprite* ointment = scene->tools().tool(InsideScene::kOintment);
    grab(ointment, 1);
    moveAnchorTo(ointment, worldOf(scar), 1);
    ASSERT_EQ(scene->content().treatedList().size(), 1u);
    // The lamp's beam on the lowest bug.
    engine::Sprite* bug = lowest(scene->bugs().bugList());
    const int bugTag = bug->getTag();
    TouchableSprite* lamp = scene->tools().tool(InsideScene::kLamp);
    grab(lamp, 2);
    moveLocalTo(lamp, burnSpot(), worldOf(bug), 2);
    ASSERT_EQ(scene->bugs().dyingList().size(), 1u);
    release(0);
    release(1);
    release(2);
    // Back within two frames: none of the three animations has ended.
    InsideScene* again = revisit();
    EXPECT_FALSE(again->content().node()->getChildByTag(bodyTag));
    EXPECT_FALSE(again->content().node()->getChildByTag(scarTag));
    EXPECT_FALSE(again->content().node()->getChildByTag(bugTag));
    // Each list is one short of its first count: 4 of 5 bodies, 3 of 4 scars and 3 of 4 bugs.
    EXPECT_EQ(again->content().foreignBodyList().size(), 4u);
    EXPECT_EQ(again->content().scarList().size(), 3u);
    EXPECT_EQ(again->bugs().bugList().size(), 3u);
}

TEST_F(InsideSceneTest, ATreatedScarFoundInSavedContentIsDropped) {
    InsideScene* scene = open(1);
    auto* scar = dynamic_cast<StatefulSprite*>(scene->content().node()->getChildByTag(InsideScene::kScarTag + 2));
    ASSERT_TRUE(scar);
    // Sets the state directly, without the ointment tool, so the scar never enters the treated
    // list. Only its saved state can tell the next visit to drop it.
    scar->setState(ScarState::kOintmentApplied);
    InsideScene* again = revisit();
    EXPECT_FALSE(again->content().node()->getChildByTag(InsideScene::kScarTag + 2));
    EXPECT_EQ(again->content().scarList().size(), 3u);
}

TEST_F(InsideSceneTest, ACleanedOutViewStaysEmptyAndANewPatientGetsFreshContent) {
    InsideScene* scene = open(6);
    engine::Node* content = scene->content().node();
    // Empties the node but keeps it in the shared state. An existing node without children means a
    // finished view, and only a missing node leads to new content.
    content->removeAllChildren();
    InsideScene* again = revisit();
    EXPECT_EQ(again->content().node(), content);
    EXPECT_EQ(content->getChildrenCount(), 0u) << "no bugs are made again for the same patient";
    EXPECT_TRUE(again->bugs().bugList().empty() && again->content().foreignBodyList().empty() && again->content().scarList().empty());

    tapBack();
    // The same patient number is chosen again on purpose: it is the act of choosing that discards
    // the saved view, not a change of number.
    GameSharedService::getGameInstance()->choosePatient(6);
    director()->replaceScene(InsideScene::scene());
    frames(1);
    InsideScene* fresh = current();
    EXPECT_EQ(fresh->content().node()->getChildrenCount(), 13u);
    EXPECT_EQ(GameSharedService::getGameInstance()->m_insideViewNode.get(), fresh->content().node());
}

TEST(InsideOverlap, SquaresAroundListedSpritesCountTouchingEdges) {
    // No GL needed: the test only reads sizes and positions.
    engine::Sprite* a = engine::Sprite::create();
    // The longer side counts in both directions, so the square runs from 90 to 110 on x and y. By
    // its real height of 10 the sprite would end at y = 95, and the case touching y = 90 would
    // fail.
    a->setContentSize(engine::Size(20, 10)); // square of side 20 round its position
    a->setPosition(Vec2(100, 100));
    const InsideScene::SpriteList list = {engine::RefPtr<engine::Sprite>(a)};
    const struct {
        Rect rect;
        bool overlaps;
    } cases[] = {
        {Rect(110, 95, 5, 5), true},   // touches the right edge
        {Rect(110.5f, 95, 5, 5), false},
        {Rect(95, 80, 10, 10), true},  // touches the bottom edge
        {Rect(95, 79, 10, 10.9f), false},
        {Rect(0, 0, 300, 300), true},  // covers it
    };
    // Near misses are half a point or less: a left edge at 110.5 against 110, and a top edge at 79
    // + 10.9 = 89.9 against 90.
    for (const auto& c : cases)
        EXPECT_EQ(InsideScene::overlapsAny(list, c.rect), c.overlaps) << c.rect.origin.x << ", " << c.rect.origin.y;
    EXPECT_FALSE(InsideScene::overlapsAny({}, Rect(0, 0, 1000, 1000))) << "an empty list never overlaps";
    // The list keeps the sprite; the pool lets go of its own reference.
    engine::AutoreleasePool::current().drain();
}

TEST(InsideOverlap, ACrowdedRingGivesUpAfterItsTriesAndTakesTheLastSpot) {
    int draws = 0;
    const auto draw = [&] {
        ++draws;
        // Each spot carries its draw number as its radius, so the result shows which try was
        // returned.
        return inside::RingSpot{Vec2(float(draws), 0.0f), 0.0f, draws};
    };
    // With every spot refused, the search stops after exactly 50 draws and still returns a spot,
    // the last one. Callers therefore always get a place, though in a crowded ring it may overlap.
    const inside::RingSpot crowded = inside::findRingSpot(draw, [](const inside::RingSpot&) { return false; }, 50);
    EXPECT_EQ(draws, 50);
    EXPECT_EQ(crowded.radius, 50);
    draws = 0;
    // An accepted spot ends the search at once, so the third draw is also the last.
    const inside::RingSpot third = inside::findRingSpot(draw, [](const inside::RingSpot& s) { return s.radius == 3; }, 50);
    EXPECT_EQ(draws, 3);
    EXPECT_EQ(third.radius, 3);
}
