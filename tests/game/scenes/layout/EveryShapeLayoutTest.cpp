// End to end through the real game on every window shape the game meets: every scene, all six
// patients, from the dumps and screenshots the screenshot tool makes with the headless driver.

#include "engine/render/Image.hpp"
#include "support/HeadlessRunSupport.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const char* const kPrefixes[] = {"boy1", "girl", "old", "boy2", "xxg", "js"};
/// Each patient's head picture (every face part stands on it).
const char* const kHeads[] = {"boy1.png", "girl-hd.png", "old-hd.png", "boy2.png", "xxg-hd.png", "js-hd.png"};
/// The scenes at rest (the held endoscope and the fresh drawing are moments, not layouts).
const char* const kScenes[] = {"01-title", "02-selection", "03-face", "04-ear", "06-inside",
                               "07-result", "08-doodle",   "10-result-drawn"};
/// What a child can press or drag.
const char* const kInteractive[] = {"MenuItemImage", "MenuItemSprite", "ControlButton", "TouchableSprite",
                                    "DrawTopBarButton"};

struct Box {
    double x0, y0, x1, y1;
    double area() const { return std::max(0.0, x1 - x0) * std::max(0.0, y1 - y0); }
    Box meet(const Box& o) const {
        return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
    }
};

struct Element {
    std::string what; ///< class and picture, for the messages
    Box box;
    std::vector<const nlohmann::json*> path; ///< its ancestors, to tell a part from a neighbour
    const nlohmann::json* node = nullptr;
};

/// Tools that come in from an edge by design (the lamp on its wall arm, the
/// endoscope on its cable, the inside view's tools from below): enough of
/// each must show to be seen and taken, the rest may run off that edge.
struct EdgeTool {
    const char* picture;
    double share; ///< of its box on screen, at least
};
const EdgeTool kEdgeTools[] = {{"hongwaideng.png", 0.4}, {"xianweijin.png", 0.25}, {"ziwaideng2.png", 0.4},
                               {"yaogao2.png", 0.4},     {"shachong1.png", 0.4},   {"xiguan1.png", 0.2},
                               {"zhenguan2.png", 0.95},  {"mianbang.png", 0.95}};

double leastShareOnScreen(const std::string& what) {
    for (const EdgeTool& tool : kEdgeTools)
        if (what.find(tool.picture) != std::string::npos)
            return tool.share;
    return 1.0;
}

bool isInteractive(const nlohmann::json& node) {
    const std::string cls = node.value("class", "");
    return std::find(std::begin(kInteractive), std::end(kInteractive), cls) != std::end(kInteractive);
}

Box worldBox(const nlohmann::json& node) {
    const auto& w = node["world"];
    return {w[0].get<double>(), w[1].get<double>(), w[0].get<double>() + w[2].get<double>(),
            w[1].get<double>() + w[3].get<double>()};
}

// Interactive nodes a child sees: visible and not fully transparent, with every ancestor so.
void collect(const nlohmann::json& node, std::vector<const nlohmann::json*>& path, std::vector<Element>& out) {
    if (!node.value("visible", true) || node.value("opacity", 255) == 0)
        return;
    if (isInteractive(node)) {
        const std::string picture = node["texture"].is_string() ? node["texture"].get<std::string>() : "";
        out.push_back({node.value("class", "") + " " + picture, worldBox(node), path, &node});
    }
    path.push_back(&node);
    if (node.contains("children"))
        for (const auto& child : node["children"])
            collect(child, path, out);
    path.pop_back();
}

bool isPartOf(const Element& a, const Element& b) {
    return std::find(a.path.begin(), a.path.end(), b.node) != a.path.end() ||
           std::find(b.path.begin(), b.path.end(), a.node) != b.path.end();
}

std::string shape(const std::string& size) {
    std::string name = size;
    if (const auto arrow = name.find('>'); arrow != std::string::npos)
        name.replace(arrow, 1, "-to-");
    return name;
}

/// Pixels of `image` that are pure black: nothing the game draws is, so one is a bar.
int blackPixels(const engine::Image& image) {
    int black = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const engine::Color4B c = image.pixelAt(x, y);
            black += c.r < 3 && c.g < 3 && c.b < 3;
        }
    return black;
}

class EveryShape : public ::testing::TestWithParam<const char*> {
  protected:
    /// The screenshot tool's run for this shape, every patient, with dumps; returns its folder.
    fs::path play() {
        const fs::path out = fs::path(CLINIC_BINARY_DIR) / "test-artifacts" / "layout" / shape(GetParam());
        fs::remove_all(out);
        const std::string command = "python3 '" + std::string(CLINIC_SOURCE_DIR) +
                                    "/tools/screenshots/shoot.py' --game '" + headless::kBinary.string() +
                                    "' --out '" + out.string() + "' --sizes '" + GetParam() +
                                    "' --dumps --jobs 2 > '" + out.string() + ".txt' 2>&1";
        fs::create_directories(out);
        EXPECT_EQ(std::system(command.c_str()), 0) << headless::readText(out.string() + ".txt");
        return out / shape(GetParam());
    }
};

} // namespace

TEST_P(EveryShape, EveryScenePatientIsWholeUsableStillAndDrawnToTheEdges) {
    ASSERT_TRUE(fs::exists(headless::kBinary)) << "build the tiny-clinic target first";
    const fs::path runs = play();
    for (int patient = 0; patient < 6; ++patient) {
        const char* prefix = kPrefixes[patient];
        const fs::path folder = runs / prefix;
        for (const char* scene : kScenes) {
            SCOPED_TRACE(std::string(prefix) + " " + scene);
            const nlohmann::json dump = headless::readDump(folder, scene);
            EXPECT_FALSE(dump.is_discarded()) << (folder / scene).string();
            if (dump.is_discarded())
                continue;
            const double w = dump["window"][0].get<double>(), h = dump["window"][1].get<double>();
            const Box window{-0.5, -0.5, w + 0.5, h + 0.5};
            std::vector<Element> elements;
            std::vector<const nlohmann::json*> path;
            collect(dump["scene"], path, elements);
            EXPECT_FALSE(elements.empty()) << "nothing to press";
            for (const Element& e : elements) {
                const double shown = e.box.meet(window).area();
                // Wholly off screen is a hidden control (the selection's home item), not a layout.
                if (shown <= 0.0)
                    continue;
                EXPECT_GE(shown + 1.0, leastShareOnScreen(e.what) * e.box.area()) << e.what << " is cut by the edge";
            }
            for (std::size_t i = 0; i < elements.size(); ++i) {
                for (std::size_t j = i + 1; j < elements.size(); ++j) {
                    if (isPartOf(elements[i], elements[j]))
                        continue;
                    EXPECT_LT(elements[i].box.meet(elements[j].box).area(), 1.0)
                        << elements[i].what << " overlaps " << elements[j].what;
                }
            }
            engine::Image shot;
            EXPECT_TRUE(shot.initWithImageFile((folder / (std::string(scene) + ".png")).string()));
            EXPECT_EQ(blackPixels(shot), 0) << "black pixels: a bar where a background belongs";
        }
        // The patient stands at one place on the screen from the face to the doodle.
        const std::string head = kHeads[patient];
        const nlohmann::json face = headless::readDump(folder, "03-face");
        const nlohmann::json* onFace = face.is_discarded() ? nullptr : headless::findTexture(face["scene"], head);
        EXPECT_TRUE(onFace) << head << " in the face scene";
        if (!onFace)
            continue;
        for (const char* scene : {"04-ear", "07-result", "08-doodle"}) {
            const nlohmann::json dump = headless::readDump(folder, scene);
            const nlohmann::json* there = dump.is_discarded() ? nullptr : headless::findTexture(dump["scene"], head);
            EXPECT_TRUE(there) << prefix << " in " << scene;
            if (!there)
                continue;
            for (int i = 0; i < 4; ++i)
                EXPECT_NEAR((*there)["world"][i].get<double>(), (*onFace)["world"][i].get<double>(), 0.05)
                    << prefix << " moved in " << scene;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, EveryShape,
                         ::testing::Values("480x800", "768x1024", "1080x1920", "1080x2400", "1280x800", "2560x1600",
                                           "1024x768", "540x585", "360x300", "1280x800>800x1280"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             std::string name = shape(info.param);
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });
