/*
 * Writes and reads one dasher's claimed ladder rewards as a JSON object, passing the reward list
 * to the formatter for optional vectors.
 */
#include "meta/model/dasher_ladder_claimed.hpp"

#include <string>

namespace zarn::common {

using Rewards = std::optional<std::vector<std::uint32_t>>;

void JsonFormatter<std::shared_ptr<tubeway2::DasherLadderClaimed>>::Serialize(
    plat::sys::JsonWriter& writer, const std::shared_ptr<tubeway2::DasherLadderClaimed>& value) {
    if (!value) {
        writer.null_value();
        return;
    }
    writer.begin_object();
    writer.key("id").value(value->Id);
    writer.key("ladderClaimedRewards");
    JsonFormatter<Rewards>::Serialize(writer, value->LadderClaimedRewards);
    writer.end_object();
}

std::shared_ptr<tubeway2::DasherLadderClaimed>
JsonFormatter<std::shared_ptr<tubeway2::DasherLadderClaimed>>::Deserialize(plat::sys::JsonReader& reader) {
    // Null has to be ruled out before the object's opening brace is read.
    if (reader.read_is_null()) return nullptr;
    auto claimed = std::make_shared<tubeway2::DasherLadderClaimed>();
    reader.read_begin_object();
    int count = 0;
    // Keys may come in any order, and a repeated key overwrites the earlier value. An unknown
    // key's value must still be skipped, or the reader would take it for the next property name.
    while (!reader.read_is_end_object(count)) {
        const std::string name = reader.read_property_name();
        if (name == "id") claimed->Id = reader.read_int32();
        else if (name == "ladderClaimedRewards")
            claimed->LadderClaimedRewards = JsonFormatter<Rewards>::Deserialize(reader);
        else reader.skip_value();
    }
    return claimed;
}

}  // namespace zarn::common
