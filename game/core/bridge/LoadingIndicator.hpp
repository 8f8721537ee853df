#pragma once
// LoadingIndicator: the platform's busy indicator, shown while the doodle scene builds.

/// Stateless wrapper over the installed PlatformBridge; no-ops without one.
class LoadingIndicator {
  public:
    /// Shows the busy indicator over the game.
    static void showLoadingIndicator();
    /// Hides the busy indicator.
    static void hideLoadingIndicator();
};
