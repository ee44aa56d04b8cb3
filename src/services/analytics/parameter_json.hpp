#pragma once

#include "platform/sys/json_reader.hpp"
#include "platform/sys/json_writer.hpp"
#include "services/model/parameter_value.hpp"

namespace zarn::analytics {

// The JSON of parameter maps: an object with the keys in the map's order.
struct ParameterJson {
    static void Write(plat::sys::JsonWriter& writer, const ParameterMap& parameters);
    static void Write(plat::sys::JsonWriter& writer, const ParameterValue& value);
    // An object back into a map: strings, flags, integers (32-bit where they fit, else 64-bit),
    // other numbers as floats, null as absent, arrays of strings, objects of strings or of
    // integers. Other shapes fail with JsonSyntaxError.
    static ParameterMap Read(plat::sys::JsonReader& reader);
};

}  // namespace zarn::analytics
