/*
 * Holds a list of countries as name and code pairs and binds them to JSON, where an outer object
 * carries an array of such pairs.
 */
#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "core/json/json_record.hpp"

namespace zarn::tubeway2::Gamedata {

struct CountryData {
    std::string Name;
    std::string Code;
};

// The object "countries".
struct CountriesCollection {
    std::vector<CountryData> Countries;
};

}  // namespace zarn::tubeway2::Gamedata

namespace zarn::common {

template <>
struct JsonRecord<tubeway2::Gamedata::CountryData> {
    using C = tubeway2::Gamedata::CountryData;
    static constexpr auto Fields = std::tuple{JsonMember("name", &C::Name), JsonMember("code", &C::Code)};
};

template <>
struct JsonRecord<tubeway2::Gamedata::CountriesCollection> {
    // The key repeats the name of the object itself, so the array sits one level inside the object
    // "countries".
    static constexpr auto Fields =
        std::tuple{JsonMember("countries", &tubeway2::Gamedata::CountriesCollection::Countries)};
};

}  // namespace zarn::common
