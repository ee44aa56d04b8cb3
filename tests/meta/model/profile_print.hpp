#pragma once

#include <memory>
#include <ostream>

#include "core/json/tubeway_json.hpp"
#include "meta/model/profile.hpp"
#include "services/model/game_finish_info.hpp"

// Readable failure output: records print as their stored JSON.
namespace zarn::tubeway2 {

inline void PrintTo(const Profile& p, std::ostream* os) {
    *os << common::TubewayJson::Serialize(p) << " incompleteRun{" << p.IncompleteRun.Time << ", "
        << p.IncompleteRun.Score << ", " << p.IncompleteRun.Coins << ", " << p.IncompleteRun.Keys << "}";
}

inline void PrintTo(const DasherProfile& d, std::ostream* os) {
    *os << common::TubewayJson::Serialize(std::make_shared<DasherProfile>(d));
}

inline void PrintTo(const DasherLadderClaimed& d, std::ostream* os) {
    *os << common::TubewayJson::Serialize(std::make_shared<DasherLadderClaimed>(d));
}

inline void PrintTo(const Profile::CurrencyPair& p, std::ostream* os) {
    *os << "{" << p.DataTag << ", " << p.Count << "}";
}

inline void PrintTo(const GameFinishInfo& i, std::ostream* os) {
    *os << "{revives " << i.Revives << ", game " << i.GameNumber << ", score " << i.Score << ", fps "
        << i.AverageFrameRate << ", time " << i.GameTime << ", location \"" << i.Location << "\", "
        << i.ActiveFeatures.size() << " features}";
}

}  // namespace zarn::tubeway2
