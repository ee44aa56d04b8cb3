/*
 * Builds the complete gamedata collection from the downloaded objects and rejects content the
 * currency table cannot handle. Each section is deserialized under its own key, and the
 * cross-checks run once all are filled, since ladder rewards are checked against the dashers. A
 * failed check throws, so no partly valid collection reaches the caller. The source objects are
 * disposed on either way out.
 */
#include "meta/model/gamedata/collection.hpp"

#include <string>

#include "core/tags/data_tags.hpp"
#include "meta/model/currencies.hpp"
#include "meta/model/gamedata/dasher_collection_helper.hpp"
#include "meta/model/gamedata/gamedata_json_citadel_extensions.hpp"
#include "meta/model/gamedata/gamedata_parse_exception.hpp"

namespace zarn::tubeway2::Gamedata {

namespace {

using Utility::Currencies;

// Claiming and the wallet know only the currencies of the table: content naming others is
// refused at load rather than failing when a player claims it.
void CheckNamesKnownCurrencies(const Collection& collection) {
    for (const Dasher& dasher : collection.Dashers.Dashers) {
        const common::DataTag token =
            common::DataTag::Composite(common::DataTags::Currencies::DasherToken, dasher.DataTag);
        // A dasher that is not available may lack a token currency; it becomes an error only once
        // the dasher is offered.
        if (dasher.Available && !Currencies::CurrencyExists(token))
            throw GamedataParseException("Dasher " + std::to_string(dasher.DataTag) +
                                         " is available but has no token currency");
    }
    for (const DasherLadder& ladder : collection.Ladders.DasherLadders) {
        for (std::size_t i = 0; i < ladder.DasherLadderSteps.size(); ++i) {
            const Reward& reward = ladder.DasherLadderSteps[i].Reward;
            // Steps are counted from 0, so the third step is reported as step 2.
            const std::string where =
                "Ladder of dasher " + std::to_string(ladder.DataTag) + ", step " + std::to_string(i) + ": ";
            if (!Currencies::CurrencyExists(reward.RewardType))
                throw GamedataParseException(where + "reward type " + std::to_string(reward.RewardType) +
                                             " is not a currency");
            // For an unlock reward, Value is a dasher's tag id rather than an amount, so it has to
            // name a dasher in the collection.
            if (reward.RewardType == common::DataTags::Currencies::DasherUnlock &&
                !DasherCollectionHelper::HasDasherData(collection.Dashers, reward.Value))
                throw GamedataParseException(where + "unlock reward names no dasher (" + std::to_string(reward.Value) +
                                             ")");
        }
    }
    for (std::size_t i = 0; i < collection.MysteryBox.Rewards.size(); ++i) {
        const std::int32_t type = collection.MysteryBox.Rewards[i].RewardType;
        if (!Currencies::CurrencyExists(type))
            throw GamedataParseException("Mystery box reward " + std::to_string(i) + ": reward type " +
                                         std::to_string(type) + " is not a currency");
    }
}

// Disposes in its destructor, so the objects are released when a section fails to parse or a check
// throws, as well as on return. It holds a reference and must not outlive the objects.
struct DisposeOnExit {
    citadel::GamedataObjects& Objects;
    ~DisposeOnExit() { Objects.Dispose(); }
};

}  // namespace

Collection Collection::FromGamedataObjects(citadel::GamedataObjects objects) {
    DisposeOnExit dispose{objects};
    using GamedataJsonCitadelExtensions::Deserialize;
    Collection collection;
    collection.Dashers = Deserialize<DasherCollection>(objects, "dashers");
    collection.Countries = Deserialize<CountriesCollection>(objects, "countries");
    collection.Perks = Deserialize<PerksCollection>(objects, "perks");
    collection.Ladders = Deserialize<LadderCollection>(objects, "ladders");
    collection.MysteryBox = Deserialize<Gamedata::MysteryBox>(objects, "mysteryBox");
    // Needs the dashers, ladders and mystery box to be filled already: on empty sections its loops
    // would find nothing to refuse.
    CheckNamesKnownCurrencies(collection);
    return collection;
}

}  // namespace zarn::tubeway2::Gamedata
