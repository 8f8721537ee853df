#pragma once
// ResourcesLoader: the fixed catalogue of pen colours, colour pairs, random colours and stamps.

#include "engine/base/Color3B.hpp"
#include "game/doodle/resources/ChalkPenFile.hpp"
#include "game/doodle/resources/DoubleColor.hpp"
#include "game/doodle/resources/DoubleColorPenFile.hpp"
#include "game/doodle/resources/LightPenFile.hpp"
#include "game/doodle/resources/NormalPenFile.hpp"
#include "game/doodle/resources/StampFile.hpp"
#include "game/doodle/support/Singleton.hpp"

#include <vector>

namespace doodle {

/// Built once from constant tables and read-only afterwards, except for the
/// memory of the last random colour. Reach it through
/// Singleton<ResourcesLoader>::instance(); main thread only.
class ResourcesLoader {
  public:
    /// Number of entries of every list but the random colours.
    static constexpr int kColorCount = 24;
    /// Number of random colours.
    static constexpr int kRandomColorCount = 21;

    ResourcesLoader();

    /// The 24 used colours (pencil, highlighter, chalk).
    const std::vector<engine::Color3B>& getUsedColors() const { return m_usedColors; }
    /// The 24 colour pairs of the two-colour pen.
    const std::vector<DoubleColor>& getDoubleColors() const { return m_doubleColors; }
    const std::vector<NormalPenFile>& getNormalPenFiles() const { return m_normalPenFiles; }
    const std::vector<LightPenFile>& getLightPenFiles() const { return m_lightPenFiles; }
    const std::vector<DoubleColorPenFile>& getDoubleColorPenFiles() const { return m_doubleColorPenFiles; }
    const std::vector<ChalkPenFile>& getChalkPenFiles() const { return m_chalkPenFiles; }
    /// The 24 stamp frame names, "stamp_1.png" to "stamp_24.png".
    const std::vector<StampFile>& getStampFiles() const { return m_stampFiles; }

    /// A random colour whose index differs from the previous call's (from
    /// any caller); the first call of the process never gives index 0.
    engine::Color3B randomColor() const;
    /// The used colour at `index`, clamped to the first and the last.
    engine::Color3B getUsedColorAtIndex(int index) const;

  private:
    std::vector<engine::Color3B> m_usedColors;
    std::vector<DoubleColor> m_doubleColors;
    std::vector<engine::Color3B> m_randomColors;
    std::vector<NormalPenFile> m_normalPenFiles;
    std::vector<LightPenFile> m_lightPenFiles;
    std::vector<DoubleColorPenFile> m_doubleColorPenFiles;
    std::vector<ChalkPenFile> m_chalkPenFiles;
    std::vector<StampFile> m_stampFiles;
};

} // namespace doodle
