/*
 * Tallies gameplay events into the public counters by way of a callback. Attach hands the game
 * systems a recorder that calls Record with the shared data, and Record reads the event bus
 * without changing it. The log holds the systems only weakly, so it does not keep them alive.
 */
#include "event_log.hpp"

#include "core/utils/saturating_add.hpp"
#include "pickups/model/boards/board_state_change_event.hpp"
#include "pickups/model/events/coin_picked_up.hpp"
#include "pickups/model/events/key_picked_up.hpp"
#include "pickups/model/events/show_perk_trigger_on_ui_event.hpp"
#include "player/model/events/death_event.hpp"
#include "player/model/events/gesture_event.hpp"
#include "ui/model/events/revive_event.hpp"

namespace zarn::app {

using namespace tubeway2;

// The recorder captures this, so it must be taken out before the log goes; if the systems are gone
// already, there is nothing to detach.
EventLog::~EventLog() {
    if (const auto systems = _systems.lock()) systems->SetFrameRecorder(nullptr);
}

void EventLog::Attach(const std::shared_ptr<GameSystems>& systems, std::function<std::int64_t()> frame) {
    _systems = systems;
    _frame = std::move(frame);
    systems->SetFrameRecorder([this](const SharedData& shared) { Record(shared); });
}

void EventLog::Record(const SharedData& shared) {
    const common::event::Events& events = shared.Events;
    for (const CoinPickedUp& e : events.All<CoinPickedUp>()) Coins = common::SaturatingAdd(Coins, e.Amount);
    for (const KeyPickedUp& e : events.All<KeyPickedUp>()) Keys = common::SaturatingAdd(Keys, e.Amount);
    for ([[maybe_unused]] const DeathEvent& e : events.All<DeathEvent>()) ++Deaths;
    for (const ReviveEvent& e : events.All<ReviveEvent>()) Revives += e.Revived;
    for (const BoardStateChangeEvent& e : events.All<BoardStateChangeEvent>())
        BoardRides += e.State == BoardState::Riding;
    // Read once per call, so that the first trigger and the gestures of one bus carry the same
    // frame number; without a frame reader it is 0.
    const std::int64_t frame = _frame ? _frame() : 0;
    const int triggers = static_cast<int>(events.All<ShowPerkTriggerOnUIEvent>().Count());
    PerkTriggers += triggers;
    if (triggers > 0 && !FirstPerkTriggerFrame) FirstPerkTriggerFrame = frame;
    for (const GestureEvent& e : events.All<GestureEvent>()) Gestures.emplace_back(frame, e.Gesture);
}

}  // namespace zarn::app
