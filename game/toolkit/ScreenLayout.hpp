#pragma once
// ScreenLayout: layout of the 320 x 480 design box in the real window, touch conversion, screen capture.

#include "engine/base/Size.hpp"
#include "engine/base/Vec2.hpp"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Image;
class Node;
class Ref;
class TouchSet;
} // namespace engine

/// Static helpers only. The window is read from the Director on every call
/// (320 points wide, as high as the screen's aspect ratio makes it).
class ScreenLayout {
  public:
    /// The next album picture's file name: the counter "CAKE_PICTURE" + ".png", or the next
    /// free number when that file holds a saved picture (AlbumCounter).
    static std::string albumFileName();

    /// min(W / w, H / h): the design box fits inside the window.
    static float calculateFitScaleTimes(const engine::Size& designSize);
    /// max(W / w, H / h): the design box covers the window.
    static float calculateFillScaleTimes(const engine::Size& designSize);

    /// Each sets anchor (0, 0) and the fit scale s and pins the s-times design
    /// box (w x h) to a corner or edge of the window (W x H):
    /// lower-left corner at (0, 0).
    static void scaleLayerToLeftbottom(engine::Node* layer, const engine::Size& designSize);
    /// at (W - s·w, 0).
    static void scaleLayerToRightbottom(engine::Node* layer, const engine::Size& designSize);
    /// at (0, H - s·h).
    static void scaleLayerToLeftTop(engine::Node* layer, const engine::Size& designSize);
    /// at (W - s·w, H - s·h).
    static void scaleLayerToRightTop(engine::Node* layer, const engine::Size& designSize);
    /// at (W/2 - s·w/2, H - s·h).
    static void scaleLayerToMiddleTop(engine::Node* layer, const engine::Size& designSize);
    /// at (W/2 - s·w/2, 0).
    static void scaleLayerToMiddleBottom(engine::Node* layer, const engine::Size& designSize);

    /// Where the full-window background (BackgroundLayer: centred, fill-scaled from
    /// the 320 x 480 design box) shows its design point `onPicture`, in
    /// window points: (W/2, H/2) + fill scale x (onPicture - (160, 240)). For
    /// what stands in the drawn room (above its floor line) on every shape.
    static engine::Vec2 windowPointOfBackground(const engine::Vec2& onPicture);

    /// The patient's figure layer, in every scene it stands in (face, ear,
    /// result, and the doodle through the result): pinned middle-bottom like
    /// scaleLayerToMiddleBottom, at the fit scale, but never larger than a
    /// 320 x 533.3-point window (a 480 x 800 phone) leaves room for: in a box
    /// shorter than that (3:4) the figure shrinks with the box's height, so
    /// the buttons pinned to the top keep the headroom they have on a phone.
    static void scaleFigureLayerToMiddleBottom(engine::Node* layer, const engine::Size& designSize);

    /// Any one touch of `touches` in `node`'s own coordinates; (0, 0) for an empty set.
    static engine::Vec2 getLocationByTouchesInNode(const engine::TouchSet* touches, const engine::Node* node);
    /// printf "%d" of `value`.
    static std::string convertIntToString(int value);

    /// Draws `nodes` in order (each with its own transform) into a window-sized
    /// picture (at the window's pixels per point, at least one: never smaller
    /// than the design box in pixels, however small the window was made)
    /// and writes it as an RGB PNG named `fileName` in the writable
    /// directory; no nodes give an empty picture. False with a log line when
    /// no picture could be made or written.
    static bool saveScreenToFile(const std::string& fileName, const std::vector<engine::Node*>& nodes = {});
    /// The same capture without the frozen frame: `nodes` are kept and drawn
    /// and read back in the next frame's draw pass (the asking touch pays
    /// nothing); the PNG is encoded and written on the writer's worker
    /// thread, behind any capture still being written. The busy indicator
    /// shows from the request until then; `then` runs on the GL thread
    /// (through the GL thread queue) once the file is complete, with the full
    /// path and whether it was written (a failed write is logged, as the
    /// synchronous capture logs it).
    static void captureScreenThen(const std::string& fileName, const std::vector<engine::Node*>& nodes,
                                  std::function<void(const std::string& fullPath, bool written)> then);
    /// Captures now being written.
    static int capturesInFlight();
    /// Hands the current album picture (writable dir + albumFileName()) to the
    /// photo album; the platform's report advances the counter. `sender` is ignored.
    static void save(engine::Ref* sender);
    /// Drops unused textures and hands writable dir + "screen.png" to the mail composer.
    static void mail(engine::Ref* sender);

  private:
    static std::unique_ptr<engine::Image> renderScreen(const std::string& fileName,
                                                       const std::vector<engine::Node*>& nodes);
};
