#pragma once
// AutoreleasePool: releases objects handed to it when the frame ends.

#include <vector>

namespace engine {

class Ref;

/// Holds one pending release per autoreleased object. The director drains the
/// pool once per frame, after drawing, so that objects returned by `create`
/// live until their caller has had the frame to retain them.
class AutoreleasePool {
public:
    /// The process-wide pool (everything runs on the GL thread).
    static AutoreleasePool& current();

    /// Queues one release of `object`.
    void addObject(Ref* object);
    /// Releases every queued object; objects autoreleased while draining are
    /// released in the same call.
    void drain();
    /// Whether `object` has a pending release (tests, debugging).
    bool contains(const Ref* object) const;
    /// Number of pending releases.
    std::size_t size() const { return m_objects.size(); }

private:
    std::vector<Ref*> m_objects;
};

} // namespace engine
