// The desktop settings file (DATA/settings.conf): its promotion address.
#include "FuzzSupport.hpp"
#include "hosts/desktop/services/PromoSettings.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = fuzzsupport::writeInput("settings.conf", data, size);
    (void)desktop::promoUrlFromSettingsFile(path);
    // Whatever the file says, the address handed to the opener is an acceptable one.
    const std::string url = desktop::resolvePromoUrl("", "", path);
    if (!desktop::isAcceptablePromoUrl(url)) std::abort();
    return 0;
}
