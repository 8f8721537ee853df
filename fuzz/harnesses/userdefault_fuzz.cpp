// The user defaults file: read as the album counter is read, then a write and a
// read-back, which must give the values written: the counter, and a text made
// of the input's first bytes (the store keeps any text a caller gives it, up to a NUL).
#include "FuzzSupport.hpp"
#include "engine/storage/UserDefault.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = fuzzsupport::writeInput("UserDefault.xml", data, size);
    engine::UserDefault& store = engine::UserDefault::instance();
    store.setFilePath(path);
    const int counter = store.getIntegerForKey("CAKE_PICTURE", 0);
    (void)store.getStringForKey("promo");
    (void)store.getBoolForKey("music", true);
    (void)store.getDoubleForKey("volume", 0.2);
    const int next = counter == 2147483647 ? 0 : counter + 1;
    // Up to the first NUL: the file keeps C strings, so a text holding NUL ends there.
    std::string text(reinterpret_cast<const char*>(data), size < 24 ? size : 24);
    text = text.substr(0, text.find('\0'));
    store.setIntegerForKey("CAKE_PICTURE", next);
    store.setStringForKey("fuzz text", text);
    if (!store.flush()) std::abort();
    store.purge();
    if (store.getIntegerForKey("CAKE_PICTURE", -1) != next) std::abort();  // the counter did not stick
    if (store.getStringForKey("fuzz text", "(none)") != text) std::abort();  // the text did not come back
    return 0;
}
