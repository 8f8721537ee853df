#pragma once
// Device language: the language code the host reports, read by the strings table.

#include <string>

namespace localisation {

/// Sets the device language the host found ("en", "ja", ...: a lower-case
/// ISO 639-1 code; the Android host passes the locale's language, the desktop
/// host its --lang option or its locale). Takes effect for tables built later;
/// the font catalogue's fallback order and the pictures' language variants
/// (engine::FileUtils::setLanguageVariant) follow it at once.
void setDeviceLanguage(const std::string& code);

/// The language last set; "en" until a host sets one.
std::string deviceLanguage();

} // namespace localisation
