#pragma once
// PromotionServices: the game's entry to the promotion services of the platform.

/// Stateless wrapper over the installed PlatformBridge; no-ops without one.
class PromotionServices {
  public:
    /// Opens the maker's promotion site (title and result scenes' badges).
    static void openVeltoUrl();
    /// Prepares the app-promotion service (selection and result scenes).
    static void loadChartBoost();
};
