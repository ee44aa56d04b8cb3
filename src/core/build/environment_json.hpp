#pragma once

#include <string>
#include <string_view>

namespace plat::sys {
class JsonReader;
}

namespace zarn::common {

class BaseEnvironment;
class BuildEnvironment;
class ClientEnvironment;

// Reads environment files the way the engine overwrites a record from JSON: only the fields
// the object names change, unknown keys are skipped. Keys are the field names; a string-valued
// enumeration is an object {"id": "..."} (ids match ignoring case, an empty id is the null value),
// iosSigning an object of its five fields, iOSArchitecture its number.
//
// Malformed text, a value of the wrong kind, an unknown enumeration id or architecture number
// throw plat::sys::JsonSyntaxError and leave the record as it was.
struct EnvironmentJson {
    static void Overwrite(ClientEnvironment& target, std::string_view json);
    static void Overwrite(BuildEnvironment& target, std::string_view json);

private:
    static bool ReadBaseField(BaseEnvironment& target, const std::string& key, plat::sys::JsonReader& reader);
};

}  // namespace zarn::common
