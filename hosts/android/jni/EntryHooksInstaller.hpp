#pragma once
// EntryHooksInstaller: who connects the JNI entry points to the game at library load.

/// Installs the hooks the entry points call. The shipped library connects
/// them to the game's AppRunner; the JVM test library leaves them to its
/// probe, which records what reaches them.
void installEntryHooksAtLoad();
