#pragma once
// showExitConfirmDlg: the back key's request for the platform's exit confirmation.

/// Asks the installed platform backend to show its exit confirmation. Whether
/// the app then closes is decided by the host; without a backend nothing happens.
void showExitConfirmDlg();
