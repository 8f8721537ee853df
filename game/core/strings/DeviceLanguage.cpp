#include "game/core/strings/DeviceLanguage.hpp"

#include "engine/assets/FileUtils.hpp"
#include "engine/render/FontCatalog.hpp"

namespace localisation {

namespace {

std::string& language() {
    static std::string s_language = "en";
    return s_language;
}

} // namespace

void setDeviceLanguage(const std::string& code) {
    language() = code;
    // The labels' fallback faces follow the language, so a Chinese text
    // takes its Han from the Chinese face.
    engine::FontCatalog::instance().setLanguage(code);
    // Pictures with words in them (the title, the selection's heading, the
    // doodle bar) have a variant per language; English keeps the plain files.
    engine::FileUtils::instance().setLanguageVariant(code == "en" ? "" : code);
}

std::string deviceLanguage() {
    return language();
}

} // namespace localisation
