// The shipped library: the entry points drive the real game.

#include "hosts/android/jni/game/GameEntry.hpp"
#include "hosts/android/jni/EntryHooksInstaller.hpp"

void installEntryHooksAtLoad() { installAppEntryHooks(); }
