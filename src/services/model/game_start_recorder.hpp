#pragma once

#include <vector>

#include "services/model/i_game_start_analytics.hpp"

namespace zarn::tubeway2 {

// Keeps every posted game-start event in order; stands in for the analytics poster.
class GameStartRecorder final : public IGameStartAnalytics {
public:
    void PostGameStartEvent(const GameStartParameters& parameters) override { Posted.push_back(parameters); }

    std::vector<GameStartParameters> Posted;
};

}  // namespace zarn::tubeway2
