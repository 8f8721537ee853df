// The localised strings tables ("en.txt", "jp.txt"): read as the game reads them.
#include "FuzzSupport.hpp"
#include "game/core/strings/DeviceLanguage.hpp"
#include "game/core/strings/LocalisedStrings.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const bool japanese = size > 0 && (data[0] & 1);
    fuzzsupport::writeInput(japanese ? "jp.txt" : "en.txt", data, size);
    localisation::setDeviceLanguage(japanese ? "ja" : "en");
    localisation::LocalisedStrings table;
    // Keys the game looks up, and one that is surely missing: an unknown key comes back as itself.
    for (const char* key : {"Play", "Next", "Doodle", "Save", "Mail", "no such key"}) {
        const std::string value = table.valueForString(key);
        if (value.empty()) std::abort();
    }
    return 0;
}
