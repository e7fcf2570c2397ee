#pragma once

#include <string>
#include <vector>

namespace tumblewick::supermarket {

// A lane map: the name of its scene and the aisle ids of its lanes, in lane order.
struct IncrementalMapData {
    explicit IncrementalMapData(std::string id) : Id(std::move(id)) {}

    std::string Id;
    std::vector<std::string> AisleIds;
};

}  // namespace tumblewick::supermarket
