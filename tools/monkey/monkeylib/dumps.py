"""Reads what a `dump NAME` left behind: the running scene and where a child could touch."""
import json

# Game and engine classes that answer a touch. Taps go to their centres.
BUTTON_CLASSES = {
    "MenuItem", "MenuItemImage", "MenuItemSprite", "ControlButton", "ControlSlider",
    "DrawTopBarButton", "ZRMenuControlButton", "ZRPlusControlButton", "KVVeltoSprite",
    "DrawPenTypeSegmentedControl", "StatefulSprite",
}
# Classes a finger drags: tools, the shake sprite, stickers, the canvas, sliders.
DRAG_CLASSES = {
    "TQTouchableSprite", "TQShakeAccelerateSprite", "ZRSticker", "DrawPenCanvas", "ControlSlider",
}


class Target:
    """A touchable box in window points."""

    def __init__(self, cls, box):
        self.cls = cls
        self.x, self.y, self.w, self.h = box

    def point(self, rng):
        """A point inside the middle half of the box."""
        return (self.x + self.w * rng.uniform(0.25, 0.75), self.y + self.h * rng.uniform(0.25, 0.75))

    def to_json(self):
        return [self.cls, [self.x, self.y, self.w, self.h]]

    @staticmethod
    def from_json(item):
        return Target(item[0], item[1])


class DumpView:
    """The scene class, the buttons, the draggable nodes and other visible nodes of one dump."""

    def __init__(self, scene, buttons, draggables, others):
        self.scene = scene
        self.buttons = buttons
        self.draggables = draggables
        self.others = others

    def to_json(self):
        return {"scene": self.scene, "buttons": [t.to_json() for t in self.buttons],
                "draggables": [t.to_json() for t in self.draggables],
                "others": [t.to_json() for t in self.others]}

    @staticmethod
    def from_json(data):
        def targets(key):
            return [Target.from_json(t) for t in data.get(key, [])]
        return DumpView(data["scene"], targets("buttons"), targets("draggables"), targets("others"))

    @staticmethod
    def empty():
        return DumpView("?", [], [], [])


def _on_screen(box, window):
    x, y, w, h = box
    return w > 0 and h > 0 and x + w > 0 and y + h > 0 and x < window[0] and y < window[1]


def _walk(node, window, view):
    if not node.get("visible", True) or node.get("opacity", 255) == 0:
        return
    box = node.get("world", [0, 0, 0, 0])
    cls = node.get("class", "")
    if _on_screen(box, window):
        target = Target(cls, box)
        if cls in BUTTON_CLASSES:
            view.buttons.append(target)
        if cls in DRAG_CLASSES:
            view.draggables.append(target)
        elif cls not in BUTTON_CLASSES and node.get("texture"):
            view.others.append(target)
    for child in node.get("children", []):
        _walk(child, window, view)


def read_dump(path, window_points):
    """Parses OUT/NAME.json; window_points is (width, height) of the window in points."""
    with open(path, encoding="utf-8") as f:
        data = json.load(f)
    stack = data.get("sceneStack") or ["?"]
    view = DumpView(stack[-1], [], [], [])
    _walk(data.get("scene", {}), window_points, view)
    # Nothing visible to aim at in a full-screen picture: keep the list short.
    view.others = view.others[:40]
    return view
