#include "hosts/android/jni/AppEntryHooks.hpp"

#include <utility>

namespace {

AppEntryHooks& hooks() {
    static AppEntryHooks s_hooks;
    return s_hooks;
}

} // namespace

void setAppEntryHooks(AppEntryHooks newHooks) {
    hooks() = std::move(newHooks);
}

const AppEntryHooks& appEntryHooks() {
    return hooks();
}
