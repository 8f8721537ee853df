#pragma once
// languageFromLocale: the device language of a desktop session.

#include "hosts/desktop/services/XdgPaths.hpp"

#include <string>

namespace desktop {

/// The lower-case two- or three-letter language of the first set of
/// LANGUAGE (its first entry), LC_ALL, LC_MESSAGES, LANG ("ja_JP.UTF-8" ->
/// "ja"); "en" when none is set or it is "C"/"POSIX".
std::string languageFromLocale(const Environment& env);

} // namespace desktop
