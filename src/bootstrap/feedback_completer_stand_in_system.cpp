/*
 * Each run first turns triggered feedback into flights, then counts every flight down and
 * completes those that have run out. The triggers and flights are components on the same entity.
 */
#include "bootstrap/feedback_completer_stand_in_system.hpp"

#include <string>

#include "core/tags/data_tags.hpp"
#include "platform/base/errors.hpp"

namespace zarn::tubeway2 {

namespace {

// The power-ups the run screen shows a duration slot for.
bool HasSlot(common::DataTag tag) {
    return tag == common::DataTags::Themed::PickupMagnet || tag == common::DataTags::Themed::PickupCoinDoubler;
}

}  // namespace

FeedbackCompleterStandInSystem::FeedbackCompleterStandInSystem(std::int32_t flightFrames)
    : _flightFrames(flightFrames) {
    if (flightFrames < 0)
        throw plat::ArgumentOutOfRangeException(
            "flightFrames", "A feedback flight cannot take " + std::to_string(flightFrames) + " frames");
}

void FeedbackCompleterStandInSystem::run(plat::ecs::Systems&) {
    for (const plat::ecs::Entity e : _scores)
        if (_triggers->get(e).IsTriggered) Launch(e);
    for (const plat::ecs::Entity e : _powerups)
        if (_triggers->get(e).IsTriggered && HasSlot(_powerupPool->get(e).PowerupTag)) Launch(e);
    // Runs after the launches, so a new flight is counted in its first frame too. With 2 flight
    // frames, FramesLeft goes 2 to 1 in the launch frame, 1 to 0 in the next, and the third sets
    // IsCompleted.
    for (const plat::ecs::Entity e : _flights) {
        FeedbackFlightStandInComponent& flight = _flightPool->get(e);
        if (flight.FramesLeft > 0) --flight.FramesLeft;
        else _triggers->get(e).IsCompleted = true;
    }
}

void FeedbackCompleterStandInSystem::Launch(plat::ecs::Entity e) {
    // Clearing the trigger keeps later runs, or the second filter, from launching the entity
    // again.
    _triggers->get(e).IsTriggered = false;
    _flightPool->add(e).FramesLeft = _flightFrames;
}

}  // namespace zarn::tubeway2
