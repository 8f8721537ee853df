// The doodle scene's tool choices: the top bar buttons, the menus' callbacks and the brush they lead to.
#include "game/doodle/brushes/ChalkPen.hpp"
#include "game/doodle/brushes/DoubleColorPen.hpp"
#include "game/doodle/brushes/Eraser.hpp"
#include "game/doodle/brushes/LightPen.hpp"
#include "game/doodle/brushes/NormalPen.hpp"
#include "game/doodle/brushes/RandomColorPen.hpp"
#include "game/doodle/brushes/Stamp.hpp"
#include "game/doodle/menus/pens/DrawPensMenu.hpp"
#include "game/doodle/menus/stamps/DrawStampsMenu.hpp"
#include "game/doodle/resources/ResourcesLoader.hpp"
#include "game/doodle/scene/DoodleScene.hpp"
#include "game/doodle/widgets/DropDownPopLayer.hpp"

#include <algorithm>

namespace doodle {

namespace {

const ResourcesLoader& catalogue() { return Singleton<ResourcesLoader>::instance(); }

// Clamps like getUsedColorAtIndex, so an index outside the list gives the first or last pair
// instead of reading past the vector.
DoubleColor pairAt(int index) {
    const auto& pairs = catalogue().getDoubleColors();
    return pairs[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(pairs.size()) - 1))];
}

// Turns the pen data into a new brush. Each pen type reads its own colour index and scale, so
// switching types keeps the other types' settings. Type 0 and any number outside 1 to 4 end in the
// default branch, the NormalPen.
Brush* penBrush(const PenDataControl& d) {
    switch (d.penType) {
    case 1: {
        LightPen* pen = LightPen::create();
        // Main and shadow colour come from the same index; the centre is white whatever colour is
        // chosen.
        pen->setMainColor(catalogue().getUsedColorAtIndex(d.lightPenColorIndex));
        pen->setShadowColor(catalogue().getUsedColorAtIndex(d.lightPenColorIndex));
        pen->setCenterColor(engine::Color3B(255, 255, 255));
        pen->setScale(d.lightPenScale);
        return pen;
    }
    case 2: {
        DoubleColorPen* pen = DoubleColorPen::create();
        pen->setOutsideColor(pairAt(d.doubleColorPenColorIndex).outside);
        pen->setInsideColor(pairAt(d.doubleColorPenColorIndex).inside);
        pen->setScale(d.doubleColorPenScale);
        return pen;
    }
    case 3: {
        ChalkPen* pen = ChalkPen::create();
        pen->setColor(catalogue().getUsedColorAtIndex(d.chalkPenColorIndex));
        pen->setScale(d.chalkPenScale);
        return pen;
    }
    // No colour index is read for this type, which is why loadTopbarPenButton sends the bar a
    // colour only for types 0 to 3.
    case 4: {
        RandomColorPen* pen = RandomColorPen::create();
        pen->setScale(d.randomColorPenScale);
        return pen;
    }
    default: {
        NormalPen* pen = NormalPen::create();
        pen->setColor(catalogue().getUsedColorAtIndex(d.normalPenColorIndex));
        pen->setScale(d.normalPenScale);
        return pen;
    }
    }
}

} // namespace

// Builds a new brush from the current fields on every call, so a changed tool, pen setting, stamp
// index or eraser scale has no effect on the canvas until this runs again. Any button type other
// than stamp or eraser gives a pen.
void DoodleScene::loadBrush() {
    if (!m_drawPenCanvas)
        return;
    if (m_selectedButtonType == DrawTopBar::kSelectedStamp) {
        const auto& stamps = catalogue().getStampFiles();
        Stamp* stamp = Stamp::create();
        // The clamp keeps the lookup inside the list: an index of 24 would give position 23,
        // "stamp_24.png".
        stamp->setFileName(stamps[static_cast<std::size_t>(std::clamp(m_stampIndex, 0, int(stamps.size()) - 1))].fileName);
        stamp->setScale(1.0f);
        m_drawPenCanvas->setBrush(stamp);
    } else if (m_selectedButtonType == DrawTopBar::kSelectedEraser) {
        Eraser* eraser = Eraser::create();
        eraser->setScale(m_eraserScale);
        m_drawPenCanvas->setBrush(eraser);
    } else {
        m_drawPenCanvas->setBrush(penBrush(m_penData));
    }
}

// Uses the top bar unchecked: buildTopBar calls this only once the bar exists, and init fails
// without one. The type and colour are set before the reload so that the button can be rebuilt
// from them.
void DoodleScene::loadTopbarPenButton() {
    m_drawTopBar->setSelectedButtonType(m_selectedButtonType);
    m_drawTopBar->setPenTypeSelectedIndex(m_penData.penType);
    if (m_penData.penType >= 0 && m_penData.penType <= 3)
        m_drawTopBar->setPenColorSelectedIndex(m_penData.colorIndexOf(m_penData.penType));
    m_drawTopBar->reloadPenButton();
    // The button is fetched after the reload, so the target goes on the one the bar holds now.
    if (engine::ControlButton* pen = m_drawTopBar->getPenButton())
        pen->addTargetWithActionForControlEvents(this, &DoodleScene::penButtonPressedCallback,
                                                 engine::kControlEventTouchUpInside);
}

// Same order as for the pen button: index first, then reload, then the target on the button
// fetched afterwards.
void DoodleScene::loadTopbarStampButton() {
    m_drawTopBar->setStampSelectedIndex(m_stampIndex);
    m_drawTopBar->reloadStampButton();
    if (engine::ControlButton* stamp = m_drawTopBar->getStampButton())
        stamp->addTargetWithActionForControlEvents(this, &DoodleScene::stampButtonPressedCallback,
                                                   engine::kControlEventTouchUpInside);
}

void DoodleScene::showInPopLayer(engine::Node* menu) {
    const engine::Size size = getContentSize();
    DropDownPopLayer* pop = DropDownPopLayer::create(size.width, size.height);
    // If either is null, nothing is added and m_openPopLayer stays as it was.
    if (!pop || !menu)
        return;
    pop->setSubNode(menu);
    pop->setAnchorPoint(engine::Vec2(0, 0));
    pop->setPosition(engine::Vec2(0, 0));
    // This order is far above the background (1), canvas (2) and top bar (3), so the drop-down is
    // drawn over them.
    addChild(pop, 9999);
    pop->show(true);
    // While this is set, keyBackClicked returns early and the back key does not leave the scene;
    // hidePopLayerCallback clears it.
    m_openPopLayer = pop;
    pop->setWillHideTarget(this, &DoodleScene::hidePopLayerCallback);
}

// Finds the drop-down through the menu's direct parent rather than m_openPopLayer. A null menu, or
// one whose parent is not a PopLayer, is ignored.
void DoodleScene::hideMenuPopLayer(engine::Ref* menu) {
    auto* node = dynamic_cast<engine::Node*>(menu);
    if (auto* pop = node ? dynamic_cast<PopLayer*>(node->getParent()) : nullptr)
        pop->hide(true, true);
}

// Marks the pen as the tool at once, in both the bar and the scene, but the canvas keeps its
// earlier brush until pensMenuClosedCallback calls loadBrush.
void DoodleScene::penButtonPressedCallback(engine::Ref*, engine::ControlEvent) {
    m_drawTopBar->setSelectedButtonType(DrawTopBar::kSelectedPen);
    m_selectedButtonType = DrawTopBar::kSelectedPen;
    DrawPensMenu* menu = DrawPensMenu::create();
    if (!menu)
        return;
    menu->setListener(this);
    menu->setCloseSelector(&DoodleScene::pensMenuClosedCallback);
    menu->setPenStyleChangedSelector(&DoodleScene::pensMenuPenStyleChangedCallback);
    // Hands over the scene's present choice before the menu is shown, so it opens on the current
    // pen.
    menu->setDataControl(m_penData);
    showInPopLayer(menu);
}

// Follows the same path as the pen button: the tool changes now, the brush only when the menu
// closes, even if no other stamp was picked.
void DoodleScene::stampButtonPressedCallback(engine::Ref*, engine::ControlEvent) {
    m_drawTopBar->setSelectedButtonType(DrawTopBar::kSelectedStamp);
    m_selectedButtonType = DrawTopBar::kSelectedStamp;
    DrawStampsMenu* menu = DrawStampsMenu::create();
    if (!menu)
        return;
    menu->setListener(this);
    menu->setCloseSelector(&DoodleScene::stampsMenuClosedCallback);
    menu->setStampChangedSelector(&DoodleScene::stampsMenuStampChangedCallback);
    menu->setSelectedIndex(m_stampIndex);
    showInPopLayer(menu);
}

// No menu opens here, so no close callback would follow; the brush must be loaded directly.
void DoodleScene::eraserButtonPressedCallback(engine::Ref*, engine::ControlEvent) {
    m_drawTopBar->setSelectedButtonType(DrawTopBar::kSelectedEraser);
    m_selectedButtonType = DrawTopBar::kSelectedEraser;
    m_eraserScale = 3.0f;
    loadBrush();
}

// Runs while the menu is open: it refreshes the top bar and leaves the canvas alone.
void DoodleScene::pensMenuPenStyleChangedCallback(engine::Ref* menu) {
    if (auto* pens = dynamic_cast<DrawPensMenu*>(menu)) {
        m_penData = pens->getDataControl();
        loadTopbarPenButton();
    }
}

void DoodleScene::pensMenuClosedCallback(engine::Ref* menu) {
    if (auto* pens = dynamic_cast<DrawPensMenu*>(menu)) {
        // Read before the menu is hidden, so the final choice does not depend on the menu
        // outliving its drop-down.
        m_penData = pens->getDataControl();
        hideMenuPopLayer(menu);
    }
    // Outside the check, so the canvas gets a brush for the current tool even when the sender is
    // not a pens menu.
    loadBrush();
}

// Stores the index that stampsMenuClosedCallback later relies on, since that callback does not
// read the menu's index itself.
void DoodleScene::stampsMenuStampChangedCallback(engine::Ref* menu) {
    if (auto* stamps = dynamic_cast<DrawStampsMenu*>(menu)) {
        m_stampIndex = stamps->getSelectedIndex();
        loadTopbarStampButton();
    }
}

void DoodleScene::stampsMenuClosedCallback(engine::Ref* menu) {
    if (menu)
        hideMenuPopLayer(menu);
    loadBrush();
}

// Only forgets the pointer; the hiding is done by the drop-down. From here the back key leaves the
// scene again.
void DoodleScene::hidePopLayerCallback(engine::Ref*) { m_openPopLayer = nullptr; }

} // namespace doodle
