/*
 * Loads plist atlases into one map of frames by name and remembers, per plist path, which names
 * each atlas supplied. A load resolves the plist, skips the work if the recorded names are all
 * present, and otherwise parses it, gets the sheet texture and builds the frames. The two maps
 * work together: removing a frame leaves a gap in its atlas's list, and that gap makes the next
 * load read the atlas again.
 */
#include "engine/render/SpriteFrameCache.hpp"

#include "engine/assets/FileUtils.hpp"
#include "engine/assets/PlistReader.hpp"
#include "engine/base/Log.hpp"
#include "engine/render/TextureCache.hpp"

namespace engine {

namespace {

// The second key is tried only when the first is absent, not when its value is unreadable.
const PlistValue& firstOf(const PlistValue& dict, const char* a, const char* b) {
    const PlistValue* v = dict.find(a);
    return v ? *v : dict[b];
}

// Without a sheet name in the metadata, the plist's own path with its extension swapped is used:
// "ui/hero.plist" gives "ui/hero.png".
std::string sheetPathFor(const std::string& plistPath, const PlistValue& root) {
    std::string sheet = root["metadata"]["textureFileName"].asString();
    if (sheet.empty()) {
        const std::size_t dot = plistPath.rfind('.');
        return (dot == std::string::npos ? plistPath : plistPath.substr(0, dot)) + ".png";
    }
    return FileUtils::directoryOf(plistPath) + sheet;
}

// Only the rectangle is required. An unreadable offset becomes the default Vec2, and an unreadable
// source size becomes the rectangle's size, as for an untrimmed frame.
SpriteFrame* frameFrom(const PlistValue& entry, Texture2D* sheet) {
    const auto rect = PlistReader::parseRect(firstOf(entry, "frame", "textureRect").asString());
    if (!rect) return nullptr;
    const Vec2 offset = PlistReader::parsePoint(firstOf(entry, "offset", "spriteOffset").asString()).value_or(Vec2());
    const Size source = PlistReader::parseSize(firstOf(entry, "sourceSize", "spriteSourceSize").asString())
                            .value_or(rect->size);
    const bool rotated = firstOf(entry, "rotated", "textureRotated").asBool(false);
    return SpriteFrame::create(sheet, *rect, rotated, offset, source);
}

} // namespace

SpriteFrameCache& SpriteFrameCache::instance() {
    static SpriteFrameCache s_cache;
    return s_cache;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plistName) {
    return addSpriteFramesWithFile(plistName, nullptr);
}

FileUtils::Resolved SpriteFrameCache::sheetOf(const std::string& plistName) {
    const FileUtils::Resolved found = FileUtils::instance().resolve(plistName);
    if (found.path.empty()) return {};
    // Path and scale are worked out as in addSpriteFramesWithFile, so a preload asks for the same
    // sheet as the later atlas load.
    return FileUtils::Resolved{sheetPathFor(found.path, PlistReader::parseFile(found.path)), found.scale};
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plistName, Texture2D* sheet) {
    const FileUtils::Resolved found = FileUtils::instance().resolve(plistName);
    if (found.path.empty()) {
        log("SPRITEFRAME", "cannot find atlas '%s'", plistName.c_str());
        return false;
    }
    auto loaded = m_atlases.find(found.path);
    // One missing name is enough to read the whole atlas again, which also replaces the frames
    // that were still there.
    if (loaded != m_atlases.end() && allLoaded(loaded->second)) return true;
    const PlistValue root = PlistReader::parseFile(found.path);
    if (!root["frames"].isDict()) {
        log("SPRITEFRAME", "atlas '%s' has no frames dictionary", plistName.c_str());
        return false;
    }
    if (!sheet) sheet = TextureCache::instance().addImageWithScale(sheetPathFor(found.path, root), found.scale);
    if (!sheet) {
        log("SPRITEFRAME", "atlas '%s': cannot load its sheet", plistName.c_str());
        return false;
    }
    return addFrames(found.path, root, sheet);
}

bool SpriteFrameCache::addFrames(const std::string& path, const PlistValue& root, Texture2D* sheet) {
    // Reached only once a sheet is available, so a failed load adds no record. Clearing the list
    // keeps a reload from naming frames twice.
    std::vector<std::string>& names = m_atlases[path];
    names.clear();
    for (const auto& [name, entry] : root["frames"].entries()) {
        SpriteFrame* frame = frameFrom(entry, sheet);
        if (!frame) {
            log("SPRITEFRAME", "atlas '%s': frame '%s' has no readable rectangle", path.c_str(), name.c_str());
            // A bad entry is skipped and not recorded; the rest of the atlas still loads and the
            // result is still true.
            continue;
        }
        frame->setName(name);
        // Replacing an entry drops only the cache's reference; a holder of the old frame keeps it.
        m_frames[name] = frame;
        names.push_back(name);
    }
    return true;
}

// An empty list counts as loaded, so an atlas that gave no frames is not parsed again while its
// record stays.
bool SpriteFrameCache::allLoaded(const std::vector<std::string>& names) const {
    for (const std::string& name : names) {
        if (!m_frames.count(name)) return false;
    }
    return true;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (!frame) return;
    // A frame added under a second name keeps its first one.
    if (frame->name().empty()) frame->setName(name);
    m_frames[name] = frame;
}

SpriteFrame* SpriteFrameCache::spriteFrameByName(const std::string& name) const {
    auto it = m_frames.find(name);
    if (it == m_frames.end()) {
        log("SPRITEFRAME", "no frame named '%s'", name.c_str());
        return nullptr;
    }
    return it->second.get();
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plistName) {
    // Resolving again gives the full path that keys the atlas map.
    std::string path = FileUtils::instance().resolve(plistName).path;
    auto atlas = m_atlases.find(path);
    if (atlas == m_atlases.end()) return;
    for (const std::string& name : atlas->second) m_frames.erase(name);
    m_atlases.erase(atlas);
}

// The atlas's list keeps the name on purpose of the check in allLoaded: its next load finds the
// gap and restores the frame.
void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) { m_frames.erase(name); }

void SpriteFrameCache::removeUnusedSpriteFrames() {
    for (auto it = m_frames.begin(); it != m_frames.end();) {
        // A count of 1 is the map's own reference. erase returns the next entry, so the iterator
        // stays valid.
        if (it->second->referenceCount() == 1) it = m_frames.erase(it);
        else ++it;
    }
    forgetAtlasesWithoutFrames();
}

// An atlas with at least one name left keeps its record, so removeSpriteFramesFromFile can still
// drop the rest.
void SpriteFrameCache::forgetAtlasesWithoutFrames() {
    for (auto it = m_atlases.begin(); it != m_atlases.end();) {
        bool any = false;
        for (const std::string& name : it->second) any = any || m_frames.count(name) != 0;
        if (any) ++it;
        else it = m_atlases.erase(it);
    }
}

void SpriteFrameCache::removeAllSpriteFrames() {
    m_frames.clear();
    m_atlases.clear();
}

} // namespace engine
