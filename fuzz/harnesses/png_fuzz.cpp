// PNG decoding: every picture the game shows goes through Image.
#include "FuzzSupport.hpp"
#include "engine/render/Image.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzsupport::scratchDir();  // quiet log
    engine::Image image;
    if (image.initWithImageData(data, size, "fuzz")) {
        if (image.width() <= 0 || image.height() <= 0) std::abort();  // a decoded picture has pixels
    }
    return 0;
}
