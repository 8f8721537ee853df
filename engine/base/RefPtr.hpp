#pragma once
// RefPtr: a field that holds one reference to a Ref object.

#include <utility>

namespace engine {

/// Smart pointer that retains what it points to and releases it when reset or
/// destroyed. Use it for every field that owns a reference; plain pointers
/// never own.
template <typename T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    /// Retains `object` (which may be null).
    RefPtr(T* object) : m_ptr(object) { retainPtr(); }
    RefPtr(const RefPtr& other) : m_ptr(other.m_ptr) { retainPtr(); }
    RefPtr(RefPtr&& other) noexcept : m_ptr(other.m_ptr) { other.m_ptr = nullptr; }
    template <typename U>
    RefPtr(const RefPtr<U>& other) : m_ptr(other.get()) { retainPtr(); }
    ~RefPtr() { releasePtr(); }

    // cppcheck-suppress operatorEqVarError ; reset() assigns m_ptr
    RefPtr& operator=(const RefPtr& other) {
        if (this != &other) reset(other.m_ptr);
        return *this;
    }
    RefPtr& operator=(RefPtr&& other) noexcept {
        if (this != &other) {
            releasePtr();
            m_ptr = other.m_ptr;
            other.m_ptr = nullptr;
        }
        return *this;
    }
    RefPtr& operator=(T* object) {
        reset(object);
        return *this;
    }

    /// Points at `object` (retained) and releases the previous object. Safe
    /// when `object` is the current one or is owned only by it.
    void reset(T* object = nullptr) {
        T* old = m_ptr;
        m_ptr = object;
        retainPtr();
        if (old) old->release();
    }

    T* get() const { return m_ptr; }
    T* operator->() const { return m_ptr; }
    T& operator*() const { return *m_ptr; }
    explicit operator bool() const { return m_ptr != nullptr; }
    operator T*() const { return m_ptr; }

private:
    void retainPtr() {
        if (m_ptr) m_ptr->retain();
    }
    void releasePtr() {
        if (m_ptr) m_ptr->release();
        m_ptr = nullptr;
    }

    T* m_ptr = nullptr;
};

} // namespace engine
