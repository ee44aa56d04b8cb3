/*
 * Converts the build details to and from JSON through one table that pairs each member name with
 * its field, so writing and reading use the same names, and supplies the default record.
 */
#include "core/build/build_details.hpp"

#include "platform/base/errors.hpp"
#include "platform/engine/engine.hpp"

namespace zarn::common {

namespace {

struct Key {
    const char* name;
    std::optional<std::string> BuildDetails::*field;
};

constexpr Key kKeys[] = {
    {"version", &BuildDetails::Version},
    {"number", &BuildDetails::Number},
    {"branch", &BuildDetails::Branch},
    {"identifier", &BuildDetails::Identifier},
    {"buildEnvironment", &BuildDetails::BuildEnvironment},
    {"clientEnvironment", &BuildDetails::ClientEnvironment},
};

}  // namespace

const BuildDetails& BuildDetails::Default() {
    // The version is fixed by the first call: made while no engine is current, it stays "-" for
    // the rest of the process.
    static const BuildDetails details = [] {
        plat::Engine* engine = plat::Engine::try_current();
        return BuildDetails{engine ? engine->application().version() : std::string("-"), "-", "-", "-", "-", "-"};
    }();
    return details;
}

void JsonFormatter<BuildDetails>::Serialize(plat::sys::JsonWriter& writer, const BuildDetails& value) {
    writer.begin_object();
    for (const Key& key : kKeys) {
        writer.key(key.name);
        JsonFormatter<std::optional<std::string>>::Serialize(writer, value.*key.field);
    }
    writer.end_object();
}

BuildDetails JsonFormatter<BuildDetails>::Deserialize(plat::sys::JsonReader& reader) {
    // Null is refused for the record as a whole; a member absent from the JSON leaves its field an
    // empty optional.
    if (reader.read_is_null()) throw plat::InvalidOperationException("typecode is null, struct not supported");
    BuildDetails details;
    ReadObjectMembers(reader, [&](const std::string& name) {
        for (const Key& key : kKeys) {
            if (name == key.name) {
                details.*key.field = reader.read_nullable_string();
                return true;
            }
        }
        // An unknown name is reported as not handled, with its value still unread.
        return false;
    });
    return details;
}

}  // namespace zarn::common
