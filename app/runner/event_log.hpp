#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "bootstrap/framework/game_systems.hpp"
#include "player/model/input/gesture.hpp"

namespace zarn::app {

// The counts of a headless run's gameplay bus, taken by the game systems' frame recorder: each
// frame's whole bus, what the load completions, timeline signals and animation events pushed
// after the systems ran included. Detaches itself when it goes first.
class EventLog {
public:
    EventLog() = default;
    EventLog(const EventLog&) = delete;
    EventLog& operator=(const EventLog&) = delete;
    ~EventLog();

    // Records the frames of systems from the next one on; frame reads the frame number.
    void Attach(const std::shared_ptr<tubeway2::GameSystems>& systems, std::function<std::int64_t()> frame);

    std::int32_t Coins = 0;
    std::int32_t Keys = 0;
    int Deaths = 0;
    int Revives = 0;
    int BoardRides = 0;
    int PerkTriggers = 0;
    // The frame of the first perk trigger.
    std::optional<std::int64_t> FirstPerkTriggerFrame;
    // The gestures of the run by frame.
    std::vector<std::pair<std::int64_t, tubeway2::Gesture>> Gestures;

private:
    void Record(const tubeway2::SharedData& shared);

    std::weak_ptr<tubeway2::GameSystems> _systems;
    std::function<std::int64_t()> _frame;
};

}  // namespace zarn::app
