#pragma once
// SpriteFrameCache: sprite frames by name, loaded from plist atlases.

#include "engine/assets/FileUtils.hpp"
#include "engine/base/RefPtr.hpp"
#include "engine/render/SpriteFrame.hpp"

#include <map>
#include <string>
#include <vector>

namespace engine {

class PlistValue;

/// Frames of the common XML plist atlas format: dict "frames" -> frame name
/// -> {frame "{{x,y},{w,h}}", offset "{x,y}", rotated, sourceSize "{w,h}"}
/// (the format-3 keys textureRect, spriteOffset, textureRotated and
/// spriteSourceSize are read too) and "metadata" -> {textureFileName}, the
/// sheet next to the plist. Rectangles are sheet pixels; the plist's density
/// variant gives the sheet's scale, so frames have the same point size at
/// every density.
class SpriteFrameCache {
public:
    /// The process-wide cache.
    static SpriteFrameCache& instance();

    /// Loads every frame of the atlas `plistName` (resource name or full
    /// path); a frame name already present is replaced. Loading an atlas
    /// whose frames are all still loaded does nothing. False with a log line.
    bool addSpriteFramesWithFile(const std::string& plistName);
    /// The sheet file of the atlas `plistName` with the scale its frames
    /// load it at (the plist's density), without loading anything; an empty
    /// path when the atlas is missing. Lets a scene preload another's atlases.
    static FileUtils::Resolved sheetOf(const std::string& plistName);
    /// Same, with a sheet texture given by the caller.
    bool addSpriteFramesWithFile(const std::string& plistName, Texture2D* sheet);
    /// Adds (or replaces) one frame under `name`.
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    /// The frame called `name`, or null with a log line.
    SpriteFrame* spriteFrameByName(const std::string& name) const;
    /// Whether a frame of that name is loaded (no log line).
    bool hasSpriteFrame(const std::string& name) const { return m_frames.count(name) != 0; }

    /// Drops the frames that the atlas `plistName` added.
    void removeSpriteFramesFromFile(const std::string& plistName);
    void removeSpriteFrameByName(const std::string& name);
    /// Drops frames that nothing but the cache holds (their atlases count as unloaded).
    void removeUnusedSpriteFrames();
    void removeAllSpriteFrames();
    std::size_t count() const { return m_frames.size(); }

private:
    SpriteFrameCache() = default;
    bool addFrames(const std::string& path, const PlistValue& root, Texture2D* sheet);
    void forgetAtlasesWithoutFrames();
    bool allLoaded(const std::vector<std::string>& names) const;

    std::map<std::string, RefPtr<SpriteFrame>> m_frames;
    std::map<std::string, std::vector<std::string>> m_atlases; ///< plist full path -> its frame names
};

} // namespace engine
