#pragma once

#include <string>
#include <string_view>

#include "backend/model/citadel/gamedata_objects.hpp"
#include "meta/model/gamedata/gamedata_json.hpp"
#include "platform/base/errors.hpp"

namespace zarn::tubeway2::Gamedata::GamedataJsonCitadelExtensions {

// The named object of the set, read as T.
template <class T>
T Deserialize(citadel::GamedataObjects& objects, std::string_view name) {
    citadel::GamedataObject* object = objects[name];
    if (!object || !object->Stream) throw plat::KeyNotFoundException("Missing gamedata object: " + std::string(name));
    return GamedataJson::Deserialize<T>(*object->Stream);
}

}  // namespace zarn::tubeway2::Gamedata::GamedataJsonCitadelExtensions
