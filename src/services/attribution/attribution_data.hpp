#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "services/model/ordered_map.hpp"

namespace zarn::userattribution {

// Attribution data as the service hands them over: text keys to text values, in the order given.
using AttributionData = analytics::OrderedMap<std::string>;

// One value of data whose values may be of any kind (conversion data, ad impressions); empty
// stands for a null value.
using AttributionValue = std::variant<std::monostate, std::string, bool, std::int32_t, std::int64_t, float, double>;
using AttributionValueMap = analytics::OrderedMap<AttributionValue>;

// The value's text form: "" for null, "True"/"False", numbers in the invariant culture.
std::string ToText(const AttributionValue& value);

// Every entry in order, each value as its text form.
AttributionData ToTextMap(const AttributionValueMap& values);

}  // namespace zarn::userattribution
