// End to end through the real game on every window shape the game meets: every scene, all six
// patients, from the dumps and screenshots the screenshot tool makes with the headless driver.

#include "engine/render/Image.hpp"
#include "support/HeadlessRunSupport.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iterator>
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
/// The scene on top at each of them: the run's taps and drags hit what they
/// aim at (the endoscope's drag reaching the ear opens the inside view).
const char* const kSceneClasses[] = {"TitleScene",   "PatientSelectScene", "FaceScene",   "EarScene",
                                     "InsideScene",  "ResultScene",        "DoodleScene", "ResultScene"};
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

// --- treatment targets and the tools that reach them --------------------------------

constexpr double kDesignWidth = 320.0;  ///< one tray page, design points
constexpr double kDesignHeight = 480.0;
constexpr double kNoLimit = 1e9;

/// Where a tool may stand (its position in its parent, design points, page 0's
/// frame for the tray): the game clamps the lamp, the laser pen and the hose.
struct Limits {
    double x0 = -kNoLimit, x1 = kNoLimit, y0 = -kNoLimit, y1 = kNoLimit;
};

/// How a tool treats: the part of it that must come over a target.
enum class WorkingPart {
    Position,  ///< its position (anchor point)
    LightBox,  ///< the lamp: the light's hit box, a LayerColor under its glow
    BeamTip,   ///< the laser pen: the anchor of its beam, jiguan3.png
    WaterBox,  ///< the hose: the water's hit box, made at the pick-up
};

struct ToolReach {
    const char* picture;
    WorkingPart part;
    std::vector<std::string> targets; ///< pictures, or picture name parts, of what it treats
    Limits (*limits)(const nlohmann::json& tool);
};

Limits noLimits(const nlohmann::json&) { return {}; }
Limits lampLimits(const nlohmann::json& lamp) {
    return {0.1 * kDesignWidth, lamp["size"][0].get<double>(), -kNoLimit, kNoLimit};
}
Limits laserLimits(const nlohmann::json& pen) {
    return {-kNoLimit, kNoLimit, 0.15 * kDesignHeight, pen["size"][1].get<double>()};
}
Limits hoseLimits(const nlohmann::json& hose) {
    const double h = hose["size"][1].get<double>();
    return {2.2 * kDesignWidth, 2.97 * kDesignWidth, 0.2 * h, 0.9 * h};
}

const ToolReach kFaceTools[] = {
    {"hongwaideng.png", WorkingPart::LightBox, {"xian_"}, lampLimits},
    {"zhenguan2.png", WorkingPart::Position, {"nongpao"}, noLimits},
    {"mianbang.png", WorkingPart::Position, {"_bt_", "_bt1_", "_bt2_"}, noLimits},
    {"shengfaye1.png", WorkingPart::Position, {"_bt_", "_bt1_", "_bt2_"}, noLimits},
    {"penhu1.png", WorkingPart::Position, {"jzb.png"}, noLimits},
    {"qudou1.png", WorkingPart::Position, {"dd_"}, noLimits},
    {"jiguan1.png", WorkingPart::BeamTip, {"queban.png"}, laserLimits},
    {"chuangketie.png", WorkingPart::Position, {"sk_"}, noLimits},
    {"penshui.png", WorkingPart::WaterBox, {"zdx_"}, hoseLimits},
    {"niezi2.png", WorkingPart::Position, {"mao1.png", "mao2.png", "mao3.png"}, noLimits},
};

std::string pictureOf(const nlohmann::json& node) {
    return node.contains("texture") && node["texture"].is_string() ? node["texture"].get<std::string>() : "";
}

bool treats(const ToolReach& tool, const std::string& picture) {
    return std::any_of(tool.targets.begin(), tool.targets.end(),
                       [&](const std::string& part) { return picture.find(part) != std::string::npos; });
}

/// A node's frame in window points: window = origin + scale * local.
struct Frame {
    double ox = 0.0, oy = 0.0, sx = 1.0, sy = 1.0;
    double x(double local) const { return ox + sx * local; }
    double y(double local) const { return oy + sy * local; }
};

Frame frameOf(const nlohmann::json& node) {
    const Box b = worldBox(node);
    const double w = node["size"][0].get<double>(), h = node["size"][1].get<double>();
    return {b.x0, b.y0, w > 0.0 ? (b.x1 - b.x0) / w : 1.0, h > 0.0 ? (b.y1 - b.y0) / h : 1.0};
}

/// The untreated targets a child sees on the head: visible, not faded out.
std::vector<Element> targetsOn(const nlohmann::json& head) {
    std::vector<Element> out;
    if (head.contains("children"))
        for (const auto& child : head["children"]) {
            const std::string picture = pictureOf(child);
            const bool isTarget = std::any_of(std::begin(kFaceTools), std::end(kFaceTools),
                                              [&](const ToolReach& t) { return treats(t, picture); });
            if (isTarget && child.value("visible", true) && child.value("opacity", 255) > 0)
                out.push_back({picture, worldBox(child), {}, &child});
        }
    return out;
}

/// The tool's working part in its own points.
Box workingPartInTool(const ToolReach& reach, const nlohmann::json& tool) {
    const double w = tool["size"][0].get<double>(), h = tool["size"][1].get<double>();
    const double ax = tool["anchor"][0].get<double>() * w, ay = tool["anchor"][1].get<double>() * h;
    switch (reach.part) {
    case WorkingPart::LightBox:
        if (const nlohmann::json* box = headless::findNode(tool, [](const nlohmann::json& n) {
                return n.value("class", "") == "LayerColor";
            })) {
            const Frame f = frameOf(tool);
            const Box b = worldBox(*box);
            return {(b.x0 - f.ox) / f.sx, (b.y0 - f.oy) / f.sy, (b.x1 - f.ox) / f.sx, (b.y1 - f.oy) / f.sy};
        }
        break;
    case WorkingPart::BeamTip:
        if (const nlohmann::json* beam = headless::findTexture(tool, "jiguan3.png")) {
            const double x = (*beam)["pos"][0].get<double>(), y = (*beam)["pos"][1].get<double>();
            return {x, y, x, y};
        }
        break;
    case WorkingPart::WaterBox: {
        // As the game makes it: 0.7 x 0.4 of the lamp glow's width, at the nozzle.
        const double g = 120.0;
        return {-0.45 * w, 0.97 * h, -0.45 * w + 0.7 * g, 0.97 * h + 0.4 * g};
    }
    case WorkingPart::Position: break;
    }
    return {ax, ay, ax, ay};
}

/// Whether dragging `tool` (a child of `parent`) can bring its working part
/// over the middle of `target` while the tool's position stays on screen and
/// inside its movement limits. A tray tool is dragged on its own page, the
/// tray slid one design width a page.
bool reaches(const ToolReach& reach, const nlohmann::json& tool, const nlohmann::json& parent, bool onTray,
             const Box& target, const Box& window) {
    const Frame parentFrame = frameOf(parent);
    const Frame toolFrame = frameOf(tool);
    const double px = tool["pos"][0].get<double>(), py = tool["pos"][1].get<double>();
    const double page = onTray ? std::floor(px / kDesignWidth) : 0.0;
    const double slide = page * kDesignWidth * parentFrame.sx;
    const Box local = workingPartInTool(reach, tool);
    const Box part{toolFrame.x(local.x0) - slide, toolFrame.y(local.y0), toolFrame.x(local.x1) - slide,
                   toolFrame.y(local.y1)};
    const double posX = parentFrame.x(px) - slide, posY = parentFrame.y(py);
    const Limits limits = reach.limits(tool);
    const double limitX0 = parentFrame.x(limits.x0) - slide, limitX1 = parentFrame.x(limits.x1) - slide;
    const double limitY0 = parentFrame.y(limits.y0), limitY1 = parentFrame.y(limits.y1);
    const double cx = 0.5 * (target.x0 + target.x1), cy = 0.5 * (target.y0 + target.y1);
    // The moves d that put the target's middle on the working part, and those
    // that keep the position on screen and within the limits.
    const double dx0 = std::max({cx - part.x1, std::max(limitX0, window.x0) - posX}),
                 dx1 = std::min({cx - part.x0, std::min(limitX1, window.x1) - posX});
    const double dy0 = std::max({cy - part.y1, std::max(limitY0, window.y0) - posY}),
                 dy1 = std::min({cy - part.y0, std::min(limitY1, window.y1) - posY});
    return dx0 <= dx1 && dy0 <= dy1;
}

/// Every face tool with its parent (the tools of later pages are hidden at rest).
struct PlacedTool {
    const ToolReach* reach;
    const nlohmann::json* tool;
    const nlohmann::json* parent;
    bool onTray;
};

void findFaceTools(const nlohmann::json& node, std::vector<PlacedTool>& out) {
    if (!node.contains("children"))
        return;
    for (const auto& child : node["children"]) {
        const std::string picture = pictureOf(child);
        if (child.value("class", "") == "TouchableSprite")
            for (const ToolReach& reach : kFaceTools)
                if (picture == reach.picture)
                    out.push_back({&reach, &child, &node, reach.part != WorkingPart::LightBox});
        findFaceTools(child, out);
    }
}

/// Every target on the head is whole on screen and reached by a tool that treats it.
void expectEveryTargetReachable(const nlohmann::json& dump, const char* head, const Box& window) {
    const nlohmann::json* onHead = headless::findTexture(dump["scene"], head);
    ASSERT_TRUE(onHead) << head << " in the face scene";
    std::vector<PlacedTool> tools;
    findFaceTools(dump["scene"], tools);
    const std::vector<Element> targets = targetsOn(*onHead);
    EXPECT_FALSE(targets.empty()) << "no treatment target on " << head;
    for (const Element& target : targets) {
        EXPECT_GE(target.box.meet(window).area() + 0.5, target.box.area()) << target.what << " is cut by the edge";
        bool treated = false, reached = false;
        for (const PlacedTool& t : tools) {
            if (!treats(*t.reach, target.what))
                continue;
            treated = true;
            reached = reached || reaches(*t.reach, *t.tool, *t.parent, t.onTray, target.box, window);
        }
        EXPECT_TRUE(treated) << "no tool for " << target.what;
        EXPECT_TRUE(reached) << target.what << " at " << target.box.x0 << "," << target.box.y0
                             << " cannot be reached by its tool";
    }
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
        // Mesa's software rasteriser would start a thread a core for every game
        // run; the runs already go two at a time beside other tests, so one
        // thread each draws the same pixels for about a fifth less processor time.
        const std::string command = "LP_NUM_THREADS=1 python3 '" + std::string(CLINIC_SOURCE_DIR) +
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
        for (std::size_t s = 0; s < std::size(kScenes); ++s) {
            const char* scene = kScenes[s];
            SCOPED_TRACE(std::string(prefix) + " " + scene);
            const nlohmann::json dump = headless::readDump(folder, scene);
            EXPECT_FALSE(dump.is_discarded()) << (folder / scene).string();
            if (dump.is_discarded())
                continue;
            EXPECT_EQ(dump["sceneStack"].back().get<std::string>(), kSceneClasses[s]) << "the run went astray";
            if (s >= 2) {
                EXPECT_EQ(dump["state"]["patientId"].get<int>(), patient + 1) << "another patient was picked";
            }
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
            if (std::string(scene) == "03-face")
                expectEveryTargetReachable(dump, kHeads[patient], window);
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

namespace {
#ifdef CLINIC_LAYOUT_PATH_SHAPES_ONLY
// One shape for each way the box is found: the window's own, the nearest in the range, turned after launch.
const char* const kShapes[] = {"480x800", "1280x800", "1280x800>800x1280"};
#else
const char* const kShapes[] = {"480x800",  "768x1024", "1080x1920", "1080x2400", "1280x800",
                               "2560x1600", "1024x768", "540x585",   "360x300",   "1280x800>800x1280"};
#endif
} // namespace

INSTANTIATE_TEST_SUITE_P(Shapes, EveryShape, ::testing::ValuesIn(kShapes),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             std::string name = shape(info.param);
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });
