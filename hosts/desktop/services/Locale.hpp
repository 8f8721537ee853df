#pragma once
// languageFromLocale: the device language of a desktop session.

#include "hosts/desktop/services/XdgPaths.hpp"

#include <string>

namespace desktop {

/// The lower-case two- or three-letter language of the first set of
/// LANGUAGE (its first entry), LC_ALL, LC_MESSAGES, LANG ("ja_JP.UTF-8" ->
/// "ja"); "en" when none is set or it is "C"/"POSIX".
std::string languageFromLocale(const Environment& env);

/// The language part of a tag such as "ja-JP", "ja_JP.UTF-8" or "JA",
/// lower-case ("ja"); "" when it does not start with two or three letters.
std::string languageCode(const std::string& tag);

} // namespace desktop
