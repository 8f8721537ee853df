// Setting the face scene up: layers, arrows, head, tray of twelve tools, hints, random blemishes, initial state.

#include "FaceSceneSupport.hpp"

#include "engine/nodes/LayerColor.hpp"

#include <map>

using engine::Vec2;
using gametest::FaceSceneTest;

namespace {

// A row's index in kTools is the tool's index in the tray, so the order of the rows is part of the
// expectation: row i is compared with tool(i), whose tag must be 400 + i.
struct ToolRow {
    const char* picture;
    Vec2 anchor;
};

// Each picture is the one shown while the tool rests; some change in use, as the syringe does from
// zhenguan2.png to zhenguan1.png. Anchors are fractions of the picture, and moveAnchorTo() steers
// by them, so a changed anchor also shifts where a dragged tool lands.
const ToolRow kTools[] = {
    {"hongwaideng.png", Vec2(1, 0.5f)},   {"zhenguan2.png", Vec2(0.5f, 1)},  {"mianbang.png", Vec2(0.5f, 1)},
    {"shengfaye1.png", Vec2(0.758f, 0.863f)}, {"penhu1.png", Vec2(0.927f, 0.711f)}, {"qudou1.png", Vec2(0.5f, 0.925f)},
    {"yaogao1.png", Vec2(0.5f, 1)},       {"jiguan1.png", Vec2(0.5f, 1)},    {"chuangketie.png", Vec2(0.5f, 0.5f)},
    {"penshui.png", Vec2(0, 0.965f)},     {"maojin.png", Vec2(0.5f, 0.98f)}, {"niezi2.png", Vec2(0.5f, 1)},
};

} // namespace

TEST_F(FaceSceneTest, LayersArrowsHeadAndTablesArePlacedFromTheTopStrip) {
    FaceScene* scene = open(4);
    // open() returns the FaceScene layer, not the running scene that contains it, so the layer
    // itself is expected as child 0. The size assert keeps the indexing below, up to 5, within the
    // list.
    const std::vector<engine::Node*>& layers = director()->getRunningScene()->getChildren();
    ASSERT_EQ(layers.size(), 6u);
    EXPECT_EQ(layers[0], scene);
    EXPECT_STREQ(layers[1]->className(), "BackgroundLayer");
    // Entry i belongs to child i + 2, after the scene layer and the background. The orders skip
    // from 2 to 4, so a check that only compared neighbours would miss a layer given 3.
    const std::vector<std::pair<engine::Node*, int>> expected = {{scene->figureLayer(), 1}, {scene->deskLayer(), 2},
                                                                 {scene->topLayer(), 4},    {scene->popupLayer(), 5}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(layers[i + 2], expected[i].first);
        EXPECT_EQ(layers[i + 2]->getZOrder(), expected[i].second);
    }
    // Pinning the strip to a literal 50 matters because the expectations below are computed from
    // it: the head's y becomes -0.6 * 50 = -30 and the tray's -0.3 * 50 = -15.
    const float strip = scene->topStripHeight();
    EXPECT_FLOAT_EQ(strip, 50.0f) << "the height of ui_ad.png";
    const engine::Size arrow = scene->tray().nextArrow()->getContentSize();
    EXPECT_EQ(scene->tray().nextArrow()->getPosition(), Vec2(320 - 0.5f * arrow.width, 480 - strip - 0.3f * arrow.height));
    EXPECT_EQ(scene->tray().backArrow()->getPosition(), Vec2(0.5f * arrow.width, 480 - strip - 0.3f * arrow.height));
    // A scale of -1 mirrors the back arrow. It starts hidden because page 0 has no page before it.
    EXPECT_EQ(scene->tray().backArrow()->getScaleX(), -1.0f);
    EXPECT_FALSE(scene->tray().backArrow()->isVisible());
    EXPECT_TRUE(scene->tray().nextArrow()->isVisible());
    EXPECT_EQ(scene->rig().head()->getPosition(), Vec2((320 - scene->rig().head()->getContentSize().width) * 0.5f, -0.6f * strip));
    EXPECT_EQ(picture(scene->rig().head()), "boy2.png");
    // The same picture is expected once on the figure layer and once on the desk layer.
    // countPictures() looks at direct children only, so neither count can include the other
    // layer's sprite.
    EXPECT_EQ(countPictures(scene->figureLayer(), "zhuozi.png"), 1);
    EXPECT_EQ(countPictures(scene->deskLayer(), "zhuozi.png"), 1);
    EXPECT_EQ(scene->tray().toolTray()->getPosition(), Vec2(0, -0.3f * strip));
    // Three tables match the three pages: the tools' rest positions run to 2.85 window widths.
    EXPECT_EQ(countPictures(scene->tray().toolTray(), "table.png"), 3);
}

TEST_F(FaceSceneTest, TwelveToolsRestAtTheirTrayPositionsAndOnlyPageZeroShows) {
    FaceScene* scene = open(1);
    ASSERT_EQ(scene->tray().tools().size(), 12u);
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        TouchableSprite* t = tool(i);
        EXPECT_EQ(picture(t), kTools[i].picture);
        EXPECT_EQ(t->getTag(), 400 + i);
        EXPECT_EQ(t->getAnchorPoint(), kTools[i].anchor);
        EXPECT_EQ(t->getPosition(), scene->tray().trayPositions()[i]);
        // Tool 0 hangs on the desk layer instead of the tray, so moving the tray node does not
        // carry it along.
        EXPECT_EQ(t->getParent(), i == 0 ? scene->deskLayer() : scene->tray().toolTray());
        EXPECT_EQ(t->isVisible(), i <= 3);
        EXPECT_EQ(t->getDelegate(), scene);
    }
    const float table = 100.0f, w = 320.0f;
    // Positions are in tray points, with a page every 320: tool 5 rests at (1.4 * 320, 1.22 * 100)
    // = (448, 122), on page 1, and tool 11 at (912, 150), on page 2. Tool 0 is the exception,
    // placed from 300 and the window height at (126, 336).
    const std::map<int, Vec2> rests = {
        {0, Vec2(0.42f * 300, 0.7f * 480)}, {1, Vec2(0.25f * w, 1.1f * 140)}, {2, Vec2(0.5f * w, 1.1f * 110)},
        {3, Vec2(0.8f * w, 1.15f * 102)},  {4, Vec2(1.25f * w, 98)},        {5, Vec2(1.4f * w, 1.22f * table)},
        {6, Vec2(1.6f * w, 1.25f * 110)},  {7, Vec2(1.85f * w, 1.25f * 110)}, {8, Vec2(2.2f * w, 0.55f * table)},
        {9, Vec2(2.35f * w, 1.05f * table)}, {10, Vec2(2.65f * w, 0.9f * 80)}, {11, Vec2(2.85f * w, 1.25f * 120)}};
    for (const auto& [i, at] : rests) {
        // The products may be rounded differently here and in the scene, so the floats are
        // compared with a tolerance.
        EXPECT_NEAR(scene->tray().trayPositions()[i].x, at.x, 1e-3) << i;
        EXPECT_NEAR(scene->tray().trayPositions()[i].y, at.y, 1e-3) << i;
    }
    // The red lamp is in view whole; its arm runs off the left edge.
    const engine::Rect lamp = tool(0)->boundingBox();
    // The lamp's anchor is its right edge (x = 1), so its position is also maxX: 0.42 * 300 = 126,
    // which puts the left edge at 126 - 300 = -174.
    EXPECT_FLOAT_EQ(lamp.maxX(), 0.42f * lamp.size.width);
    EXPECT_EQ(scene->syringe().hintArrow()->getRotation(), 45.0f);
    EXPECT_FALSE(scene->syringe().hintArrow()->isVisible());
    EXPECT_EQ(scene->tonic().swabIndicator()->getParent(), scene->rig().head());
    EXPECT_EQ(scene->tray().helpBubble()->getOpacity(), 0);
    // Some of these nodes are hidden by opacity 0 and others by the visible flag, so each check
    // has to read the property its node really uses.
    EXPECT_EQ(scene->directTools().lampGlow()->getOpacity(), 0);
    EXPECT_FALSE(scene->directTools().laserDot()->isVisible());
    EXPECT_EQ(scene->directTools().laserBeam()->getOpacity(), 0);
    const float glow = scene->directTools().lampGlow()->getContentSize().width;
    // Both sides of the hit box and both offsets derive from the glow's width, not its height: a
    // width of 100 would give a 70 x 40 box at (15, 15).
    EXPECT_EQ(scene->directTools().lampHitBox()->getContentSize(), engine::Size(0.7f * glow, 0.4f * glow));
    EXPECT_EQ(scene->directTools().lampHitBox()->getPosition(), Vec2(0.15f * glow, 0.15f * glow));
    EXPECT_EQ(tool(9)->getRect(), engine::Rect(0, 0, 35, 470)) << "the hose's left half";
}

TEST_F(FaceSceneTest, InitialTreatmentStateIsCleanAndScalpStagesAreOnePlaceholdersOutsideTheTree) {
    FaceScene* scene = open(3);
    EXPECT_EQ(scene->tray().pageIndex(), 0);
    EXPECT_FALSE(scene->busy() || scene->swab().closeUpActive() || scene->swab().swabReturning() || scene->syringe().engaged());
    EXPECT_EQ(scene->blemishes().noseSprayCount(), 0);
    // Every patch starts at stage 1, while the empty braces below stand for arrays of all false.
    EXPECT_EQ(scene->blemishes().patchStage(), (std::array<int, 3>{1, 1, 1}));
    EXPECT_EQ(scene->blemishes().patchPrepared(), (std::array<bool, 3>{}));
    EXPECT_EQ(scene->blemishes().waterDropWet(), (std::array<bool, 2>{}));
    ASSERT_EQ(scene->blemishes().patchStageSprites().size(), 3u);
    // The placeholders fill the list so that it can be indexed by patch from the start; without a
    // parent they are not drawn. Opening the close-up is what puts a stage sprite on the head.
    for (const auto& placeholder : scene->blemishes().patchStageSprites())
        EXPECT_EQ(placeholder->getParent(), nullptr);
    EXPECT_TRUE(scene->blemishes().scarSprites().empty());
    EXPECT_EQ(scene->blemishes().dirtSprites().size(), 7u);
    ASSERT_EQ(scene->blemishes().waterDropSprites().size(), 2u);
    EXPECT_EQ(scene->blemishes().waterDropSprites()[0]->getOpacity(), 0);
    EXPECT_EQ(picture(scene->blemishes().waterDropSprites()[1]), "water2.png");
}

TEST_F(FaceSceneTest, RandomBlemishCountsStayInTheirRangesAndReachBothEnds) {
    std::map<std::string, std::pair<std::size_t, std::size_t>> seen;
    // Keeps the smallest and largest count per list. The first call stores n as both ends, so
    // counts of 3, 2 and 4 end as (2, 4).
    auto note = [&](const char* list, std::size_t n) {
        auto [it, fresh] = seen.try_emplace(list, n, n);
        it->second.first = std::min(it->second.first, n);
        it->second.second = std::max(it->second.second, n);
    };
    // The loop builds scenes with create() instead of open(), so the patient has to be set here.
    GameSharedService::getGameInstance()->m_patientId = 6;
    // The previous scene keeps the pictures in use, so each build does not decode them again.
    engine::RefPtr<FaceScene> previous;
    for (long seed = 0; seed < 150; ++seed) {
        // A fixed seed for each pass makes the ranges found below repeatable.
        srand48(seed);
        engine::RefPtr<FaceScene> scene = FaceScene::create();
        ASSERT_TRUE(scene);
        note("blisters", scene->blemishes().blisterSprites().size());
        note("pimples", scene->blemishes().pimpleSprites().size());
        note("cuts", scene->blemishes().cutSprites().size());
        note("hairs", scene->blemishes().hairSprites().size());
        note("marks", scene->blemishes().foreheadMarkSprites().size());
        ASSERT_EQ(scene->blemishes().dirtSprites().size(), 7u);
        ASSERT_EQ(scene->blemishes().waterDropSprites().size(), 2u);
        previous = scene;
        // No frames run in this loop, so the pool is drained by hand on each pass; the scene
        // survives that through the RefPtr.
        engine::AutoreleasePool::current().drain();
    }
    using Range = std::pair<std::size_t, std::size_t>;
    // Equality with the whole range fails both when a count leaves it and when 150 seeds never
    // reach one of its ends.
    EXPECT_EQ(seen["blisters"], Range(2, 4));
    EXPECT_EQ(seen["pimples"], Range(3, 6));
    EXPECT_EQ(seen["cuts"], Range(2, 4));
    EXPECT_EQ(seen["hairs"], Range(3, 6));
    EXPECT_EQ(seen["marks"], Range(2, 4));
}

TEST_F(FaceSceneTest, OptionalBlemishesFollowTheirDrawsInTableOrder) {
    // Draws: marks 2, then blisters (nongpao1, nongpao2), pimples (three dd_2), cuts (two), hairs (three).
    srand48(99);
    // The scene's draws are predicted by making them here first with the same seed; open() then
    // seeds again with 99. A new lrand48 call in the scene before or between these twelve would
    // shift the predictions.
    std::vector<bool> lucky;
    for (int i = 0; i < 12; ++i)
        lucky.push_back(lrand48() % 100 > 50);
    FaceScene* scene = open(1, 99);
    // A bool adds 0 or 1, so each list is its fixed part plus its lucky draws. The twelve draws
    // split as 2, 2, 3, 2 and 3.
    EXPECT_EQ(scene->blemishes().foreheadMarkSprites().size(), 2u + lucky[0] + lucky[1]);
    EXPECT_EQ(scene->blemishes().blisterSprites().size(), 2u + lucky[2] + lucky[3]);
    // Sprite 1 shows the table order: the optional nongpao1 and nongpao2 come between two fixed
    // nongpao blisters, so the first lucky one takes this place, or else the second fixed one.
    EXPECT_EQ(picture(scene->blemishes().blisterSprites()[1]), lucky[2] ? "nongpao1.png" : lucky[3] ? "nongpao2.png" : "nongpao.png");
    EXPECT_EQ(scene->blemishes().pimpleSprites().size(), 3u + lucky[4] + lucky[5] + lucky[6]);
    EXPECT_EQ(scene->blemishes().cutSprites().size(), 2u + lucky[7] + lucky[8]);
    EXPECT_EQ(scene->blemishes().hairSprites().size(), 3u + lucky[9] + lucky[10] + lucky[11]);
    // The hair's root is its anchor; rotations as drawn.
    for (const auto& hair : scene->blemishes().hairSprites()) {
        const bool curl = picture(hair) == "mao3.png";
        EXPECT_EQ(hair->getAnchorPoint(), curl ? Vec2(1, 0.96f) : Vec2(0.5f, 0.94f));
        EXPECT_EQ(hair->getZOrder(), 3);
    }
    const auto& first = scene->blemishes().pimpleSprites()[0];
    // The table's (186, 354) is halved to (93, 177), then raised by 0.6 * 50 = 30 to y = 207. The
    // raise equals the distance by which the head itself is lowered.
    EXPECT_EQ(first->getPosition(), Vec2(93, 177 + 0.6f * 50)) << "(186, 354) + strip";
}
