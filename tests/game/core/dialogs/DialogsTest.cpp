// The game's dialogs and save notice over a real scene: keys, answers, what the scene still hears, how they look.
#include "support/SceneTestBase.hpp"

#include "engine/core/scene/Layer.hpp"
#include "engine/nodes/LabelTTF.hpp"
#include "engine/nodes/LayerColor.hpp"
#include "engine/render/Image.hpp"
#include "game/core/dialogs/ChoiceDialog.hpp"
#include "game/core/dialogs/DigitPadDialog.hpp"
#include "game/core/dialogs/GentleNotice.hpp"
#include "game/core/dialogs/SaveNotice.hpp"
#include "game/core/strings/DeviceLanguage.hpp"
#include "game/core/strings/LocalisedStrings.hpp"

using namespace dialogs;

namespace {

/// A full-window green layer counting the touches that reach the scene.
struct SceneFloor : engine::LayerColor {
    // Raised once for each touch that gets as far as the scene. Tests read it to tell an overlay
    // that swallows touches (the count stays 0) from one that lets them through.
    int touches = 0;
    // The colour is a fixture value that pixel checks lean on: opaque green 200 with no red or
    // blue. A dimmed corner must read below 200, and a spot where a notice has gone must read
    // exactly 200 again.
    static SceneFloor* make() {
        auto* floor = engine::createAndInit<SceneFloor>();
        floor->setColor(engine::Color3B(0, 200, 0));
        floor->setOpacity(255);
        floor->setTouchMode(TouchMode::OneByOne);
        floor->setTouchEnabled(true);
        return floor;
    }
    // Counts and claims the touch in one expression: the increment comes first, so the very first
    // touch gives 1 > 0 and returns true.
    bool touchBegan(engine::Touch*, engine::Event*) override { return ++touches > 0; }
};

// Each test gets a fresh 480x800 surface with the green floor as its running scene. Positions in
// the tests are in points; only screenPixel turns them into surface pixels.
class DialogsTest : public scenetest::SceneTestBase<480, 800> {
protected:
    // The base is set up first because the window size and the scene both come from the director.
    // The floor covers the whole window, so a tap anywhere counts unless an overlay takes it, and
    // one frame runs before the test body starts.
    void SetUp() override {
        SceneTestBase::SetUp();
        engine::Scene* scene = engine::Scene::create();
        m_floor = SceneFloor::make();
        m_floor->setContentSize(director()->getWinSize());
        scene->addChild(m_floor);
        director()->runWithScene(scene);
        frames(1);
    }
    // The plain pointer is cleared before the base takes the scene down, so it is never left
    // pointing at a floor that may be gone.
    void TearDown() override {
        m_floor = nullptr;
        SceneTestBase::TearDown();
    }
    // Taps the middle of a box, in the same points that buttonBoxes() reports.
    static void tapBox(const engine::Rect& box) { tap(box.midX(), box.midY()); }
    // Types on the pad by tapping. Each character must be '0' to '9': '7' - '0' is 7, and keyIndex
    // turns that digit into the position of its box, which need not equal the digit. The boxes are
    // asked for afresh before each tap.
    static void tapKeys(GameDialog* dialog, const std::string& digits) {
        for (char d : digits) tapBox(dialog->buttonBoxes()[DigitPadDialog::keyIndex(d - '0')]);
    }
    // The fields are title, instruction, words and the cancel label, in that order. The number of
    // digits to enter is not taken from the words; each test passes it to create() itself.
    static DigitPadDialog::Texts texts() { return {"Ask a grown-up", "Enter the digits.", "seven, two, nine", "Cancel"}; }
    // Reads back one drawn pixel as red, green, blue and alpha. Points are multiplied by the
    // content scale and cut to whole pixels: at a scale of 1.5, point 3 is pixel 4. If the read
    // does not give four bytes, the odd colour (1, 2, 3, 4) comes back, which fails the colour
    // checks instead of reading past the end of the vector.
    engine::Color4B screenPixel(float xPoints, float yPoints) {
        std::vector<std::uint8_t> p;
        const float scale = director()->getContentScaleFactor();
        renderer().readPixels(int(xPoints * scale), int(yPoints * scale), 1, 1, p);
        return p.size() == 4 ? engine::Color4B(p[0], p[1], p[2], p[3]) : engine::Color4B(1, 2, 3, 4);
    }
    // Not an owner: the scene holds the floor as its child. Set in SetUp and cleared in TearDown.
    SceneFloor* m_floor = nullptr;
};

} // namespace

// The pad collects digits and reports through its callback once: with the digits when the last one
// is in, or with nullopt when the question is called off. It does not judge the answer; that is
// left to whoever asked.
TEST_F(DialogsTest, DigitPadHandsBackTheDigitsOnlyOnceAllAreInAndTheSceneHearsNothing) {
    std::vector<std::optional<std::string>> answers;
    // Held here: a dialog that has gone is released by the Director.
    engine::RefPtr<DigitPadDialog> pad =
        DigitPadDialog::create(texts(), 3, [&](std::optional<std::string> d) { answers.push_back(d); });
    ASSERT_TRUE(pad);
    pad->show();
    frames(20); // the pop is over
    // Two of the three digits are in, so the callback must not have run yet, and entered() shows
    // what has been typed so far.
    tapKeys(pad, "12");
    EXPECT_TRUE(answers.empty()) << "a wrong first digit is not pointed out";
    EXPECT_EQ(pad->entered(), "12");
    // The third digit completes the count, so the pad answers and closes at once, with no confirm
    // key. The words ask for seven, two, nine, yet "129" is handed over as typed.
    tapKeys(pad, "9");
    EXPECT_EQ(answers, (std::vector<std::optional<std::string>>{"129"}));
    EXPECT_FALSE(pad->isShown());
    EXPECT_EQ(m_floor->touches, 0) << "the keys' touches never reached the scene";

    // Cancel, the back key, and a finger that slides off its key.
    for (int way = 0; way < 3; ++way) {
        // All rounds write into the same vector through the captured reference. Without the clear,
        // the "129" from above would still be there and the one-element comparison below would
        // fail.
        answers.clear();
        engine::RefPtr<DigitPadDialog> again =
            DigitPadDialog::create(texts(), 3, [&](std::optional<std::string> d) { answers.push_back(d); });
        again->show();
        frames(20);
        // A copy of the boxes, taken while the pad is up: ten digits and Cancel make 11. The size
        // is asserted because the indexes below rely on it.
        const std::vector<engine::Rect> keys = again->buttonBoxes();
        ASSERT_EQ(keys.size(), 11u);
        if (way == 0) tapBox(keys[DigitPadDialog::kCancelIndex]);
        // The back key goes in through the director, which must pass it on to the pad.
        if (way == 1) director()->handleKeyBack();
        if (way == 2) {
            // The first argument is the phase: press, move, lift. The finger goes down on one box,
            // slides to another and is lifted there. The 0 and 4 are positions in the list of
            // boxes, not digits.
            touch(0, keys[0].midX(), keys[0].midY());
            touch(1, keys[4].midX(), keys[4].midY());
            touch(2, keys[4].midX(), keys[4].midY());
            EXPECT_EQ(again->entered(), "") << "a lift over another key chooses nothing";
            // This round gives no answer, so the pad is still up and is closed by hand. The
            // continue skips the checks below, which expect exactly one answer.
            again->dismiss();
            frames(1);
            continue;
        }
        // Calling off is reported as nullopt, which a caller can tell apart from any string of
        // digits, and it is reported once.
        EXPECT_EQ(answers, (std::vector<std::optional<std::string>>{std::nullopt})) << "way " << way;
        EXPECT_FALSE(again->isShown());
    }
    // A count of exactly 1 says two things: this tap arrived, and none of the taps in the three
    // rounds above did.
    tap(10, 10);
    EXPECT_EQ(m_floor->touches, 1) << "once the question is gone the scene has its touches back";
}

TEST_F(DialogsTest, DialogDimsTheSceneAndItsKeysFitEveryWindowShape) {
    DigitPadDialog* pad = DigitPadDialog::create(texts(), 3, nullptr);
    pad->show();
    frames(20);
    // A spot near the window's corner, clear of the panel, where only the dimmed floor shows. From
    // green 200, the bounds of 40 and 120 accept a scene left with between a fifth and three
    // fifths of its brightness.
    const engine::Color4B corner = screenPixel(3, 3);
    EXPECT_LT(corner.g, 120) << "the scene's green is dimmed";
    EXPECT_GT(corner.g, 40);
    const engine::Rect key = pad->buttonBoxes()[DigitPadDialog::keyIndex(5)];
    // The probe sits a third of the key's width and height away from its middle, so it meets the
    // key's face and not the digit drawn on it. On a key 60 points wide that is 20 points off
    // centre, still 10 inside the edge. The floor has no blue, so a high blue value must come from
    // the key.
    const engine::Color4B face = screenPixel(key.midX() - key.size.width / 3, key.midY() - key.size.height / 3);
    EXPECT_GT(face.b, 200) << "the key is drawn in its own colour";
    // For a look at the dialog: build/<preset>/test-artifacts/dialogs/pad.png.
    const std::filesystem::path artifacts = std::filesystem::path(CLINIC_BINARY_DIR) / "test-artifacts" / "dialogs";
    // The screenshot needs its folder; making one that already exists is no error.
    std::filesystem::create_directories(artifacts);
    EXPECT_TRUE(engine::RenderFrame::saveScreenshot(*director(), renderer(), (artifacts / "pad.png").string()));
    pad->dismiss();
    // A 4:3 tablet is 426 points high: the panel shrinks to stay whole.
    for (const auto& [w, h] : {std::pair{768, 1024}, std::pair{1080, 2400}}) {
        // The surface changes before the pad is created, so that the pad is laid out for the new
        // window size.
        useSurface(w, h);
        // This pad is never shown. Its boxes are read straight after create(), so the layout,
        // shrinking included, must be finished by then.
        DigitPadDialog* fitted = DigitPadDialog::create(texts(), 3, nullptr);
        const engine::Size win = director()->getWinSize();
        for (const engine::Rect& box : fitted->buttonBoxes()) {
            EXPECT_GE(box.origin.y, 0.0f) << w << "x" << h;
            EXPECT_LE(box.maxY(), win.height) << w << "x" << h;
            // Shrinking to fit has a floor: the panel may not get its keys inside the window by
            // making them less than 36 points high.
            EXPECT_GE(box.size.height, 36.0f) << "keys stay big enough for a finger";
        }
    }
}

namespace {

/// Every LabelTTF under `root` whose text is one of `texts`.
void labelsShowing(engine::Node* root, const std::vector<std::string>& texts, std::vector<engine::LabelTTF*>& found) {
    // Goes down the whole tree below root, but does not test root itself. Matches are appended in
    // tree order, which says nothing about where they stand on the screen, so the caller sorts
    // them. A text shown twice is found twice.
    for (engine::Node* child : root->getChildren()) {
        auto* label = dynamic_cast<engine::LabelTTF*>(child);
        if (label && std::find(texts.begin(), texts.end(), label->getString()) != texts.end()) found.push_back(label);
        labelsShowing(child, texts, found);
    }
}

/// The box `node` covers on the screen, in points.
engine::Rect screenBox(const engine::Node* node) {
    // Both corners go through the node's full transform, so any scaling by its parents is counted:
    // a node 100 points wide inside a panel scaled by 0.5 gives a box 50 wide. The result is right
    // for nodes that are not rotated or flipped.
    const engine::Vec2 low = node->convertToWorldSpace(engine::Vec2(0, 0));
    const engine::Vec2 high = node->convertToWorldSpace(engine::Vec2(node->getContentSize().width,
                                                                     node->getContentSize().height));
    return engine::Rect(low.x, low.y, high.x - low.x, high.y - low.y);
}

} // namespace

// The question in every shipped language, with its longest number words:
// the title, the instruction, the question and the digits entered stand
// clear of each other and of the keys, and stay big enough to read.
TEST_F(DialogsTest, DigitPadTextsOfEveryLanguageStandClearOfEachOtherAndTheKeys) {
    for (const char* language : {"en", "de", "fr", "es", "it", "pt", "ru", "ja", "zh", "ko"}) {
        localisation::setDeviceLanguage(language);
        // A table of the test's own, built after the language is set because it picks its file
        // when it is constructed. The shared table from current() keeps the language it was read
        // in.
        localisation::LocalisedStrings table;
        // Length here is size(), so bytes of UTF-8 and not width on the screen. Only a strictly
        // longer word replaces the one held: in English "seven" beats "six", and "eight", also
        // five letters, does not replace it.
        std::string longest;
        for (const char* number : {"six", "seven", "eight", "nine"})
            if (table.valueForString(number).size() > longest.size()) longest = table.valueForString(number);
        // Both marks are replaced by the same longest word, giving "What is seven times seven?" in
        // English. Each mark is looked up by name, so a translation may put %2 before %1. Both
        // must be present: replace() throws if find() comes back with npos.
        std::string words = table.valueForString("What is %1 times %2?");
        for (const char* mark : {"%1", "%2"}) words.replace(words.find(mark), 2, longest);
        const DigitPadDialog::Texts texts{table.valueForString("Ask a grown-up"),
                                          table.valueForString("For grown-ups: enter the answer in digits."), words,
                                          table.valueForString("Cancel")};
        // Two digits are asked for, so the empty entry line reads "_ _". The search below uses
        // that text to find the fourth label.
        engine::RefPtr<DigitPadDialog> pad = DigitPadDialog::create(texts, 2, nullptr);
        ASSERT_TRUE(pad) << language;
        pad->show();
        frames(20);
        std::vector<engine::LabelTTF*> labels;
        labelsShowing(pad, {texts.title, texts.instruction, texts.words, "_ _"}, labels);
        // Exactly four: fewer means a text was changed before it was shown, more means one appears
        // twice. The index 2 used further down also depends on it.
        ASSERT_EQ(labels.size(), 4u) << language;
        // Sorted from the top of the screen down, since y grows upwards: a larger midY stands
        // higher.
        std::sort(labels.begin(), labels.end(), [](auto* a, auto* b) { return screenBox(a).midY() > screenBox(b).midY(); });
        float keysTop = 0.0f;
        // The highest top edge of any key is the line that the lowest label must stay above.
        for (const engine::Rect& key : pad->buttonBoxes()) keysTop = std::max(keysTop, key.maxY());
        for (std::size_t i = 0; i < labels.size(); ++i) {
            const engine::Rect box = screenBox(labels[i]);
            // Each label is measured against the top of the next one down, and the last against
            // the keys. With four labels, i = 3 has no neighbour below and takes keysTop. The
            // comparison is strict, so edges that merely touch fail too.
            const float below = i + 1 < labels.size() ? screenBox(labels[i + 1]).maxY() : keysTop;
            EXPECT_GT(box.origin.y, below) << language << ": '" << labels[i]->getString() << "' runs into what is below";
            EXPECT_GE(labels[i]->getFontSize(), 14.0f) << language;
        }
        // Third from the top, after the title and the instruction. It also has a higher size limit
        // than the 14 points that hold for all four labels.
        EXPECT_EQ(labels[2]->getString(), words) << language << ": the question is third";
        EXPECT_GE(labels[2]->getFontSize(), 16.0f) << language << ": the question stays big enough to read";
        if (std::string(language) == "ru") {
            const auto artifacts = std::filesystem::path(CLINIC_BINARY_DIR) / "test-artifacts" / "dialogs";
            std::filesystem::create_directories(artifacts);
            EXPECT_TRUE(engine::RenderFrame::saveScreenshot(*director(), renderer(), (artifacts / "pad-ru.png").string()));
        }
        // The pad is closed and a frame run before the next language, so two pads are never up
        // together.
        pad->dismiss();
        frames(1);
    }
    // The device language is shared by the whole process, so later tests need it put back.
    localisation::setDeviceLanguage("en");
}

TEST_F(DialogsTest, ChoiceDialogAnswersWithThePressedButtonAndTheBackKeyIsTheSafeOne) {
    std::vector<int> chosen;
    // Opens a new question each time and waits out the pop, so the boxes can be tapped as soon as
    // it returns. Every dialog reports into the same list, in the order the answers come.
    auto ask = [&] {
        ChoiceDialog* dialog =
            ChoiceDialog::create("Tiny Clinic", "Do you want to leave?", {"Stay", "Leave"}, [&](int i) { chosen.push_back(i); });
        dialog->show();
        frames(20);
        return dialog;
    };
    // Button positions follow the order of the labels, so box 1 is "Leave".
    tapBox(ask()->buttonBoxes()[1]);
    director()->handleKeyBack();   // no dialog now: the scene's (nobody listens)
    ask();
    director()->handleKeyBack();
    director()->handleKeyBack();   // the dialog has gone: nothing more is chosen
    // The tap gives 1. The first back key finds no dialog and adds nothing, the second closes the
    // new question with 0, which is "Stay", and the third adds nothing again.
    EXPECT_EQ(chosen, (std::vector<int>{1, 0}));
    // With no buttons, create() returns null and not a dialog that could never be answered.
    EXPECT_FALSE(ChoiceDialog::create("t", "m", {}, nullptr)) << "a question needs an answer";
    // For a look: the exit question in Japanese, build/<preset>/test-artifacts/dialogs/exit-ja.png.
    ChoiceDialog* japanese = ChoiceDialog::create("Tiny Clinic", "びょういんごっこを おわりますか？", {"つづける", "おわる"}, nullptr);
    japanese->show();
    frames(20);
    const std::filesystem::path artifacts = std::filesystem::path(CLINIC_BINARY_DIR) / "test-artifacts" / "dialogs";
    std::filesystem::create_directories(artifacts);
    EXPECT_TRUE(engine::RenderFrame::saveScreenshot(*director(), renderer(), (artifacts / "exit-ja.png").string()));
    japanese->dismiss();
    // The tap on "Leave" was taken by the dialog and did not fall through to the floor.
    EXPECT_EQ(m_floor->touches, 0);
}

TEST_F(DialogsTest, SaveNoticeShowsTheSavedPictureLetsTouchesThroughAndGoesByItself) {
    const std::string picture = (m_dir / "saved.png").string();
    // Four bytes for each of 64 x 96 pixels, 24576 in all. Everything starts at 255, then the
    // second and third byte of each pixel go to 0, which leaves opaque red.
    std::vector<std::uint8_t> red(64 * 96 * 4, 255);
    for (std::size_t i = 0; i < red.size(); i += 4) red[i + 1] = red[i + 2] = 0;
    engine::Image image;
    ASSERT_TRUE(image.initWithRawData(red.data(), 64, 96, true));
    ASSERT_TRUE(image.saveToFile(picture, false));

    // answer() puts the notice up by itself and hands nothing back, so the test fetches it from
    // the director's overlays. The size is asserted first because element 0 is read next.
    SaveNotice::answer(true, picture);
    ASSERT_EQ(director()->getOverlays().size(), 1u);
    auto* notice = static_cast<SaveNotice*>(director()->getOverlays()[0]);
    EXPECT_TRUE(notice->isSaved());
    EXPECT_FALSE(director()->getModalOverlay()) << "a notice never blocks the child";
    // Half a second at 60 frames a second, so the notice is up before its picture is read.
    frames(30);
    const engine::Size win = director()->getWinSize();
    // A little above 58% of the window's height, on the picture. Much red with little green can
    // only be the saved file, as the floor there is (0, 200, 0).
    const engine::Color4B middle = screenPixel(win.width / 2, win.height * 0.58f + 10.0f);
    EXPECT_GT(middle.r, 200);
    EXPECT_LT(middle.g, 60) << "the saved picture is shown";
    EXPECT_TRUE(findByClass(notice, "LabelTTF"));
    tap(10, 10);
    EXPECT_EQ(m_floor->touches, 1);
    // Showing time plus fade, turned into frames at 60 a second, with 2 to spare. These come on
    // top of the 30 run above. Nothing dismisses the notice; it must take itself away.
    frames(int((SaveNotice::kSavedSeconds + SaveNotice::kFadeSeconds) * 60) + 2);
    EXPECT_TRUE(director()->getOverlays().empty());

    // A failure says so in the player's language, without a picture.
    localisation::setDeviceLanguage("ja");
    // Setting the device language does not touch a shared table that has already been built. It
    // has to be read again before the notice looks up its words.
    localisation::LocalisedStrings::current()->initCurLanguage();
    // The first call has a picture path and the second has none. Only one overlay may be left, and
    // on a failure no sprite is shown.
    SaveNotice::answer(false, picture);
    SaveNotice::answer(false, "");   // a second answer replaces the first
    ASSERT_EQ(director()->getOverlays().size(), 1u);
    auto* failed = static_cast<SaveNotice*>(director()->getOverlays()[0]);
    EXPECT_FALSE(failed->isSaved());
    auto* text = static_cast<engine::LabelTTF*>(findByClass(failed, "LabelTTF"));
    ASSERT_TRUE(text);
    EXPECT_EQ(text->getString(), "えを ほぞんできなかったよ。");  // the shipped ja table's words
    EXPECT_FALSE(findByClass(failed, "Sprite"));
    localisation::setDeviceLanguage("en");
    localisation::LocalisedStrings::current()->initCurLanguage();
    // A failure stays for its own time, kFailedSeconds, and then fades like a success.
    frames(int((SaveNotice::kFailedSeconds + SaveNotice::kFadeSeconds) * 60) + 2);
    EXPECT_TRUE(director()->getOverlays().empty());
}

TEST_F(DialogsTest, GentleNoticeSaysItsWordsOverTheSceneLetsTouchesThroughAndGoesByItself) {
    GentleNotice::show("No mail program could be opened.");
    GentleNotice::show("The web page could not be opened.");  // the newer word replaces the older
    // One overlay after two calls: notices replace each other and do not queue or stack.
    ASSERT_EQ(director()->getOverlays().size(), 1u);
    auto* notice = static_cast<GentleNotice*>(director()->getOverlays()[0]);
    EXPECT_STREQ(notice->className(), "GentleNotice");
    EXPECT_EQ(notice->text(), "The web page could not be opened.");
    EXPECT_FALSE(director()->getModalOverlay()) << "a notice never blocks the child";
    auto* label = static_cast<engine::LabelTTF*>(findByClass(notice, "LabelTTF"));
    ASSERT_TRUE(label);
    EXPECT_EQ(label->getString(), "The web page could not be opened.");
    frames(2);
    const engine::Size win = director()->getWinSize();
    // A spot on the panel 115 points left of the window's middle. The same spot is read again at
    // the end, when it must be the floor's plain green.
    const engine::Color4B panel = screenPixel(win.width / 2 - 115.0f, win.height * 0.6f);
    EXPECT_NEAR(panel.r, 206, 20);
    EXPECT_NEAR(panel.g, 228, 20);
    EXPECT_NEAR(panel.b, 255, 20) << "the soft blue of the failed save's panel, over the green scene";
    tap(10, 10);
    EXPECT_EQ(m_floor->touches, 1);
    // With the 2 frames above, this stops 8 short of the full showing time, so the notice must
    // still be up.
    frames(int(GentleNotice::kSeconds * 60) - 10);
    EXPECT_EQ(director()->getOverlays().size(), 1u) << "it stays long enough to be read";
    // The 14 extra frames make up the 10 held back above and leave some over: counted from the
    // start, 2 - 10 + 14 gives 6 frames beyond showing time and fade.
    frames(int(GentleNotice::kFadeSeconds * 60) + 14);
    EXPECT_TRUE(director()->getOverlays().empty());
    EXPECT_EQ(screenPixel(win.width / 2 - 115.0f, win.height * 0.6f).g, 200) << "and the scene shows again";
}

// The words come from the shipped tables, in the player's language; for a look:
// build/<preset>/test-artifacts/dialogs/no-mail-<language>.png.
TEST_F(DialogsTest, GentleNoticeWordsFitThePanelInEveryLanguageShown) {
    const std::filesystem::path artifacts = std::filesystem::path(CLINIC_BINARY_DIR) / "test-artifacts" / "dialogs";
    std::filesystem::create_directories(artifacts);
    // Each language with the exact words its table must hold. The English sentence is also the key
    // used for the lookup in all three.
    const std::pair<const char*, const char*> languages[] = {
        {"en", "No mail program could be opened."}, {"ja", "メールソフトを 開けませんでした。"},
        {"ru", "Не удалось открыть почтовую программу."}};
    for (const auto& [language, words] : languages) {
        SCOPED_TRACE(language);
        localisation::setDeviceLanguage(language);
        localisation::LocalisedStrings::current()->initCurLanguage();
        GentleNotice::show(localisation::LocalisedStrings::current()->valueForString("No mail program could be opened."));
        frames(2);
        // Each show() replaces the notice of the language before, so the first overlay is the
        // current one.
        auto* label = static_cast<engine::LabelTTF*>(findByClass(director()->getOverlays().at(0), "LabelTTF"));
        ASSERT_TRUE(label);
        EXPECT_EQ(label->getString(), words);
        const engine::Size text = label->getContentSize();
        EXPECT_LE(text.width, 232.0f) << "inside the panel's margins";
        // A panel 96 points high with a margin of 8 above and below leaves 80 for the words, so a
        // text that wraps onto too many lines fails here.
        EXPECT_LE(text.height, 96.0f - 2 * 8.0f);
        EXPECT_TRUE(engine::RenderFrame::saveScreenshot(
            *director(), renderer(), (artifacts / (std::string("no-mail-") + language + ".png")).string()));
    }
    // Both steps are needed to undo the change: the device language, and the shared table that was
    // read from it.
    localisation::setDeviceLanguage("en");
    localisation::LocalisedStrings::current()->initCurLanguage();
}
