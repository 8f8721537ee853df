// The shipped library: the entry points drive the real game.

#include "game/core/app/AppEntry.hpp"
#include "hosts/android/jni/EntryHooksInstaller.hpp"

void installEntryHooksAtLoad() { installAppEntryHooks(); }
