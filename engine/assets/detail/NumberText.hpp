#pragma once
// NumberText: whole-text number parsing shared by the plist code (internal).

#include <cstdint>
#include <string>

namespace engine::detail {

/// Blanks (space, tab, CR, LF) removed from both ends.
std::string trimmedText(const std::string& text);
/// Whether the whole text (blanks around it allowed) is a decimal integer.
bool parseWholeInteger(const std::string& text, std::int64_t& out);
/// Whether the whole text (blanks around it allowed) is a decimal real;
/// independent of the process locale.
bool parseWholeReal(const std::string& text, double& out);

} // namespace engine::detail
