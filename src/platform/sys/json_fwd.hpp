#pragma once

#include <nlohmann/json_fwd.hpp>

namespace plat::sys {

template <class Key, class T, class IgnoredLess, class Allocator>
class JsonObject;

// A parsed JSON document. Its objects keep their members in the order they were read or
// inserted (platform/sys/json_object.hpp). Declared here for headers that only name the type;
// using it needs platform/sys/json.hpp.
using JsonValue = nlohmann::basic_json<JsonObject>;

}  // namespace plat::sys
