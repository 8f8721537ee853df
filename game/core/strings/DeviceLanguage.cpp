#include "game/core/strings/DeviceLanguage.hpp"

namespace KVSupports {

namespace {

std::string& language() {
    static std::string s_language = "en";
    return s_language;
}

} // namespace

void setDeviceLanguage(const std::string& code) {
    language() = code;
}

std::string deviceLanguage() {
    return language();
}

} // namespace KVSupports
