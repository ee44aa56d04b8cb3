#pragma once

#include <string>
#include <string_view>

#include "backend/model/citadel/gamedata_objects.hpp"
#include "meta/model/gamedata/gamedata_json.hpp"
#include "platform/base/errors.hpp"

namespace zarn::tubeway2::Gamedata::GamedataJsonCitadelExtensions {

// The named object of the set, read as T. A reading failure names the object and its file.
template <class T>
T Deserialize(citadel::GamedataObjects& objects, std::string_view name) {
    citadel::GamedataObject* object = objects[name];
    if (!object || !object->Stream) throw plat::KeyNotFoundException("Missing gamedata object: " + std::string(name));
    try {
        return GamedataJson::Deserialize<T>(*object->Stream);
    } catch (const GamedataParseException& e) {
        throw GamedataParseException(
            "Gamedata object " + std::string(name) + " (" + object->Identifier.File + "): " + e.what(), e.inner());
    }
}

}  // namespace zarn::tubeway2::Gamedata::GamedataJsonCitadelExtensions
