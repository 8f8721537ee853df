#pragma once
// GridLayout: places the cells of a colour or stamp grid row by row, top row first.

#include "engine/base/Size.hpp"
#include "engine/core/scene/Node.hpp"

#include <vector>

namespace doodle {

/// Columns = the largest row entry; each cell's box is size ÷ (columns,
/// rows); the k-th cell of row r is centred at (w·(k + 0.5), h·(rows − r − 0.5)).
/// Stops when the cells run out; extra cells stay where they are.
void layoutGrid(const std::vector<engine::Node*>& cells, const std::vector<int>& rows, const engine::Size& size);

} // namespace doodle
