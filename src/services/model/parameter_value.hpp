#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "services/model/ordered_map.hpp"

namespace zarn::analytics {

using StringMap = OrderedMap<std::string>;
using IntMap = OrderedMap<std::int32_t>;

// One parameter of an event, as its JSON shows it: absent (null), text, flag, both integer
// widths, a 32-bit float, a list of texts, a map of texts and a map of 32-bit integers.
using ParameterValue = std::variant<std::monostate, std::string, bool, std::int32_t, std::int64_t, float,
                                    std::vector<std::string>, StringMap, IntMap>;

using ParameterMap = OrderedMap<ParameterValue>;

}  // namespace zarn::analytics
