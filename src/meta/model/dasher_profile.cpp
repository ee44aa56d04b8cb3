/*
 * Writes and reads one dasher's progress as a JSON object with five fixed keys, which must be
 * spelled the same in both methods for a profile to survive a round trip.
 */
#include "meta/model/dasher_profile.hpp"

#include <string>

namespace zarn::common {

void JsonFormatter<std::shared_ptr<tubeway2::DasherProfile>>::Serialize(
    plat::sys::JsonWriter& writer, const std::shared_ptr<tubeway2::DasherProfile>& value) {
    if (!value) {
        writer.null_value();
        return;
    }
    writer.begin_object();
    writer.key("id").value(value->Id);
    writer.key("level").value(value->Level);
    writer.key("isUnlocked").value(value->IsUnlocked);
    writer.key("wasSeen").value(value->WasSeen);
    // The key has a capital S although the member does not; name matching on reading is
    // case-sensitive.
    writer.key("highScore").value(value->Highscore);
    writer.end_object();
}

std::shared_ptr<tubeway2::DasherProfile> JsonFormatter<std::shared_ptr<tubeway2::DasherProfile>>::Deserialize(
    plat::sys::JsonReader& reader) {
    if (reader.read_is_null()) return nullptr;
    // Starts from the struct's defaults, so keys that are not in the object leave their members
    // unchanged.
    auto dasher = std::make_shared<tubeway2::DasherProfile>();
    reader.read_begin_object();
    int count = 0;
    while (!reader.read_is_end_object(count)) {
        const std::string name = reader.read_property_name();
        if (name == "id") dasher->Id = reader.read_int32();
        else if (name == "level") dasher->Level = reader.read_int32();
        else if (name == "isUnlocked") dasher->IsUnlocked = reader.read_bool();
        else if (name == "wasSeen") dasher->WasSeen = reader.read_bool();
        else if (name == "highScore") dasher->Highscore = reader.read_int32();
        else reader.skip_value();
    }
    return dasher;
}

}  // namespace zarn::common
