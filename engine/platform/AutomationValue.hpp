#pragma once
// AutomationValue: one named piece of app state reported to test automation.

#include <cstdint>
#include <string>
#include <variant>

namespace engine {

class Node;

/// A key and a plain value. A Node value is reported as a short summary of
/// that node ({"class", "tag", "children", "attached"}) or null when the
/// pointer is null; the node is not retained, so report only live nodes.
struct AutomationValue {
    using Value = std::variant<std::nullptr_t, bool, std::int64_t, double, std::string, const Node*>;

    std::string key; ///< JSON key, e.g. "patientId"
    Value value;     ///< what the key holds now
};

} // namespace engine
