/*
 * Turns the JSON text of an environment file into field changes on an existing record. Each
 * Overwrite copies the target, has ReadDocument walk the top-level object and pass its keys to a
 * lambda, and moves the copy back only after the whole text has been read, so an exception on the
 * way leaves the target as it was. The lambda tries the shared keys through ReadBaseField, then a
 * table of member pointers, then its special cases, and returns false for a key it does not know.
 */
#include "core/build/environment_json.hpp"

#include <cstddef>
#include <functional>
#include <utility>

#include "core/build/build_environment.hpp"
#include "core/build/client_environment.hpp"
#include "core/json/json_formatter.hpp"
#include "platform/base/enum_traits.hpp"
#include "platform/base/excerpt.hpp"
#include "platform/sys/json_error.hpp"
#include "platform/sys/json_reader.hpp"

namespace zarn::common {

namespace {

using plat::sys::JsonReader;
using plat::sys::JsonSyntaxError;

// A JSON null reads as the empty string, so a file clears a text field with either null or "";
// leaving the key out keeps the old text.
std::string ReadText(JsonReader& reader) { return reader.read_nullable_string().value_or(std::string()); }

// The whole text is one object.
void ReadDocument(std::string_view json, const std::function<bool(const std::string&, JsonReader&)>& onKey) {
    JsonReader reader(json);
    ReadObjectMembers(reader, [&](const std::string& key) { return onKey(key, reader); });
    reader.read_end_of_document();
}

// The value passed in is the field's current one and survives only when the object has no id: {}
// returns it unchanged, null and {"id": ""} both give E{}, and {"id": "aotcompiled"} gives
// AotCompiled for the scripting back end.
template <class E>
E ReadStringEnum(JsonReader& reader, E value, std::string_view field) {
    if (reader.read_is_null()) return E{};
    ReadObjectMembers(reader, [&](const std::string& key) {
        if (key != "id") return false;
        // Taken before the read, because by the time the id proves unknown the reader has moved
        // past it.
        const std::size_t at = reader.offset();
        const std::string id = ReadText(reader);
        // The null value is not a member of All, so TryFromString would not find it and an empty
        // id would end in the throw below.
        if (id.empty()) {
            value = E{};
            return true;
        }
        // FromString would quietly put the default member in place of a misspelt id; this form
        // lets the mistake be reported.
        const auto member = E::TryFromString(id);
        if (!member) throw JsonSyntaxError("Unknown " + std::string(field) + " id \"" + plat::excerpt(id) + "\"", at);
        value = *member;
        return true;
    });
    return value;
}

// The result replaces the old list rather than adding to it; null gives an empty list.
std::vector<std::string> ReadStringList(JsonReader& reader) {
    std::vector<std::string> values;
    if (reader.read_is_null()) return values;
    reader.read_begin_array();
    int count = 0;
    while (!reader.read_is_end_array(count)) values.push_back(reader.read_string());
    return values;
}

}  // namespace

// False means nothing was read, so the caller can still match the key against its own fields.
bool EnvironmentJson::ReadBaseField(BaseEnvironment& target, const std::string& key, JsonReader& reader) {
    if (key == "id") target.id = ReadText(reader);
    else if (key == "priority") target.priority = reader.read_int32();
    else if (key == "builtInEnvironment") target.builtInEnvironment = reader.read_bool();
    else if (key == "environmentScriptingDefine") target.environmentScriptingDefine = ReadText(reader);
    else return false;
    return true;
}

void EnvironmentJson::Overwrite(ClientEnvironment& target, std::string_view json) {
    static constexpr std::pair<const char*, bool ClientEnvironment::*> kFlags[] = {
        {"showDebugMenu", &ClientEnvironment::showDebugMenu},
        {"showDebugLabels", &ClientEnvironment::showDebugLabels},
        {"scriptDebugging", &ClientEnvironment::scriptDebugging},
        {"waitForManagedDebugger", &ClientEnvironment::waitForManagedDebugger},
        {"developmentModeEnabled", &ClientEnvironment::developmentModeEnabled},
        {"deepProfilingModeEnabled", &ClientEnvironment::deepProfilingModeEnabled},
    };
    ClientEnvironment next = target;
    ReadDocument(json, [&](const std::string& key, JsonReader& reader) {
        if (ReadBaseField(next, key, reader)) return true;
        for (const auto& [name, field] : kFlags) {
            if (key == name) {
                next.*field = reader.read_bool();
                return true;
            }
        }
        if (key == "iOSArchitecture") {
            const std::size_t at = reader.offset();
            const auto architecture = static_cast<iOSArchitectureEnum>(reader.read_int32());
            // The cast accepts any 32-bit number, so the test is whether the result has a name: 2
            // is Universal and passes, 3 has no entry in kIOSArchitectureEntries and throws.
            if (plat::enum_name(architecture).empty())
                throw JsonSyntaxError("Unknown iOSArchitecture " + std::to_string(static_cast<int>(architecture)), at);
            next.iOSArchitecture = architecture;
        } else if (key == "scriptingImplementation") {
            next.scriptingImplementation = ReadStringEnum(reader, next.scriptingImplementation, key);
        } else if (key == "compression") {
            next.compression = ReadStringEnum(reader, next.compression, key);
        } else if (key == "androidMinification") {
            next.androidMinification = ReadStringEnum(reader, next.androidMinification, key);
        } else if (key == "additionalScriptingDefines") {
            next.additionalScriptingDefines = ReadStringList(reader);
        } else {
            return false;
        }
        return true;
    });
    target = std::move(next);
}

// Two fields that depend on the finished record are settled after the reading, so the order of
// keys in the file does not matter. If the linked record's id is "dev", a file setting
// clientEnvironment to "live" drops the link and one repeating "dev" keeps it.
void EnvironmentJson::Overwrite(BuildEnvironment& target, std::string_view json) {
    static constexpr std::pair<const char*, std::string BuildEnvironment::*> kTexts[] = {
        {"clientEnvironment", &BuildEnvironment::clientEnvironment},
        {"xcodeVersion", &BuildEnvironment::xcodeVersion},
        {"amazonApplicationIdentifier", &BuildEnvironment::amazonApplicationIdentifier},
        {"androidApplicationIdentifier", &BuildEnvironment::androidApplicationIdentifier},
        {"iosApplicationIdentifier", &BuildEnvironment::iosApplicationIdentifier},
        {"tvosApplicationIdentifier", &BuildEnvironment::tvosApplicationIdentifier},
        {"macosApplicationIdentifier", &BuildEnvironment::macosApplicationIdentifier},
        {"iosProvisioningProfileName", &BuildEnvironment::iosProvisioningProfileName},
        {"tvosProvisioningProfileName", &BuildEnvironment::tvosProvisioningProfileName},
        {"macosProvisioningProfileName", &BuildEnvironment::macosProvisioningProfileName},
        {"productName", &BuildEnvironment::productName},
    };
    // Has to stay inside a member of EnvironmentJson: the IOSSigning fields are private and
    // befriend that struct, not the helpers above.
    static constexpr std::pair<const char*, std::string IOSSigning::*> kSigningTexts[] = {
        {"id", &IOSSigning::id},           {"profile", &IOSSigning::profile},           {"teamId", &IOSSigning::teamId},
        {"account", &IOSSigning::account}, {"exportMethod", &IOSSigning::exportMethod},
    };
    BuildEnvironment next = target;
    ReadDocument(json, [&](const std::string& key, JsonReader& reader) {
        if (ReadBaseField(next, key, reader)) return true;
        for (const auto& [name, field] : kTexts) {
            if (key == name) {
                next.*field = ReadText(reader);
                return true;
            }
        }
        if (key == "androidSigning") {
            next.androidSigning = ReadStringEnum(reader, next.androidSigning, key);
        } else if (key == "enableAndroidSymbolsGeneration") {
            next.enableAndroidSymbolsGeneration = reader.read_bool();
        } else if (key == "iosSigning") {
            if (reader.read_is_null()) {
                next.iosSigning.reset();
                return true;
            }
            // Starts from the present signing, so {"teamId": "X"} changes the team and keeps the
            // other four fields; with none present they start empty.
            IOSSigning signing = next.iosSigning.value_or(IOSSigning());
            ReadObjectMembers(reader, [&](const std::string& signingKey) {
                for (const auto& [name, field] : kSigningTexts) {
                    if (signingKey == name) {
                        signing.*field = ReadText(reader);
                        return true;
                    }
                }
                return false;
            });
            next.iosSigning = std::move(signing);
        } else {
            return false;
        }
        return true;
    });
    if (next.xcodeVersion.empty()) next.xcodeVersion = BuildEnvironment::kLatestXCodeVersion;
    // A record linked under another id no longer belongs to this build.
    if (next._loadedEnvironment && next._loadedEnvironment->Id() != next.clientEnvironment)
        next._loadedEnvironment.reset();
    target = std::move(next);
}

}  // namespace zarn::common
