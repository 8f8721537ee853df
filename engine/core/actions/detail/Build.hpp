#pragma once
// Two-phase construction for actions whose initialisers take arguments.

namespace engine::detail {

/// `new T`, run `init(object)`, autorelease on success; delete and null on failure.
template <typename T, typename Init>
T* build(Init&& init) {
    T* object = new T();
    if (!init(*object)) {
        delete object;
        return nullptr;
    }
    object->autorelease();
    return object;
}

} // namespace engine::detail
