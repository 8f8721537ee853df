"""Reads what a `dump NAME` left behind: the running scene and where a child could touch."""
import json

# Game and engine classes that answer a touch. Taps go to their centres.
BUTTON_CLASSES = {
    "MenuItem", "MenuItemImage", "MenuItemSprite", "ControlButton", "ControlSlider",
    "DrawTopBarButton", "PopupButton", "CellButton", "PromotionBadge",
    "DrawPenTypeSegmentedControl", "StatefulSprite",
}
# Classes a finger drags: tools, the shake sprite, stickers, the canvas, sliders.
DRAG_CLASSES = {
    "TouchableSprite", "ShakeSprite", "Sticker", "DrawPenCanvas", "ControlSlider",
}


class Target:
    """A touchable box in window points."""

    def __init__(self, cls, box, anchor=(0.5, 0.5), visible=None):
        self.cls = cls
        self.x, self.y, self.w, self.h = box
        self.anchor = tuple(anchor)
        self.visible = tuple(visible or box)  # the part inside the window: where a finger can be

    def centre(self):
        return (self.x + self.w / 2, self.y + self.h / 2)

    def anchor_point(self):
        """Where the node's position is, in window points (rotation ignored)."""
        return (self.x + self.w * self.anchor[0], self.y + self.h * self.anchor[1])

    def point(self, rng):
        """A point inside the middle half of the box's visible part."""
        x, y, w, h = self.visible
        return (x + w * rng.uniform(0.25, 0.75), y + h * rng.uniform(0.25, 0.75))

    def to_json(self):
        return [self.cls, [self.x, self.y, self.w, self.h], list(self.anchor), list(self.visible)]

    @staticmethod
    def from_json(item):
        return Target(*item)


class DumpView:
    """The scene class, the buttons, the draggable nodes and other visible nodes of one dump."""

    def __init__(self, scene, buttons, draggables, others, goals=None):
        self.scene = scene
        self.buttons = buttons
        self.draggables = draggables
        self.others = others
        self.goals = goals or []

    def to_json(self):
        return {"scene": self.scene, "buttons": [t.to_json() for t in self.buttons],
                "draggables": [t.to_json() for t in self.draggables],
                "others": [t.to_json() for t in self.others], "goals": [t.to_json() for t in self.goals]}

    @staticmethod
    def from_json(data):
        def targets(key):
            return [Target.from_json(t) for t in data.get(key, [])]
        return DumpView(data["scene"], targets("buttons"), targets("draggables"), targets("others"),
                        targets("goals"))

    @staticmethod
    def empty():
        return DumpView("?", [], [], [])


def _on_screen(box, window):
    x, y, w, h = box
    return w > 0 and h > 0 and x + w > 0 and y + h > 0 and x < window[0] and y < window[1]


def _clip(box, window):
    x, y, w, h = box
    left, bottom = max(x, 0.0), max(y, 0.0)
    right, top = min(x + w, window[0]), min(y + h, window[1])
    return (left, bottom, right - left, top - bottom)


def _walk(node, window, view, shown=True):
    shown = shown and node.get("visible", True) and node.get("opacity", 255) != 0
    box = node.get("world") or [0, 0, 0, 0]
    cls = node.get("class", "")
    if _on_screen(box, window):
        target = Target(cls, box, node.get("anchor", [0.5, 0.5]), _clip(box, window))
        # Moving pictures are where tools go: a pulsing hint (shown only while a
        # tool is held), a crawling bug.
        if (node.get("actions") or 0) > 0 and node.get("texture"):
            view.goals.append(target)
        if shown and cls in BUTTON_CLASSES:
            view.buttons.append(target)
        if shown and cls in DRAG_CLASSES:
            view.draggables.append(target)
        elif shown and cls not in BUTTON_CLASSES and node.get("texture"):
            view.others.append(target)
    for child in node.get("children", []):
        _walk(child, window, view, shown)


def read_dump(path, window_points):
    """Parses OUT/NAME.json; window_points is (width, height) of the window in points."""
    with open(path, encoding="utf-8") as f:
        data = json.load(f)
    stack = data.get("sceneStack") or ["?"]
    view = DumpView(stack[-1], [], [], [])
    _walk(data.get("scene", {}), window_points, view)
    # Nothing visible to aim at in a full-screen picture: keep the list short.
    view.others = view.others[:40]
    view.goals = view.goals[:20]
    return view
