#pragma once

#include <cstdint>

#include "core/tags/data_tag.hpp"
#include "meta/model/profile.hpp"

namespace zarn::tubeway2 {

class PlayerProfile;

// The two wallet operations every currency change goes through. Both accept only the
// currencies of Utility::Currencies (ArgumentException "<tag> is not a valid currency!") and
// work on the first pair of a currency, adding one at the end when there is none.
class PlayerProfileHelper {
public:
    // The pair of that currency; a missing one is added with count 0 without marking dirty.
    static Profile::CurrencyPair GetOrAddCurrency(PlayerProfile& profile, common::DataTag currency);
    // Marks dirty, then sets the count (or adds to it when isDelta; a new pair takes the count
    // either way) and returns the pair after the change. The wallet itself is unbounded.
    static Profile::CurrencyPair SetOrAddCurrency(PlayerProfile& profile, common::DataTag currency, std::int32_t count,
                                                  bool isDelta);
};

}  // namespace zarn::tubeway2
