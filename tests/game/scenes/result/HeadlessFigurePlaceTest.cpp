// End to end on three screen shapes: the patient stands at one place on the screen from the face
// scene through the ear and result scenes into the doodle scene, and the room stays behind it.

#include "support/HeadlessRunSupport.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

/// Window points of a design point in a box pinned middle-bottom or top-left (as the scenes pin them).
struct Window {
    float w = 320.0f, h = 0.0f, s = 1.0f;
    Window(int widthPx, int heightPx) : h(320.0f * float(heightPx) / float(widthPx)), s(std::min(1.0f, h / 480.0f)) {}
    std::string middleBottom(float x, float y) const { return point(0.5f * (w - s * 320.0f) + s * x, s * y); }
    std::string leftTop(float x, float y) const { return point(s * x, h - s * 480.0f + s * y); }
    /// The next arrows keep to the window's right edge.
    std::string rightTop(float x, float y) const { return point(w - s * 320.0f + s * x, h - s * 480.0f + s * y); }
    /// A selection card: the grid sits in the middle of what the window has below its title.
    std::string card(float x, float y) const {
        const float lift = std::max(0.0f, h - s * 480.0f) * 0.5f;
        return point(0.5f * (w - s * 320.0f) + s * x, s * y + lift);
    }
    /// Where the fill-scaled, centred background shows a design point (the title's play button stands there).
    std::string onBackground(float x, float y) const {
        const float fill = std::max(w / 320.0f, h / 480.0f);
        return point(0.5f * w + fill * (x - 160.0f), 0.5f * h + fill * (y - 240.0f));
    }
    static std::string point(float x, float y) {
        char text[64];
        std::snprintf(text, sizeof text, "%.2f %.2f", x, y);
        return text;
    }
};

/// Boy 2 from the title to the doodle scene, with a dump in each scene.
std::string script(const Window& win) {
    return "wait 1\ntap " + win.onBackground(160, 192) + "\nwait 1.5\n" +
           "tap " + win.card(240.5f, 219.5f) + "\nwait 1.2\ndump face\n" +
           "tap " + win.rightTop(290, 414.7f) + "\nwait 0.6\ntap " + win.rightTop(290, 414.7f) + "\nwait 0.6\n" +
           "tap " + win.rightTop(290, 414.7f) + "\nwait 0.8\ndump ear\n" +
           "tap " + win.rightTop(290, 419.7f) + "\nwait 1.5\ndump result\n" +
           "tap " + win.leftTop(40, 384) + "\nwait 0.6\ndump doodle\n";
}

const nlohmann::json& worldOf(const nlohmann::json& dump, const std::string& picture) {
    static const nlohmann::json none = nlohmann::json::array({-1, -1, -1, -1});
    const nlohmann::json* node = headless::findTexture(dump["scene"], picture);
    return node ? (*node)["world"] : none;
}

void expectSameBox(const nlohmann::json& a, const nlohmann::json& b, const std::string& what) {
    ASSERT_EQ(a.size(), 4u) << what;
    ASSERT_EQ(b.size(), 4u) << what;
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(a[i].get<double>(), b[i].get<double>(), 0.05) << what << " [" << i << "]";
}

struct Shape {
    int w, h;
};
const Shape kShapes[] = {{480, 800}, {768, 1024}, {1080, 2400}};

/// One run per screen shape, so that ctest spreads them.
class HeadlessFigurePlace : public ::testing::TestWithParam<Shape> {};

} // namespace

TEST_P(HeadlessFigurePlace, TheFigureAndTheRoomStayPutFromFaceToDoodle) {
    ASSERT_TRUE(fs::exists(headless::kBinary)) << "build the tiny-clinic target first";
    const Shape& shape = GetParam();
    {
        const std::string size = std::to_string(shape.w) + "x" + std::to_string(shape.h);
        const fs::path out = fs::path(CLINIC_BINARY_DIR) / "test-artifacts" / "game" / ("figure_place_" + size);
        fs::create_directories(out.parent_path());
        const fs::path file = out.parent_path() / ("figure_place_" + size + ".script");
        std::ofstream(file) << script(Window(shape.w, shape.h));
        ASSERT_EQ(headless::runScript(file, out, size), 0) << headless::readText(out / "stdout.txt");
        const nlohmann::json face = headless::readDump(out, "face");
        const nlohmann::json ear = headless::readDump(out, "ear");
        const nlohmann::json result = headless::readDump(out, "result");
        const nlohmann::json doodle = headless::readDump(out, "doodle");
        ASSERT_EQ(ear["sceneStack"], nlohmann::json::array({"EarScene"}));
        ASSERT_EQ(result["sceneStack"], nlohmann::json::array({"ResultScene"}));
        ASSERT_EQ(doodle["sceneStack"].back(), "DoodleScene");
        // Boy 2's head, and with it every part on it.
        const nlohmann::json& head = worldOf(face, "boy2.png");
        expectSameBox(worldOf(ear, "boy2.png"), head, "ear scene");
        expectSameBox(worldOf(result, "boy2.png"), head, "result scene");
        expectSameBox(worldOf(doodle, "boy2.png"), head, "doodle scene");
        expectSameBox(worldOf(doodle, "boy2_eye_left_1.png"), worldOf(face, "boy2_eye_left_1.png"), "an eye");
        // The room behind the patient keeps its place when the doodle borrows the picture.
        expectSameBox(worldOf(doodle, "changj1.png"), worldOf(result, "changj1.png"), "the room");
    }
}

INSTANTIATE_TEST_SUITE_P(EachShape, HeadlessFigurePlace, ::testing::ValuesIn(kShapes),
                         [](const ::testing::TestParamInfo<Shape>& info) {
                             return std::to_string(info.param.w) + "x" + std::to_string(info.param.h);
                         });
