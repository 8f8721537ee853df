#include "game/doodle/resources/ResourcesLoader.hpp"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace doodle {
namespace {

using engine::Color3B;

const Color3B kUsedColors[] = {
    {0, 0, 0},       {255, 255, 255}, {127, 127, 127}, {196, 0, 0},   {121, 1, 1},     {255, 99, 161},
    {0, 120, 255},   {0, 18, 255},    {78, 0, 255},    {144, 0, 255}, {255, 0, 210},   {246, 120, 254},
    {0, 198, 255},   {133, 236, 255}, {95, 255, 182},  {0, 255, 42},  {19, 185, 1},    {0, 111, 29},
    {255, 0, 0},     {255, 120, 0},   {255, 180, 0},   {255, 222, 0}, {252, 255, 0},   {228, 255, 0},
};

const DoubleColor kDoubleColors[] = {
    {{0, 0, 0}, {255, 255, 255}},     {{230, 230, 230}, {127, 127, 127}}, {{255, 255, 255}, {0, 0, 0}},
    {{255, 233, 0}, {196, 0, 0}},     {{203, 253, 0}, {121, 1, 1}},       {{255, 250, 199}, {255, 99, 161}},
    {{255, 252, 0}, {0, 120, 255}},   {{0, 251, 255}, {0, 18, 255}},      {{12, 255, 0}, {78, 0, 255}},
    {{216, 255, 0}, {144, 0, 255}},   {{255, 222, 159}, {255, 0, 210}},   {{225, 254, 182}, {246, 120, 254}},
    {{3, 33, 100}, {0, 198, 255}},    {{0, 78, 255}, {133, 236, 255}},    {{42, 2, 254}, {95, 255, 182}},
    {{22, 1, 134}, {0, 255, 42}},     {{255, 246, 0}, {19, 185, 1}},      {{0, 254, 191}, {0, 111, 29}},
    {{246, 254, 0}, {255, 0, 0}},     {{122, 253, 0}, {255, 120, 0}},     {{255, 0, 0}, {255, 180, 0}},
    {{0, 0, 0}, {255, 222, 0}},       {{0, 78, 255}, {252, 255, 0}},      {{162, 0, 255}, {228, 255, 0}},
};

// A wheel of saturated hues from orange-yellow round to orange.
const Color3B kRandomColors[] = {
    {255, 218, 0}, {218, 255, 0}, {145, 255, 0}, {72, 255, 0},  {0, 255, 0},   {0, 255, 72},  {0, 255, 145},
    {0, 255, 218}, {0, 218, 255}, {0, 145, 255}, {0, 72, 255},  {0, 0, 255},   {72, 0, 255},  {145, 0, 255},
    {218, 0, 255}, {255, 0, 218}, {255, 0, 145}, {255, 0, 72},  {255, 0, 0},   {255, 72, 0},  {255, 145, 0},
};

static_assert(std::size(kUsedColors) == ResourcesLoader::kColorCount);
static_assert(std::size(kDoubleColors) == ResourcesLoader::kColorCount);
static_assert(std::size(kRandomColors) == ResourcesLoader::kRandomColorCount);

// Shared by every caller, as the "never twice in a row" rule is process-wide.
int s_lastRandomIndex = 0;

} // namespace

ResourcesLoader::ResourcesLoader()
    : m_usedColors(std::begin(kUsedColors), std::end(kUsedColors)),
      m_doubleColors(std::begin(kDoubleColors), std::end(kDoubleColors)),
      m_randomColors(std::begin(kRandomColors), std::end(kRandomColors)) {
    for (const Color3B& c : m_usedColors) {
        m_normalPenFiles.push_back({c});
        m_lightPenFiles.push_back({c});
        m_chalkPenFiles.push_back({c});
    }
    for (const DoubleColor& pair : m_doubleColors)
        m_doubleColorPenFiles.push_back({pair.outside, pair.inside});
    for (int i = 1; i <= kColorCount; ++i)
        m_stampFiles.push_back({"stamp_" + std::to_string(i) + ".png"});
}

Color3B ResourcesLoader::randomColor() const {
    const unsigned count = static_cast<unsigned>(m_randomColors.size());
    int index = static_cast<int>(static_cast<unsigned long>(lrand48()) % count);
    if (index == s_lastRandomIndex) {
        ++index;
        if (index >= static_cast<int>(count))
            index = 0;
    }
    s_lastRandomIndex = index;
    return m_randomColors[static_cast<std::size_t>(index)];
}

Color3B ResourcesLoader::getUsedColorAtIndex(int index) const {
    const int last = static_cast<int>(m_usedColors.size()) - 1;
    return m_usedColors[static_cast<std::size_t>(std::clamp(index, 0, last))];
}

} // namespace doodle
