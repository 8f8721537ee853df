// The JVM test library: its probe installs recording hooks itself.

#include "hosts/android/jni/EntryHooksInstaller.hpp"

void installEntryHooksAtLoad() {}
