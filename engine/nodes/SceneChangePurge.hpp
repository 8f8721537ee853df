#pragma once
// SceneChangePurge: lets the pictures of a scene that is gone go, once the next one has settled.

namespace engine {

class Scene;

/// A scene builds itself while the one before it still runs (and, in a
/// cross-fade, is still drawn), so whatever the texture cache drops when the
/// new scene starts building leaves the old scene's pictures in it. They
/// would stay until the following change: the ear's 24 MB close-up sat
/// under the whole doodle. The frame after a new scene settles (the old one
/// released and the autorelease pool drained), the cache drops every
/// texture only it holds, keeping what a preload holds for the scenes to
/// come, and the heap returns the freed pages.
class SceneChangePurge {
public:
    /// After each frame, with the scene it drew (a transition counts as no change yet).
    void frameDrawn(const Scene* running);

private:
    const Scene* m_settled = nullptr; ///< compared only, never followed
    bool m_due = false;
};

} // namespace engine
