#pragma once
// PromoSettings: where the maker's promotion site is, read from the user's settings.

#include <string>

namespace desktop {

/// The promotion address used when no setting gives one.
inline constexpr const char* kDefaultPromoUrl = "https://tinyclinic.example/more-games";

/// Whether `url` may be handed to the desktop's opener: "http://" or
/// "https://" followed by a host, no spaces or control characters, at most
/// 2000 bytes. Anything else (file:, a program name, a leading '-') is refused.
bool isAcceptablePromoUrl(const std::string& url);

/// The "promo-url" entry of a settings file of "key = value" lines ('#'
/// comments), or "" when the file or the entry is missing.
std::string promoUrlFromSettingsFile(const std::string& path);

/// Picks the address, first acceptable of: `option` (--promo-url), the
/// environment value `envValue` (TINY_CLINIC_PROMO_URL), the settings file
/// `settingsPath` (the settings file, see settingsPath()), kDefaultPromoUrl. A value that is set
/// but refused logs one "PROMO:" line and the next source is tried.
std::string resolvePromoUrl(const std::string& option, const std::string& envValue,
                            const std::string& settingsPath);

} // namespace desktop
