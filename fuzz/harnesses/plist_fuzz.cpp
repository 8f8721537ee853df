// The XML property-list reader and the atlas geometry strings.
#include "FuzzSupport.hpp"
#include "engine/assets/PlistReader.hpp"

#include <string>

namespace {

// Reads every value the way the game's readers do, to reach each accessor.
void walk(const engine::PlistValue& value, int depth) {
    if (depth > engine::PlistReader::kMaxDepth + 1) std::abort();  // deeper documents are refused
    (void)value.asString();
    (void)value.asInt(0);
    (void)value.asBool(false);
    (void)value.asFloat(0.0f);
    if (value.isDict()) {
        for (const auto& [key, child] : value.entries()) walk(child, depth + 1);
    } else if (value.isArray()) {
        for (const auto& child : value.items()) walk(child, depth + 1);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzsupport::scratchDir();  // quiet log
    const std::string text(reinterpret_cast<const char*>(data), size);
    walk(engine::PlistReader::parseString(text, "fuzz"), 0);
    (void)engine::PlistReader::parsePoint(text);
    (void)engine::PlistReader::parseSize(text);
    (void)engine::PlistReader::parseRect(text);
    return 0;
}
