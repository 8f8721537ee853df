// The user defaults file: read as the album counter is read, then a write and a
// read-back, which must give the value written.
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
    store.setIntegerForKey("CAKE_PICTURE", next);
    if (!store.flush()) std::abort();
    store.purge();
    if (store.getIntegerForKey("CAKE_PICTURE", -1) != next) std::abort();  // the write did not stick
    return 0;
}
