#pragma once
// InsideContent: the saved content node of the inside view with its foreign bodies and scars.

#include "engine/base/Rect.hpp"
#include "engine/base/RefPtr.hpp"
#include "engine/base/Vec2.hpp"
#include "engine/nodes/Sprite.hpp"

#include <vector>

class StatefulSprite;

namespace engine {
class Layer;
class Node;
} // namespace engine

namespace inside {

using SpriteList = std::vector<engine::RefPtr<engine::Sprite>>;

/// Everything inside the view lives in one content node that the shared game
/// state keeps while one patient is treated: the first visit makes it, later
/// visits move it into the new scene and list its children again by tag.
class InsideContent {
  public:
    static constexpr int kForeignBodyTag = 2000; ///< 2000..2004
    static constexpr int kForeignBodyCount = 5;
    static constexpr int kBugTag = 2500; ///< 2500..2503
    static constexpr int kBugCount = 4;
    static constexpr int kScarTag = 3000; ///< 3000..3003
    static constexpr int kScarCount = 4;
    /// Placement loops give up after this many draws and keep the last spot.
    static constexpr int kMaxPlacementTries = 1000;

    /// Puts the saved node into `contentLayer`, or a new empty one when none is
    /// saved yet; true when it is new (and still to be filled and saved).
    bool take(engine::Layer* contentLayer);
    /// Hands a newly filled node to the shared game state.
    void save();
    /// Five foreign bodies "zdx_%d.png" on the 2..119 point ring.
    void createForeignBodies();
    /// Four scars "bh%d.png" on the 85..119 point ring, turned along their radius.
    void createScars();
    /// The saved foreign bodies by tag.
    void relistForeignBodies();
    /// The saved scars by tag; healed ones are dropped from the node.
    void relistScars();
    /// Whether `rect` touches the square of side max(w, h) around any sprite of `list`.
    static bool overlapsAny(const SpriteList& list, const engine::Rect& rect);

    /// A point of the content layer, through world space, in the content node.
    engine::Vec2 contentPoint(const engine::Vec2& layerPoint) const;
    /// The point at `radius` and `degrees` round `centre` (content layer space), in the content node.
    engine::Vec2 pointOnRing(const engine::Vec2& centre, float radius, float degrees) const;
    /// `point` of `from`'s space in the content node.
    engine::Vec2 toContent(const engine::Node* from, const engine::Vec2& point) const;
    /// Takes `item` out of the content node for good (ignored when it is elsewhere).
    void removeFromContent(engine::Node* item);

    /// Being sucked away: listed so it is sucked once, and off the foreign body list.
    void markSucked(engine::Sprite* body);
    /// The foreign body list keeps its order without what is being sucked away.
    void dropSucked();
    /// A sucked body has arrived: off every list and out of the node.
    void sucked(engine::Node* body);
    /// The first untreated scar (in list order) whose `reach`-sized box round
    /// its position holds `point` (content node space), or null.
    StatefulSprite* untreatedScarUnder(const engine::Vec2& point, const engine::Size& reach) const;
    /// Ointment is on `scar`: it is treated for good and leaves the node when the scene ends.
    void applyOintment(StatefulSprite* scar);
    /// Leaving: removals whose animation was cut short still take their item out.
    void commitRemovals();

    engine::Node* node() const { return m_node.get(); }
    const SpriteList& foreignBodyList() const { return m_foreignBodyList; }
    const SpriteList& suckedList() const { return m_suckedList; }
    const SpriteList& scarList() const { return m_scarList; }
    const SpriteList& treatedList() const { return m_treatedList; }

    /// Whether `item` is in `list`; and taking it out.
    static bool listed(const SpriteList& list, const engine::Node* item);
    static void unlist(SpriteList& list, const engine::Node* item);

  private:
    void placeOnRing(engine::Sprite* item, int rMin, int rMax, const SpriteList& others, float* angle);

    engine::Layer* m_layer = nullptr;
    /// The saved content; the shared game state holds it too, so it outlives the scene.
    engine::RefPtr<engine::Node> m_node;
    SpriteList m_suckedList;
    SpriteList m_foreignBodyList;
    SpriteList m_scarList;
    SpriteList m_treatedList;
};

} // namespace inside
