#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "localization/model/localization.hpp"
#include "meta/model/gamedata/perks_collection.hpp"
#include "pickups/perks/i_perk.hpp"
#include "pickups/perks/perk_helpers.hpp"

namespace zarn::tubeway2::Perks {

// What every perk kind takes from its record of the gamedata perks: its texts' key word, the
// record's key and field, and its id. Its texts are read in the current language.
template <class Record>
class RecordPerk : public IPerk {
public:
    std::string Title() const override {
        return zarn::localization::Localization::GetString(PerkHelpers::TextKey(_keyWord, "title"));
    }
    std::string Description() const override {
        return zarn::localization::Localization::GetString(PerkHelpers::TextKey(_keyWord, "description"));
    }
    common::DataTag DataTag() const override { return _dataTag; }

protected:
    using RecordField = std::optional<Record> Gamedata::PerksCollection::*;

    RecordPerk(std::string_view keyWord, std::string_view recordKey, RecordField field, common::DataTag dataTag)
        : _keyWord(keyWord), _recordKey(recordKey), _field(field), _dataTag(dataTag) {}

    std::string_view KeyWord() const { return _keyWord; }
    const Record& RecordOf(const Gamedata::PerksCollection& perks) const {
        return PerkHelpers::RequireRecord(perks.*_field, _recordKey);
    }

private:
    std::string_view _keyWord;
    std::string_view _recordKey;
    RecordField _field;
    common::DataTag _dataTag;
};

}  // namespace zarn::tubeway2::Perks
