#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <unordered_map>

#include "core/tags/data_tag.hpp"

namespace zarn::common {
class IRandomizer;
}

namespace zarn::tubeway2 {
class PlayerProfile;
namespace Gamedata {
struct DasherCollection;
}
}  // namespace zarn::tubeway2

namespace zarn::tubeway2::Utility {

// The currencies the wallet accepts: coins, keys, dasher unlocks, plain dasher tokens and the
// token currencies of the dashers that have their own (the composite of DasherToken and the
// dasher's tag). Built once on first use, read-only afterwards. Plain ids convert to DataTag.
class Currencies {
public:
    struct RewardInfo {
        common::DataTag RewardBaseType;
        std::string Name;

        friend bool operator==(const RewardInfo&, const RewardInfo&) = default;
    };

    struct Entry {
        common::DataTag Currency;
        RewardInfo Info;
    };

    // The table in the order it is built.
    static std::span<const Entry> Table();

    static bool CurrencyExists(common::DataTag currency);
    // DasherToken for a currency outside the table.
    static common::DataTag GetBaseCurrencyOrDefault(common::DataTag currency);
    // "Dasher tokens" for a currency outside the table.
    static const std::string& GetNameCurrencyOrDefault(common::DataTag currency);
    // The dasher's own token currency, or plain DasherToken for a dasher without one.
    static common::DataTag GetDasherTokenCurrencyOrDefault(common::DataTag dasher);
    // The dasher a token currency pays into; 0 for plain DasherToken and for any currency that
    // is not a dasher token (coins, keys, unlocks, unknown ids).
    static common::DataTag GetDasherByCurrency(common::DataTag currency);

    // The token currency (DasherToken composed with the dasher's tag) of a dasher drawn at random
    // among those offered in gamedata, unlocked in gamedata or the profile, and holding fewer of
    // their tokens than their remaining upgrades cost; 0 when none does. Dashers without upgrade
    // steps are skipped. The draw asks for an index in [0, count). Reading the tokens held adds
    // an empty wallet pair for a dasher's token currency when missing.
    static common::DataTag GetRandomNotMaxedOutUnlockedDasherTokenCurrency(const Gamedata::DasherCollection& dashers,
                                                                           PlayerProfile& profile,
                                                                           common::IRandomizer& randomizer);

private:
    static const std::unordered_map<std::int32_t, RewardInfo>& Lookup();
};

}  // namespace zarn::tubeway2::Utility
