/*
 * Writes and reads the analytics flags through one table that pairs each JSON key with a member
 * pointer. Serialize and Deserialize walk the same table, so the two directions cannot disagree
 * about a name.
 */
#include "services/model/analytics_data.hpp"

#include <string>

#include "core/json/null_record_exception.hpp"
#include "platform/base/errors.hpp"

namespace zarn::common {

namespace {

struct Key {
    const char* name;
    bool tubeway2::AnalyticsData::*field;
};

// Table order is the order of the written keys. The strings are the stored format: renaming the
// field HomeScreenSeen leaves saved profiles readable, while changing "homeScreenShownOnce" would
// make its saved flag read false.
constexpr Key kKeys[] = {
    {"homeScreenShownOnce", &tubeway2::AnalyticsData::HomeScreenSeen},
    {"anyRewardClaimed", &tubeway2::AnalyticsData::AnyRewardClaimed},
    {"dasherDetailsSeen", &tubeway2::AnalyticsData::DasherDetailsSeen},
    {"anyDasherUpgraded", &tubeway2::AnalyticsData::AnyDasherUpgraded},
};

}  // namespace

void JsonFormatter<tubeway2::AnalyticsData>::Serialize(plat::sys::JsonWriter& writer,
                                                       const tubeway2::AnalyticsData& value) {
    writer.begin_object();
    for (const Key& key : kKeys) writer.key(key.name).value(value.*key.field);
    writer.end_object();
}

tubeway2::AnalyticsData JsonFormatter<tubeway2::AnalyticsData>::Deserialize(plat::sys::JsonReader& reader) {
    common::ThrowIfNullRecord(reader);
    tubeway2::AnalyticsData flags;
    ReadObjectMembers(reader, [&](const std::string& name) {
        for (const Key& key : kKeys) {
            if (name == key.name) {
                flags.*key.field = reader.read_bool();
                return true;
            }
        }
        // An unknown key is reported with its value still unread.
        return false;
    });
    return flags;
}

}  // namespace zarn::common
