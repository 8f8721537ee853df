#pragma once
// Singleton: the lazily built, process-wide instance of a class.

namespace doodle {

/// `instance()` builds T on the first call (the language guarantees exactly
/// one constructing caller) and destroys it at process exit.
template <typename T>
class Singleton {
  public:
    /// The one instance of T.
    static T& instance() {
        static T s_instance;
        return s_instance;
    }
};

} // namespace doodle
