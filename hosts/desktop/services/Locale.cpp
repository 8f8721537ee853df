#include "hosts/desktop/services/Locale.hpp"

#include <cctype>

namespace desktop {

namespace {

std::string languagePart(const std::string& locale) {
    std::string code;
    for (char c : locale) {
        if (!std::isalpha(static_cast<unsigned char>(c))) break;
        code += char(std::tolower(static_cast<unsigned char>(c)));
    }
    return code;
}

} // namespace

std::string languageCode(const std::string& tag) {
    const std::string code = languagePart(tag);
    return code.size() == 2 || code.size() == 3 ? code : "";
}

std::string languageFromLocale(const Environment& env) {
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        std::string value = env.get(name);
        if (value.empty()) continue;
        value = value.substr(0, value.find(':'));
        if (value == "C" || value == "POSIX" || value.rfind("C.", 0) == 0) return "en";
        const std::string code = languageCode(value);
        if (!code.empty()) return code;
    }
    return "en";
}

} // namespace desktop
