#pragma once
// SceneChangePurge: lets the pictures no scene on screen uses go, the frame after a scene change.

namespace engine {

class Scene;

/// A scene builds itself while the one before it still runs, so whatever
/// the texture cache drops when the new scene starts building leaves the old
/// scene's pictures in it. They would stay until the following change: the
/// ear's 24 MB close-up sat under the whole doodle. The frame after the
/// running scene changes (a transition starting counts, and so does its end;
/// what left the scene before was released and the autorelease pool
/// drained), the cache drops every texture only it holds, keeping what the
/// scenes still on screen use and what a preload holds for the scenes to
/// come, and the heap returns the freed pages.
class SceneChangePurge {
public:
    /// After each frame, with the scene it drew (a transition is a scene here).
    void frameDrawn(const Scene* running);

private:
    const Scene* m_lastSeen = nullptr; ///< compared only, never followed
    bool m_due = false;
};

} // namespace engine
