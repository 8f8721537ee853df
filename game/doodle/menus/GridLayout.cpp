#include "game/doodle/menus/GridLayout.hpp"

#include <algorithm>

namespace doodle {

void layoutGrid(const std::vector<engine::Node*>& cells, const std::vector<int>& rows, const engine::Size& size) {
    if (rows.empty())
        return;
    const int columns = *std::max_element(rows.begin(), rows.end());
    if (columns <= 0)
        return;
    const float cellWidth = size.width / float(columns);
    const float cellHeight = size.height / float(rows.size());
    std::size_t next = 0;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (int k = 0; k < rows[r]; ++k, ++next) {
            if (next >= cells.size())
                return;
            cells[next]->setPosition(engine::Vec2(cellWidth * (float(k) + 0.5f),
                                                  cellHeight * (float(rows.size() - r) - 0.5f)));
        }
    }
}

} // namespace doodle
