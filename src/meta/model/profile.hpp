#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/json/json_formatter.hpp"
#include "meta/model/dasher_ladder_claimed.hpp"
#include "meta/model/dasher_profile.hpp"
#include "services/model/analytics_data.hpp"
#include "services/model/consent_data.hpp"

namespace zarn::tubeway2 {

// All of the player's persistent state, stored as the one document "profile". A value: a copy
// owns its own lists, entries and wallet. Absent lists and wallet (null in the file) stay
// distinct from empty ones through a round trip.
struct Profile {
    struct CurrencyPair {
        std::int32_t DataTag = 0;  // the currency's data tag id
        std::int32_t Count = 0;

        friend bool operator==(const CurrencyPair&, const CurrencyPair&) = default;
    };

    // Totals of an interrupted run not counted yet. Time 0: none.
    struct CoreRunData {
        float Time = 0.0f;
        std::int32_t Score = 0;
        std::int32_t Coins = 0;
        std::int32_t Keys = 0;

        friend bool operator==(const CoreRunData&, const CoreRunData&) = default;
    };

    using DasherLadderList = std::vector<std::shared_ptr<DasherLadderClaimed>>;
    using DasherProfileList = std::vector<std::shared_ptr<DasherProfile>>;
    using WalletArray = std::vector<CurrencyPair>;

    std::int32_t Runs = 0;
    std::int32_t Character = 0;  // the selected dasher's tag id; 0: none chosen yet
    std::int32_t TutorialStep = 0;
    std::int32_t StompedTimes = 0;
    std::int32_t BouncedTimes = 0;
    std::int32_t BoardActivatedTimes = 0;
    std::optional<DasherLadderList> DasherLaddersClaimed;
    std::optional<DasherProfileList> DasherProfiles;
    ConsentData Consent;
    std::optional<WalletArray> Wallet;
    AnalyticsData Analytics;
    // Memory only: never written, always zero after reading.
    CoreRunData IncompleteRun;

    Profile() = default;
    Profile(const Profile& other);
    Profile& operator=(const Profile& other);
    Profile(Profile&&) noexcept = default;
    Profile& operator=(Profile&&) noexcept = default;

    // A new player's profile: empty lists, consent state None, three keys.
    static const Profile& Empty();

    // Entries compare by value; a null entry equals only a null entry.
    friend bool operator==(const Profile& a, const Profile& b);
};

}  // namespace zarn::tubeway2

namespace zarn::common {

// Keys "runs", "character", "tutorialStep", "stompedTimes", "bouncedTimes",
// "boardActivatedTimes", "dasherLaddersClaimed", "dasherProfiles", "consent", "wallet",
// "analytics", all written in this order; read in any order, unknown keys skipped. A key not
// read leaves its field zero or absent (never the value of Profile::Empty). JSON null for the
// record: InvalidOperationException.
template <>
struct JsonFormatter<tubeway2::Profile> {
    static void Serialize(plat::sys::JsonWriter& writer, const tubeway2::Profile& value);
    static tubeway2::Profile Deserialize(plat::sys::JsonReader& reader);
};

// Keys "dataTag", "count". JSON null: InvalidOperationException.
template <>
struct JsonFormatter<tubeway2::Profile::CurrencyPair> {
    static void Serialize(plat::sys::JsonWriter& writer, const tubeway2::Profile::CurrencyPair& value);
    static tubeway2::Profile::CurrencyPair Deserialize(plat::sys::JsonReader& reader);
};

}  // namespace zarn::common

namespace zarn::tubeway2 {
using ProfileFormatter = common::JsonFormatter<Profile>;
using Profile_CurrencyPairFormatter = common::JsonFormatter<Profile::CurrencyPair>;
}  // namespace zarn::tubeway2
