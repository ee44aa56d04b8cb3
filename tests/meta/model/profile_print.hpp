/*
 * Gives GoogleTest readable text for profile records in failed comparisons; it finds these
 * overloads through the namespace of the types.
 */
#pragma once

#include <memory>
#include <ostream>

#include "core/json/tubeway_json.hpp"
#include "meta/model/profile.hpp"

// Readable failure output: records print as their stored JSON.
namespace zarn::tubeway2 {

// The JSON leaves the incomplete run out, so it is added by hand; otherwise two profiles differing
// only there would print alike.
inline void PrintTo(const Profile& p, std::ostream* os) {
    *os << common::TubewayJson::Serialize(p) << " incompleteRun{" << p.IncompleteRun.Time << ", "
        << p.IncompleteRun.Score << ", " << p.IncompleteRun.Coins << ", " << p.IncompleteRun.Keys << "}";
}

// Copied into a shared pointer, the form in which the profile's lists hold their entries.
inline void PrintTo(const DasherProfile& d, std::ostream* os) {
    *os << common::TubewayJson::Serialize(std::make_shared<DasherProfile>(d));
}

inline void PrintTo(const DasherLadderClaimed& d, std::ostream* os) {
    *os << common::TubewayJson::Serialize(std::make_shared<DasherLadderClaimed>(d));
}

inline void PrintTo(const Profile::CurrencyPair& p, std::ostream* os) {
    *os << "{" << p.DataTag << ", " << p.Count << "}";
}

}  // namespace zarn::tubeway2
