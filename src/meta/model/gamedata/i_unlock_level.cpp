/*
 * Writes an unlock entry to JSON through its interface, and accepts nothing but null when reading.
 */
#include "meta/model/gamedata/i_unlock_level.hpp"

#include "platform/base/errors.hpp"

namespace zarn::common {

void JsonFormatter<const tubeway2::Gamedata::IUnlockLevel*>::Serialize(plat::sys::JsonWriter& writer,
                                                                       const tubeway2::Gamedata::IUnlockLevel* value) {
    if (!value) {
        writer.null_value();
        return;
    }
    // Just the interface's value is written, so the other fields of a concrete upgrade do not
    // appear: level 3 gives {"UnlockLevel":3}.
    writer.begin_object();
    writer.key("UnlockLevel");
    writer.value(value->UnlockLevel());
    writer.end_object();
}

const tubeway2::Gamedata::IUnlockLevel* JsonFormatter<const tubeway2::Gamedata::IUnlockLevel*>::Deserialize(
    plat::sys::JsonReader& reader) {
    if (reader.read_is_null()) return nullptr;
    throw plat::InvalidOperationException("generated serializer for IInterface does not support deserialize.");
}

}  // namespace zarn::common
